/*
 * Filters the events of the wizard's entry boxes and gives them their shared behaviour. attach()
 * maps each bound box to its page; eventFilter() then ignores anything not in that map, and the
 * handlers fetch the page and its rule for the box to decide about keys, hints, counters and
 * colours. On focus changes the shared steps run first and the page's own rules last.
 * Independently of events, commitFocused(), hasPending() and pendingInto() deal with text typed
 * but not yet stored, and all three find the box through pendingBox().
 */
#include "cv/ui/CvWizardBoxes.h"

#include "cv/ui/CvStepPage.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/ReadableColours.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace kd {

namespace {

// The trailing number has blue in its high byte and red in its low one: 0xC0FFFF is blue C0, green
// FF, red FF, so QColor, which takes red first, gets FF, FF, C0.
const QColor kHighlight(0xFF, 0xFF, 0xC0);  // 0xC0FFFF
const QColor kHover(0xFF, 0xFF, 0x80);      // 0x80FFFF

} // namespace

CvWizardBoxes::CvWizardBoxes(QWidget &window, AppContext &ctx, Preview preview, MoveFocus moveFocus)
    : QObject(&window)
    , m_window(window)
    , m_ctx(ctx)
    , m_preview(std::move(preview))
    , m_moveFocus(std::move(moveFocus))
{
}

