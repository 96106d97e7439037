#pragma once

#include "letter/LetterWizardSteps.h"
#include "letter/LetterWizardView.h"
#include "letter/ui/LetterWizardForm.h"
#include "session/ui/AppWindow.h"

#include <QHash>

#include <optional>

class QAbstractButton;
class QLineEdit;
class QKeyEvent;

namespace kd {

class CareerPage;
class CompanyPage;
class JobOfferPage;
class KnowledgePage;
class LetterPreviewPane;
class LetterStepPage;
class LetterPreviewPanel;
class LetterWizardForm;
class RequirementsPanel;
class RichTextEditor;

// The letter wizard `Schreiben_Assi`: ten entry pages and the enclosures page beside a live
// preview of the letter. The main window's step panel chooses the page. Loading only shows the
// record: nothing is written back until the user changes a control. Closing records the
// application in the table of applications. Each step is a page of its own (LetterStepPage:
// CompanyPage, JobOfferPage, CareerPage, KnowledgePage, the pages of QuestionPages, and the
// RequirementsPanel) that holds its controls and rules and says by signals what changed; the
// preview is the LetterPreviewPanel. The window keeps the load and fill, the boxes' common keys
// and highlight, the preview after each answer, moving between steps, and the close.
class SchreibenAssi : public AppWindow, public LetterWizardView
{
    Q_OBJECT

public:
    explicit SchreibenAssi(AppContext &ctx);
    ~SchreibenAssi() override;

    static QString name() { return QStringLiteral("Schreiben_Assi"); }

    void closing() override;

    PreviewTarget *previewTarget() override;
    LetterWizardPage visiblePage() const override;
    int ErstellungAussetzenFlag() const override { return m_ErstellungAussetzenFlag; }

    // The shown jobs lie this many slots above the record's slots 1 to 10.
    int jobOffset() const { return m_jobOffset; }
    LetterPreviewPane *previewPane() const;
    RichTextEditor *previewEditor() const;
    // True when the load stopped at the completeness question.
    bool loadStopped() const { return m_loadStopped; }
    // The entry controls with the record fields they show.
    const LetterWizardForm &form() const { return *m_form; }

    // Window height and the main window's height the wizard is sized from (twips).
    static int wizardHeight(int mainWindowHeight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The pages, panels and the window's own controls.
    void build();
    // A step page: its answers update the preview and the frames that follow them.
    template<typename Page> Page *addPage(Page *page);
    void buildWindowControls();

    // The load (SchreibenAssi.cpp) and the layout (SchreibenAssiLayout.cpp).
    void load();
    bool completenessCheck();
    void layOut(int height);
    void placeWindow();
    void checkPosition();
    void applyKindLayout();
    void applyPupilLayout(bool pupil);
    void firstPreview();
    void activate();
    // The record shown and the answers written back (SchreibenAssiAnswers.cpp); the pages
    // answer first for their controls.
    // True when the fill stored choices the record lacked.
    bool fill();
    void fillControls();
    // The choices the fill shows beyond the record, stored as the user's answers; true when
    // there were any.
    bool storeShownChoices();
    // The value the record holds for an option's field, as the option shows it.
    QString shownValue(const LetterWizardForm::OptionBinding &b) const;
    void applyEnglishCaptions();

    // Frames and boxes that follow the choices shown, after a fill or a user's choice.
    void applyDependents();

    void textEdited(QLineEdit *box);
    void optionChosen(QAbstractButton *option);
    void changed(const QString &TXTPoint, const QString &TXTSelstartWort = {});
    bool boxKeyPress(QLineEdit *box, QKeyEvent *event);
    void boxFocusIn(QLineEdit *box);
    void boxFocusOut(QLineEdit *box);
    // `TextBoxFarbeSub`: the highlight follows the focus from box to box.
    void TextBoxFarbeSub();
    void variantChosen(int bar, int key);
    // A variant bar with the name of its part of the letter.
    void showVariantBar(int bar, bool visible);
    // The style buttons of the bars in sight, after each letter shown: a button that would not
    // change the letter is not offered, with the reason in its tool tip.
    void updateStyleButtons();
    void kindChosen(int index);
    void repairMainCaption();

    void frameButtonHovered(const QString &button);
    // The frame buttons (SchreibenAssiMoves.cpp). Selects a letter step in the main window's step list.
    void selectStep(int step);
    void afterMove();

    // The hover hints and context menus of the steps' controls (SchreibenAssiHints.cpp); true
    // when the event was one of them.
    bool stepPointerEvent(QObject *watched, QEvent *event);
    void installStepHints();

    // Moving between steps (SchreibenAssiMoves.cpp). What moving on or back starts from; shows the
    // step buttons again.
    LetterWizardSteps::State beginMove();
    void weiterClick();
    void zurueckClick();
    void okClick();
    void restingColours();

    QWidget *widget(const QString &name) const;
    QAbstractButton *optionNamed(const QString &name) const;
    void setChecked(const QString &name, bool on);
    void showControl(const QString &name, bool visible) { setVisibleControl(name, visible); }
    void setCaptionText(const QString &name, const QString &text);
    QString field(const QString &tag) const;
    void setField(const QString &tag, const QString &value);
    QRect mainWindowArea() const;

    // The parts, owned as the window's children.
    LetterWizardForm *m_form = nullptr;
    CompanyPage *m_company = nullptr;
    CareerPage *m_career = nullptr;
    JobOfferPage *m_jobOffer = nullptr;
    KnowledgePage *m_knowledge = nullptr;
    QList<LetterStepPage *> m_pages;
    LetterPreviewPanel *m_preview = nullptr;
    RequirementsPanel *m_requirements = nullptr;
    QLineEdit *m_LetzteFarbigeTextBox = nullptr;
    int m_jobOffset = 0;
    int m_height = 7450;
    int m_ErstellungAussetzenFlag = 0;
    int m_LetzteFarbigeTextBoxFlag = 0;
    bool m_filling = false;
    bool m_loadStopped = false;
    bool m_previewBuilt = false;
    // The info line's standing texts written before the load (HintLine::standingTextsWritten).
    quint64 m_standingTextsAtLoad = 0;
};

} // namespace kd
