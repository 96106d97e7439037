#pragma once

#include "cv/CvEntryBoxes.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kd {

struct AppContext;
class CvPageHandlers;
class JobsPage;
class SlotBar;

// The CV wizard's entry boxes and options as the record's view: filled from the record, every
// typed change written back, their keys, focus, highlight and hover, and the slot bars' choice
// of the entry a slot page shows. The boxes are the window's, found by their rules' names once
// the pages are built; the pages' own rules and the jobs page are called at the box events.
class CvWizardBoxes : public QObject
{
    Q_OBJECT

public:
    using Preview = std::function<void(const QString &anchor, const QString &word)>;
    // Moves the window's focus to the next control, or to the previous one.
    using MoveFocus = std::function<void(bool next)>;

    CvWizardBoxes(QWidget &window, AppContext &ctx, Preview preview, MoveFocus moveFocus);

    // A slot page's bar: its numbered buttons choose the entry the page's boxes show. `flag`
    // and `otherFlag` are the tags of the slot's filled flags, "#" the slot number.
    void addSlotBar(CvEntryBoxes::Slot slot, SlotBar *bar, int count, const QString &flag, const QString &otherFlag);
    // Takes every box of a rule among the window's children; once the pages are built.
    void attach(CvPageHandlers &pages);
    void setJobsPage(JobsPage *jobs) { m_jobs = jobs; }

    void fillBoxes();
    void fillOptions();
    void prepareSlotBars();
    // The boxes of a slot page show the slot; nothing is written back.
    void selectSlot(CvEntryBoxes::Slot slot, int n);
    // The box shows `text`; the record is not written.
    void fill(QLineEdit *box, const QString &text);
    void setOption(const QString &name, bool on);

    SlotBar *slotBar(CvEntryBoxes::Slot slot) const;
    int currentSlot(CvEntryBoxes::Slot slot) const;
    bool internshipMode() const;
    QString Bewerbungsdaten::*fieldOf(QLineEdit *box) const;

    // `TextBoxFarbeSub`: the highlight follows the focus from box to box.
    void TextBoxFarbeSub();
    // The wizard closes: no box counts as highlighted.
    void forgetHighlight() { m_LetzteFarbigeTextBoxFlag = 0; }
    // The window is being destroyed: the focus leaving its boxes as it closes is no answer, and the
    // pages' rules must not run on a window that is gone.
    void windowGoing() { m_windowGoing = true; }
    // The box with the focus that stores only when left stores now; true when that changed the
    // record.
    bool commitFocused();
    // What commitFocused() would store, put into `record` instead; the box and the program's
    // record stay as they are.
    void pendingInto(Bewerbungsdaten &record) const;
    // commitFocused() would change the record.
    bool hasPending() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct SlotPage
    {
        SlotBar *bar = nullptr;
        int current = 1;
        int count = 0;
        QString flag; // tag of the slot's filled flag, "#" the slot number
        QString otherFlag;
    };

    // The box with the focus that stores only when left; null when there is none.
    QLineEdit *pendingBox() const;
    QString anchorOf(QLineEdit *box) const;
    void show(const QString &name, bool visible);

    void boxChanged(QLineEdit *box);
    bool boxKeyPress(QLineEdit *box, QKeyEvent *event);
    void boxKeyRelease(QLineEdit *box, QKeyEvent *event);
    void boxFocusIn(QLineEdit *box);
    void boxFocusOut(QLineEdit *box, Qt::FocusReason reason);
    void boxHovered(QLineEdit *box);

    QWidget &m_window;
    AppContext &m_ctx;
    Preview m_preview;
    MoveFocus m_moveFocus;
    CvPageHandlers *m_pages = nullptr;
    JobsPage *m_jobs = nullptr;
    QHash<QLineEdit *, const CvEntryBoxes::BoxRule *> m_boxes;
    QHash<CvEntryBoxes::Slot, SlotPage> m_slots;
    QPointer<QLineEdit> m_LetzteFarbigeTextBox;
    int m_LetzteFarbigeTextBoxFlag = 0;
    bool m_filling = false;
    bool m_windowGoing = false;
};

} // namespace kd
