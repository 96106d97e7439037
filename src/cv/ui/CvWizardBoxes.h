#pragma once

#include "record/Bewerbungsdaten.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kd {

struct AppContext;
class CvStepPage;

// The CV wizard's entry boxes as they all behave: their keys, focus, highlight and hover, and
// the box with the focus that stores only when left. The page that holds a box knows its record
// field and its own rules, and is called at the box events.
class CvWizardBoxes : public QObject
{
    Q_OBJECT

public:
    using Preview = std::function<void(const QString &anchor, const QString &word)>;
    // Moves the window's focus to the next control, or to the previous one.
    using MoveFocus = std::function<void(bool next)>;

    CvWizardBoxes(QWidget &window, AppContext &ctx, Preview preview, MoveFocus moveFocus);

    // Takes every bound box of the pages; once the pages are built.
    void attach(const QList<CvStepPage *> &pages);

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
    // The box with the focus that stores only when left; null when there is none.
    QLineEdit *pendingBox() const;

    bool boxKeyPress(QLineEdit *box, QKeyEvent *event);
    void boxKeyRelease(QLineEdit *box, QKeyEvent *event);
    void boxFocusIn(QLineEdit *box);
    void boxFocusOut(QLineEdit *box, Qt::FocusReason reason);
    void boxHovered(QLineEdit *box);

    QWidget &m_window;
    AppContext &m_ctx;
    Preview m_preview;
    MoveFocus m_moveFocus;
    // Every bound box and the page that holds it.
    QHash<QLineEdit *, CvStepPage *> m_boxes;
    QPointer<QLineEdit> m_LetzteFarbigeTextBox;
    int m_LetzteFarbigeTextBoxFlag = 0;
    bool m_windowGoing = false;
};

} // namespace kd
