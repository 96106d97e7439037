#pragma once

#include "cv/CvEntryBoxes.h"
#include "cv/CvWizardView.h"
#include "session/StepWizard.h"
#include "session/WorkLedger.h"
#include "session/ui/AppWindow.h"

#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace kd {

class BasicDataPage;
class CvPreviewPane;
class CvStepPage;
class CvWizardBoxes;
class FurtherTrainingPage;
class HobbiesPage;
class JobsPage;
class PersonalDetailsPage;
class RichTextEditor;
class SchoolPage;
class ServiceDutyPage;
class SlotBar;
class SlotStepPage;
class StudiesPage;
class TrainingPage;

// The CV wizard `Leben_Assi`: every CV entry page beside a live preview of the CV. The main
// window's step panel chooses the page (through StepWizard); each step is a page widget that
// writes its boxes' record fields on each change and asks for a fresh preview on each key release.
class LebenAssi : public AppWindow, public StepWizard, public CvWizardView, public WorkHolder
{
    Q_OBJECT

public:
    explicit LebenAssi(AppContext &ctx);
    ~LebenAssi() override;

    static QString name() { return QStringLiteral("Leben_Assi"); }

    void closing() override;
    void showStep(int step) override;

    // The boxes are the record's view: the record holds their work, and the box with the focus
    // that stores only when left is taken into it before anything reads the record.
    QString workName() const override { return QStringLiteral("die Eingaben im Lebenslauf-Assistenten"); }
    void commitPending() override;
    // A box that stores only when left holds another text than the record, or the jobs grid
    // shows rows deleted or sorted that the slots do not have yet.
    bool isModified() const override;
    // The box being typed into and the grid's rows go into the autosave's record; the box and
    // the grid stay as they are.
    [[nodiscard]] FileWritten writeAutosave(AutosaveSet &set) override;

    CvWizardPage wizardPage() const override;
    PreviewTarget *previewTarget() override;
    int ErstellungAussetzenFlag() const override { return m_ErstellungAussetzenFlag; }
    bool previewWaits() const override { return m_waitingPreview.has_value(); }
    void previewLater(const QString &TXTPoint, const QString &TXTSelstartWort) override;

    // `DruckenLeben.KlassischMit` for this wizard's preview.
    void preview(const QString &TXTPoint, const QString &TXTSelstartWort);

    RichTextEditor *previewEditor() const;
    SlotBar *slotBar(CvEntryBoxes::Slot slot) const;
    int currentSlot(CvEntryBoxes::Slot slot) const;
    // The step pages, in the order of the steps (the training page once).
    const QList<CvStepPage *> &stepPages() const { return m_stepPages; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRect mainWindowArea() const;
    void build();
    void buildWelcome();
    void buildPages();
    void buildFrameButtons();
    SlotStepPage *slotPage(CvEntryBoxes::Slot slot) const;
    // The notes below the pages show, unless the welcome panel does.
    void showPageNotes();
    // The welcome page's one way on, "Weiter", takes the keyboard while the page shows.
    void focusWelcomeStart();

    void load();
    void activate();
    // The first preview of a large record: made once the window has been painted, with a note
    // over the preview meanwhile, so that the window opens without waiting for the whole CV.
    void previewOnceShown();
    void makeWaitingPreview();
    void placeWindow(int downTwips);
    // The main window's CV step entries and the wizard's captions of the two modes.
    void applyPupilLayout(bool pupil);
    void applyEnglishCaptions();
    void mainWindowStepColours(bool pupil);

    void weiterClick();
    void zurueckClick();
    void okClick();
    void Command3Click();
    void frameButtonHovered(const QPushButton *button);
    void restingColours();

    CvWizardBoxes *m_boxes = nullptr; // the boxes' shared keys, focus, highlight and hover
    int m_ErstellungAussetzenFlag = 0;
    bool m_activatedOnce = false;
    struct WaitingPreview
    {
        QString TXTPoint;
        QString TXTSelstartWort;
    };
    std::optional<WaitingPreview> m_waitingPreview;
    CvPreviewPane *m_preview = nullptr; // the preview with its order and text options
    // The welcome panel `AssiWillkommenPicture` with its inner frame and texts.
    QFrame *m_welcome = nullptr;
    QFrame *m_welcomeInner = nullptr;
    QList<QLabel *> m_welcomeTexts;
    // The steps' pages.
    BasicDataPage *m_basic = nullptr;
    PersonalDetailsPage *m_personal = nullptr;
    SchoolPage *m_school = nullptr;
    StudiesPage *m_studies = nullptr;
    TrainingPage *m_training = nullptr;
    JobsPage *m_jobs = nullptr;
    FurtherTrainingPage *m_furtherTraining = nullptr;
    ServiceDutyPage *m_service = nullptr;
    HobbiesPage *m_hobbies = nullptr;
    QList<CvStepPage *> m_stepPages;
    QList<SlotStepPage *> m_slotPages;
    // The title labels, the notes below the pages and the frame buttons.
    QLabel *m_title = nullptr;
    QLabel *m_previewTitle = nullptr;
    QLabel *m_designNote = nullptr;
    QLabel *m_orderNote = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_ok = nullptr;
    WorkLedger::Membership m_work;

    // Every change the user makes (a box, an option, a list, a grid cell) marks the application
    // unsaved, also after a save in the wizard.
    void markUserChanges();
};

} // namespace kd
