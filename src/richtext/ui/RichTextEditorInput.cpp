// The editor's input: keys, mouse and focus, and the clipboard.
#include "richtext/ui/RichTextEditor.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocumentFragment>

namespace kd {

// Offers the selection both as plain text and as HTML, so a plain-text program can take it and
// insertFromMimeData() gets the formats back. Without a selection the clipboard keeps what it
// holds.
void RichTextEditor::copy() const
{
    if (!m_cursor.hasSelection())
        return;
    auto *mime = new QMimeData;
    const QTextDocumentFragment fragment = m_cursor.selection();
    mime->setText(selectedText());
    mime->setHtml(fragment.toHtml());
    // The clipboard takes ownership of the mime object, so it is neither deleted nor used after
    // this.
    QGuiApplication::clipboard()->setMimeData(mime);
}

void RichTextEditor::cut()
{
    if (m_readOnly || !m_cursor.hasSelection())
        return;
    // The copy must come before the removal: removing the text ends the selection, and copy()
    // would then return without doing anything.
    copy();
    m_cursor.removeSelectedText();
    afterEdit();
}

void RichTextEditor::insertFromMimeData(const QMimeData *mime)
{
    if (!mime || m_readOnly)
        return;
    // Taken before the insertion, which replaces the selection. selectionStart() is the smaller
    // end whichever way the user selected: with the anchor at 10 and the caret at 4 it is 4, and
    // after 7 pasted characters the tab stops are fitted from 4 to 11.
    const int start = m_cursor.selectionStart();
    if (mime->hasHtml())
        m_cursor.insertFragment(QTextDocumentFragment::fromHtml(mime->html()));
    else if (mime->hasText())
        insertText(mime->text());
    // pasted paragraphs bring formats of their own
    m_document.fitTabStops(m_cursor.document(), start, m_cursor.position());
    afterEdit();
}

void RichTextEditor::paste()
{
    insertFromMimeData(QGuiApplication::clipboard()->mimeData());
}

void RichTextEditor::focusInEvent(QFocusEvent *event)
{
    // update() only schedules a paint, so the paint runs with the new flag already set.
    m_hasFocus = true;
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void RichTextEditor::focusOutEvent(QFocusEvent *event)
{
    m_hasFocus = false;
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

// Handles a key in stages, and the first that fits returns: caret moves, page scrolling, copy and
// select all, the read-only barrier, the other shortcuts, then typing. Only typing reaches the
// afterEdit() at the end. Listeners of keyPressed hear of each key before the editor acts on it.
void RichTextEditor::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT keyPressed(event->key(), event->modifiers());
    // Shift leaves the anchor where it is, so the move extends the selection; without Shift the
    // anchor follows the caret and the selection ends.
    const auto mode = event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    const bool word = event->modifiers() & Qt::ControlModifier;
    QTextCursor::MoveOperation move = QTextCursor::NoMove;
    switch (event->key()) {
    case Qt::Key_Left:
        move = word ? QTextCursor::PreviousWord : QTextCursor::Left;
        break;
    case Qt::Key_Right:
        move = word ? QTextCursor::NextWord : QTextCursor::Right;
        break;
    case Qt::Key_Up:
        move = QTextCursor::Up;
        break;
    case Qt::Key_Down:
        move = QTextCursor::Down;
        break;
    case Qt::Key_Home:
        move = word ? QTextCursor::Start : QTextCursor::StartOfLine;
        break;
    case Qt::Key_End:
        move = word ? QTextCursor::End : QTextCursor::EndOfLine;
        break;
    default:
        break;
    }
    // Moves change no text, so they return ahead of the read-only check and skip afterEdit().
    if (move != QTextCursor::NoMove) {
        m_cursor.movePosition(move, mode);
        ensureCaretVisible();
        viewport()->update();
        Q_EMIT caretMoved();
        return;
    }
    // Scrolls the view by one page and leaves the caret where it is; setValue() clamps to the
    // bar's range at both ends.
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + (event->key() == Qt::Key_PageDown ? bar->pageStep() : -bar->pageStep()));
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        executeCommand(EditorCommand::Copy);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        executeCommand(EditorCommand::SelectAll);
        return;
    }
    // From here on keys edit the text. Ignoring the event hands it on to the parent widget.
    if (m_readOnly) {
        event->ignore();
        return;
    }
    static const QList<QPair<QKeySequence::StandardKey, int>> shortcuts = {
        {QKeySequence::Cut, EditorCommand::Cut},       {QKeySequence::Paste, EditorCommand::Paste},
        {QKeySequence::Undo, EditorCommand::Undo},     {QKeySequence::Redo, EditorCommand::Redo},
        {QKeySequence::Bold, EditorCommand::Bold},     {QKeySequence::Italic, EditorCommand::Italic},
        {QKeySequence::Underline, EditorCommand::Underline},
    };
    for (const auto &[key, command] : shortcuts) {
        if (event->matches(key)) {
            executeCommand(command);
            return;
        }
    }
    switch (event->key()) {
    // With a selection, Backspace and Delete both remove the selected text instead of one
    // character.
    case Qt::Key_Backspace:
        m_cursor.deletePreviousChar();
        break;
    case Qt::Key_Delete:
        m_cursor.deleteChar();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A line separator breaks the line within the same block, so the paragraph and its format
        // continue; plain Enter starts a new paragraph.
        if (event->modifiers() & Qt::ShiftModifier)
            m_cursor.insertText(QString(QChar::LineSeparator));
        else
            insertParagraph();
        break;
    case Qt::Key_Tab:
        // an edit block of its own, which the tab stops fitted behind it join for undo
        m_cursor.beginEditBlock();
        m_cursor.insertText(QStringLiteral("\t"));
        m_cursor.endEditBlock();
        break;
    default: {
        const QString text = event->text();
        // A modifier pressed alone has no text, and Escape carries a control character; both go on
        // to the parent and skip afterEdit().
        if (text.isEmpty() || !text.at(0).isPrint()) {
            event->ignore();
            return;
        }
        m_cursor.insertText(text);
        break;
    }
    }
    afterEdit();
    Q_EMIT caretMoved();
}

void RichTextEditor::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    Q_EMIT mousePressed(event->button(), at.x(), at.y());
    if (event->button() == Qt::LeftButton) {
        const auto mode = event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
        // Without Shift this also places the anchor, from which mouseMoveEvent() then stretches
        // the selection.
        m_cursor.setPosition(hitTest(at), mode);
        viewport()->update();
    }
}

void RichTextEditor::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseMoved(event->buttons(), event->modifiers(), at.x(), at.y());
    // buttons() is the state of the held buttons; button() is always NoButton in a move event.
    if (event->buttons() & Qt::LeftButton) {
        m_cursor.setPosition(hitTest(at), QTextCursor::KeepAnchor);
        ensureCaretVisible();
        viewport()->update();
    }
}

void RichTextEditor::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseReleased(event->button(), at.x(), at.y());
    // Pressing and dragging do not emit caretMoved, so a drag reports its caret once, when the
    // button is released.
    Q_EMIT caretMoved();
}

} // namespace kd
