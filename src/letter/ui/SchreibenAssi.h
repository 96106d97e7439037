#pragma once

#include "letter/LetterWizardSteps.h"
#include "letter/LetterWizardView.h"
#include "session/ui/AppWindow.h"

#include <QHash>

#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QGridLayout;
class QKeyEvent;

namespace kd {

class IntervalTimer;
class LetterPreviewPane;
class RichTextEditor;
struct Bewerbungsdaten;
class WrappingTabBar;

// The letter wizard `Schreiben_Assi`: ten entry pages and the enclosures page beside a live
// preview of the letter. The main window's step panel chooses the page. Loading only shows the
// record: nothing is written back until the user changes a control. Closing records the
// application in the table of applications.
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
    LetterPreviewPane *previewPane() const { return m_pane.get(); }
    RichTextEditor *previewEditor() const { return m_toc1; }
    // True when the load stopped at the completeness question.
    bool loadStopped() const { return m_loadStopped; }

    // Window height and the main window's height the wizard is sized from (twips).
    static int wizardHeight(int mainWindowHeight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // A text box and the record field it shows (by data-file tag).
    struct TextBinding
    {
        QString tag;
        bool readOnly = false;
    };
    // An option or check box and the value it stands for in a field.
    struct OptionBinding
    {
        QString tag;
        QString value;
    };

    // The pages and their controls (SchreibenAssiPages.cpp; the panels' builders in
    // SchreibenAssiPanels.cpp, the window's own controls in SchreibenAssi.cpp).
    void build();
    QWidget *page(const QString &name);
    void buildCompanyPage();
    void buildJobOfferPage();
    void buildRequirementsPanel();
    void buildStartPage();
    void buildCareerPage();
    void buildLanguagesPage();
    void buildKnowledgePage();
    void buildQualitiesPage();
    void buildTripsPage();
    void buildReasonPage();
    void buildMiscellaneousPage();
    void buildEnclosuresPage();
    void careerTabChanged(int tab);
    void careerKeyPressed(const QString &key);
    void buildPreviewPane();
    void buildWindowControls();
    // The bar of variants `bar` in row `row`; `section`, where given, labels it.
    void variantBar(QWidget *page, QGridLayout *grid, int row, int bar, const QString &section = {});

    QLineEdit *box(QWidget *parent, const QString &name, const QString &tag = {}, bool readOnly = false);
    QAbstractButton *choice(QWidget *parent, const QString &name, const QString &tag = {}, const QString &value = {},
                            QButtonGroup *group = nullptr);
    QLabel *caption(QWidget *parent, const QString &name);
    QGroupBox *frame(QWidget *parent, const QString &name);

    // The load and the layout (SchreibenAssi.cpp).
    void load();
    bool completenessCheck();
    void layOut(int height);
    void placeWindow();
    void checkPosition();
    void applyKindLayout();
    void applyPupilLayout(bool pupil);
    void firstPreview();
    void activate();
    // The record shown and the answers written back (SchreibenAssiAnswers.cpp).
    void fill();
    void fillCareer();
    void markTabs();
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
    void kindChosen(int index);
    void countryChosen();
    void repairMainCaption();
    // The requirements, preview and own-address panels (SchreibenAssiPanels.cpp).
    void requirementsClick();
    void buildOwnAddressPanel(QWidget *page);
    void mapClick();
    void routeClick();

    // The frame buttons (SchreibenAssi.cpp). Selects a letter step in the main window's step list.
    void selectStep(int step);
    void afterMove();
    void frameButtonHovered(const QString &button);

    // The steps' own rules beside the plain field bindings (SchreibenAssiSteps.cpp): each
    // returns whether it handled the event.
    bool stepOptionChosen(QAbstractButton *option);
    bool stepTextEdited(QLineEdit *box);
    std::optional<bool> stepKeyPress(QLineEdit *box, QKeyEvent *event);
    void stepFocusIn(QLineEdit *box);
    void stepFocusOut(QLineEdit *box);
    bool stepLabelPressed(const QString &name);
    // Hover hints and the note under a clicked CV entry; true when the event was one of them.
    bool stepPointerEvent(QObject *watched, QEvent *event);
    void installStepHints();
    void applyStepDependents();
    // Sets a box's text from code: no answer of the user.
    void showText(const QString &box, const QString &text);
    // The main window's career bar: the button of `key` as rated or not.
    void markCareerBar(const QString &key, bool rated);
    void careerRated(QAbstractButton *option, const QString &stem, int slot);

    // Moving between steps (SchreibenAssi.cpp). What moving on or back starts from; shows the
    // step buttons again.
    LetterWizardSteps::State beginMove();
    void weiterClick();
    void zurueckClick();
    void okClick();
    void DruckenButtonClick();
    void restingColours();

    QWidget *widget(const QString &name) const;
    QAbstractButton *optionNamed(const QString &name) const;
    void setChecked(const QString &name, bool on);
    bool checked(const QString &name) const;
    void showControl(const QString &name, bool visible) { setVisibleControl(name, visible); }
    void setCaptionText(const QString &name, const QString &text);
    QString field(const QString &tag) const;
    void setField(const QString &tag, const QString &value);
    QRect mainWindowArea() const;

    QHash<QLineEdit *, TextBinding> m_texts;
    QHash<QLineEdit *, QString> m_entered; // text when the box got the focus
    QLineEdit *m_LetzteFarbigeTextBox = nullptr;
    std::unique_ptr<IntervalTimer> m_noticeTimer;
    QHash<QAbstractButton *, OptionBinding> m_options;
    RichTextEditor *m_toc1 = nullptr;
    std::unique_ptr<LetterPreviewPane> m_pane;
    WrappingTabBar *m_careerTabs = nullptr;
    WrappingTabBar *m_knowledgeTabs = nullptr;
    QComboBox *m_land = nullptr;
    int m_jobOffset = 0;
    int m_height = 7450;
    int m_ErstellungAussetzenFlag = 0;
    int m_LetzteFarbigeTextBoxFlag = 0;
    bool m_filling = false;
    bool m_loadStopped = false;
    bool m_previewBuilt = false;
};

} // namespace kd
