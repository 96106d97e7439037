#pragma once

#include "cv/CvEntryBoxes.h"
#include "cv/CvWizardView.h"
#include "session/StepWizard.h"
#include "session/WorkLedger.h"
#include "session/ui/AppWindow.h"

#include <optional>

namespace kd {

class CvPageHandlers;
class CvPreviewPane;
class CvWizardBoxes;
class CvWizardPages;
class JobsPage;
class RichTextEditor;
class SlotBar;

// The CV wizard `Leben_Assi`: every CV entry page beside a live preview of the CV. The main
// window's step panel chooses the page (through StepWizard); every box writes its record field
// on each change and asks for a fresh preview on each key release.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRect mainWindowArea() const;
    void build();
    void buildFrameButtons();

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
    void frameButtonHovered(const QString &button);
    void restingColours();

    QWidget *widget(const QString &name) const;
    void showControl(const QString &name, bool visible) { setVisibleControl(name, visible); }
    bool shown(const QString &name) const;
    void setText(const QString &name, const QString &text);

    // The pages' own rules reach the boxes and controls as the shared rules do.
    friend class CvPageHandlers;
    CvPageHandlers *m_pages = nullptr;
    CvWizardBoxes *m_boxes = nullptr; // the boxes and options as the record's view
    int m_ErstellungAussetzenFlag = 0;
    bool m_activatedOnce = false;
    struct WaitingPreview
    {
        QString TXTPoint;
        QString TXTSelstartWort;
    };
    std::optional<WaitingPreview> m_waitingPreview;
    CvWizardPages *m_entryPages = nullptr; // the welcome panel and the entry pages
    CvPreviewPane *m_preview = nullptr; // the preview with its order and text options
    JobsPage *m_jobs = nullptr; // the jobs page's own behaviour and its grid
    WorkLedger::Membership m_work;

    // Every change the user makes (a box, an option, a list, a grid cell) marks the application
    // unsaved, also after a save in the wizard.
    void markUserChanges();
};

} // namespace kd