// The box lists are read once, so a box bound after this call gets no filter. The map holds plain
// pointers: the pages must live as long as their boxes can send events.
void CvWizardBoxes::attach(const QList<CvStepPage *> &pages)
{
    for (CvStepPage *page : pages) {
        for (QLineEdit *box : page->boxes()) {
            m_boxes.insert(box, page);
            box->installEventFilter(this);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The entry boxes.

QLineEdit *CvWizardBoxes::pendingBox() const
{
    // QWidget::focusWidget() also names the box while another window is active, so its pending
    // text is still found then. The contains() test has to precede value(), which would give a
    // null page for a foreign line edit.
    auto *box = qobject_cast<QLineEdit *>(m_window.focusWidget());
    if (m_windowGoing || !box || !m_boxes.contains(box) || !m_boxes.value(box)->storedOnLeaving(box))
        return nullptr;
    return box;
}

bool CvWizardBoxes::commitFocused()
{
    QLineEdit *box = pendingBox();
    QString Bewerbungsdaten::*member = box ? m_boxes.value(box)->fieldOf(box) : nullptr;
    // Equal text counts as no change: with "Bonn" in the record and in the box the result is
    // false; with "Köln" in the box it is stored and the result is true.
    if (!member || m_ctx.state.record.*member == box->text())
        return false;
    m_ctx.state.record.*member = box->text();
    return true;
}

bool CvWizardBoxes::hasPending() const
{
    QLineEdit *box = pendingBox();
    QString Bewerbungsdaten::*member = box ? m_boxes.value(box)->fieldOf(box) : nullptr;
    return member && m_ctx.state.record.*member != box->text();
}

void CvWizardBoxes::pendingInto(Bewerbungsdaten &record) const
{
    QLineEdit *box = pendingBox();
    if (QString Bewerbungsdaten::*member = box ? m_boxes.value(box)->fieldOf(box) : nullptr)
        record.*member = box->text();
}

// Returning true swallows the key, so the line edit never sees it. The filter runs before the line
// edit does, which means box->text() is still the text without this key.
bool CvWizardBoxes::boxKeyPress(QLineEdit *box, QKeyEvent *event)
{
    CvStepPage &page = *m_boxes.value(box);
    const CvEntryBoxes::BoxRule &boxRule = *page.ruleOf(box);
    const int key = event->key();
    if (boxRule.clearsStatusLine)
        MainWindow(m_ctx.windows).set(QStringLiteral("InfoZeileStatusBar"), ControlProperty::Text, QString());
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // With enterStays the key is swallowed all the same, only the focus stays where it is.
        if (!boxRule.enterStays)
            m_moveFocus(true);
        return true;
    }
    using A = CvEntryBoxes::Arrows;
    if (key == Qt::Key_Up && (boxRule.arrows == A::Both || boxRule.arrows == A::UpOnly)) {
        m_moveFocus(false);
        return true;
    }
    if (key == Qt::Key_Down && (boxRule.arrows == A::Both || boxRule.arrows == A::DownOnly)) {
        m_moveFocus(true);
        return true;
    }
    const bool escape = key == Qt::Key_Escape;
    // Esc shows the stored value again: for the boxes that store only when left it undoes the edit.
    if (escape && boxRule.escape) {
        if (QString Bewerbungsdaten::*member = page.fieldOf(box))
            box->setText(m_ctx.state.record.*member);
    }
    // The Esc branch above has already put the stored text back, so after Esc the counters are
    // worked out from that text and not from the undone edit.
    if (boxRule.counting != CvEntryBoxes::Counting::None) {
        QString partner;
        if (boxRule.counting == CvEntryBoxes::Counting::StudyPair) {
            if (const QLineEdit *p = page.partnerOf(box))
                partner = p->text();
        }
        const QString text = event->text();
        // Backspace and similar keys can carry a control character as text; isPrint() keeps them
        // from counting as typed characters, and `key` tells them apart.
        const bool character = !text.isEmpty() && text.at(0).isPrint();
        QString Bewerbungsdaten::*member = page.fieldOf(box);
        // A box without a record field counts as having an empty one.
        const bool fieldEmpty = !member || (m_ctx.state.record.*member).isEmpty();
        const int change = CvEntryBoxes::counterChange(boxRule.counting, key, character, box->text(), partner, fieldEmpty);
        Bewerbungsdaten &r = m_ctx.state.record;
        r.Statusleben = qint16(r.Statusleben + change);
        // A name box moves three counters by the same amount, other counted boxes only
        // Statusleben.
        if (boxRule.counting == CvEntryBoxes::Counting::NameBox) {
            r.StatusSchreiben = qint16(r.StatusSchreiben + change);
            r.StatusDeck = qint16(r.StatusDeck + change);
        }
    }
    return escape && boxRule.escape;
}

// Holding a key down sends repeated releases; skipping them leaves one update, at the real
// release. Enter is skipped because its press may have moved the focus, so that its release
// reaches a box that was not typed in.
void CvWizardBoxes::boxKeyRelease(QLineEdit *box, QKeyEvent *event)
{
    CvStepPage &page = *m_boxes.value(box);
    const CvEntryBoxes::BoxRule &boxRule = *page.ruleOf(box);
    if (event->isAutoRepeat() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    if (page.keyReleasePreviewed(box))
        return;
    // Boxes with previewOnChange are not previewed here, but the page still gets keyReleased().
    if (!boxRule.anchor.isEmpty() && !boxRule.previewOnChange)
        m_preview(page.anchorOf(box), QString());
    page.keyReleased(box);
}

void CvWizardBoxes::boxFocusIn(QLineEdit *box)
{
    CvStepPage &page = *m_boxes.value(box);
    const CvEntryBoxes::BoxRule &boxRule = *page.ruleOf(box);
    if (!boxRule.focusHint.isEmpty())
        m_ctx.state.hintLine.InfoTextZeigenSub(boxRule.focusHint);
    TextBoxFarbeSub();
    page.focusIn(box);
}

void CvWizardBoxes::boxFocusOut(QLineEdit *box, Qt::FocusReason reason)
{
    // Only the box with the keyboard focus looks focused; while another window is active the
    // box keeps its colour, as it gets the focus back.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box == m_LetzteFarbigeTextBox) {
        ReadableColours::paintBox(box, QApplication::palette().color(QPalette::Base));
        m_LetzteFarbigeTextBoxFlag = 0;
    }
    CvStepPage &page = *m_boxes.value(box);
    // The hint is cleared before page.left(), so a hint shown by the page's own rules is not
    // wiped. Both steps run for every focus reason, also when only the window changes.
    if (page.ruleOf(box)->leavingClearsHint)
        m_ctx.state.hintLine.InfoZeileLeerenSub();
    page.left(box);
}

void CvWizardBoxes::boxHovered(QLineEdit *box)
{
    const CvEntryBoxes::BoxRule &boxRule = *m_boxes.value(box)->ruleOf(box);
    HintLine &hints = m_ctx.state.hintLine;
    const MainWindow main(m_ctx.windows);
    using H = CvEntryBoxes::Hover;
    switch (boxRule.hover) {
    case H::None:
        break;
    case H::ClearHint:
        hints.InfoZeileHinweisLeerenSub();
        break;
    case H::Hint:
        hints.InfoTextHinweisSub(boxRule.hoverText);
        break;
    case H::StandingHint:
        hints.InfoTextZeigenSub(boxRule.hoverText);
        break;
    // Both cases leave the status line alone while the standing flag is 1; ClearAndReset resets
    // the shown flag even then.
    case H::ClearUnlessStanding:
    case H::ClearAndReset:
        if (hints.InfoTextStehendFlag() != 1)
            main.set(QStringLiteral("InfoZeileStatusBar"), ControlProperty::Text, QString());
        if (boxRule.hover == H::ClearAndReset)
            hints.setInfoTextHinweisGezeigtFlag(0);
        break;
    }
}

// The old box is painted back before the new one is looked for, so no highlight stays behind when
// the focus has gone to something other than a bound box. The flag is -1 while a box is
// highlighted, and the QPointer turns null if that box is deleted.
void CvWizardBoxes::TextBoxFarbeSub()
{
    if (m_LetzteFarbigeTextBoxFlag == -1 && m_LetzteFarbigeTextBox)
        ReadableColours::paintBox(m_LetzteFarbigeTextBox, QApplication::palette().color(QPalette::Base));
    auto *active = qobject_cast<QLineEdit *>(m_window.focusWidget());
    if (!active || !m_boxes.contains(active))
        return;
    ReadableColours::paintBox(active, kHighlight);
    m_LetzteFarbigeTextBox = active;
    m_LetzteFarbigeTextBoxFlag = -1;
}

// Only a key press can be swallowed; after the other events the box still does its own handling.
bool CvWizardBoxes::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (m_windowGoing || !box || !m_boxes.contains(box))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return boxKeyPress(box, static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        boxKeyRelease(box, static_cast<QKeyEvent *>(event));
        break;
    case QEvent::FocusIn:
        boxFocusIn(box);
        break;
    case QEvent::FocusOut:
        boxFocusOut(box, static_cast<QFocusEvent *>(event)->reason());
        break;
    case QEvent::Enter:
        boxHovered(box);
        break;
    default:
        break;
    }
    return false;
}

} // namespace kd
