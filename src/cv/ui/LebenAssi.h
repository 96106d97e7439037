#pragma once

#include "cv/CvEntryBoxes.h"
#include "cv/CvWizardView.h"
#include "session/StepWizard.h"
#include "session/ui/AppWindow.h"

#include <QHash>
#include <QPointer>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLineEdit;

namespace kd {

class IntervalTimer;
class JobsPage;
class RichTextEditor;
class SlotBar;
class EditorPreviewTarget;
class CvPageHandlers;

// The CV wizard `Leben_Assi`: every CV entry page beside a live preview of the CV. The main
// window's step panel chooses the page (through StepWizard); every box writes its record field
// on each change and asks for a fresh preview on each key release.
class LebenAssi : public AppWindow, public StepWizard, public CvWizardView
{
    Q_OBJECT

public:
    explicit LebenAssi(AppContext &ctx);
    ~LebenAssi() override;

    static QString name() { return QStringLiteral("Leben_Assi"); }

    void closing() override;
    void showStep(int step) override;

    CvWizardPage wizardPage() const override;
    PreviewTarget *previewTarget() override;
    int ErstellungAussetzenFlag() const override { return m_ErstellungAussetzenFlag; }

    // `DruckenLeben.KlassischMit` for this wizard's preview.
    void preview(const QString &TXTPoint, const QString &TXTSelstartWort);

    RichTextEditor *previewEditor() const { return m_toc1; }
    SlotBar *slotBar(CvEntryBoxes::Slot slot) const;
    int currentSlot(CvEntryBoxes::Slot slot) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct SlotPage
    {
        SlotBar *bar = nullptr;
        int current = 1;
        int count = 0;
        QString flag; // tag of the slot's filled flag, "#" the slot number
        QString otherFlag;
    };

    QRect mainWindowArea() const;
    void setOption(const QString &name, bool on);
    void build();
    QFrame *buildPage(const QString &name);
    void buildFrameButtons();
    void buildPreviewPane();
    void buildOptions();
    void buildWelcome();
    void buildPages();

    void load();
    void activate();
    void placeWindow(int downTwips);
    void fillBoxes();
    void fillOptions();
    void prepareSlotBars();
    // The main window's CV step entries and the wizard's captions of the two modes.
    void applyPupilLayout(bool pupil);
    void applyEnglishCaptions();
    void mainWindowStepColours(bool pupil);

    // The boxes of a slot page show the slot; nothing is written back.
    void selectSlot(CvEntryBoxes::Slot slot, int n);
    bool internshipMode() const;
    void fill(QLineEdit *box, const QString &text);
    QString Bewerbungsdaten::*fieldOf(QLineEdit *box) const;
    QString anchorOf(QLineEdit *box) const;

    void boxChanged(QLineEdit *box);
    bool boxKeyPress(QLineEdit *box, QKeyEvent *event);
    void boxKeyRelease(QLineEdit *box, QKeyEvent *event);
    void boxFocusIn(QLineEdit *box);
    void boxFocusOut(QLineEdit *box, Qt::FocusReason reason);
    void boxHovered(QLineEdit *box);
    // `TextBoxFarbeSub`: the highlight follows the focus from box to box.
    void TextBoxFarbeSub();

    void weiterClick();
    void zurueckClick();
    void okClick();
    void DruckenButtonClick();
    void Command3Click();
    void chronologyChosen(int index);
    void textOptionClicked();
    void previewClicked();
    void frameButtonHovered(const QString &button);
    void restingColours();

    QWidget *widget(const QString &name) const;
    void showControl(const QString &name, bool visible) { setVisibleControl(name, visible); }
    bool shown(const QString &name) const;
    void setText(const QString &name, const QString &text);

    // The pages' own rules reach the boxes and controls as the shared rules do.
    friend class CvPageHandlers;
    CvPageHandlers *m_pages = nullptr;
    QHash<QLineEdit *, const CvEntryBoxes::BoxRule *> m_boxes;
    QHash<CvEntryBoxes::Slot, SlotPage> m_slots;
    QPointer<QLineEdit> m_LetzteFarbigeTextBox;
    int m_LetzteFarbigeTextBoxFlag = 0;
    int m_AktuellesStudiumNr = 1;
    int m_ErstellungAussetzenFlag = 0;
    bool m_filling = false;
    bool m_activatedOnce = false;
    RichTextEditor *m_toc1 = nullptr;
    SlotBar *m_studyBar = nullptr;
    std::unique_ptr<EditorPreviewTarget> m_previewTarget;
    JobsPage *m_jobs = nullptr; // the jobs page's own behaviour and its grid
    QButtonGroup *m_chronology = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_short = nullptr;
    std::unique_ptr<IntervalTimer> m_noticeTimer;
};

} // namespace kd
