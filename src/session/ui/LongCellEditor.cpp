/*
 * Edits one long line of text as a chain of text blocks. setText() cuts the text into pieces, one
 * per block, and text() joins the blocks with nothing between them. Block breaks therefore carry
 * no meaning, so Enter and pasted line breaks are kept from making any.
 */
#include "session/ui/LongCellEditor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kd {

LongCellEditor::LongCellEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("LongCellEditor"));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab goes on to the next cell, as from a line editor.
    setTabChangesFocus(true);
}

void LongCellEditor::setText(const QString &text)
{
    QTextDocument *doc = document();
    // The undo history begins with the cell's text.
    doc->setUndoRedoEnabled(false);
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = std::min(text.size(), at + PieceLength);
        if (end < text.size()) {
            // The blank stays at the end of its piece: one at 1990 makes the first piece 1991
            // long. A blank before `at` belongs to an earlier piece, and cutting there would keep
            // the loop from advancing.
            const qsizetype blank = text.lastIndexOf(u' ', end - 1);
            if (blank > at)
                end = blank + 1;
        }
        if (at > 0)
            cursor.insertBlock();
        cursor.insertText(text.sliced(at, end - at));
        at = end;
    }
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(true);
    moveCursor(QTextCursor::End);
}

QString LongCellEditor::text() const
{
    QString text;
    // toPlainText() would put a line break between the pieces.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        text += block.text();
    return text;
}

void LongCellEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT finished();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LongCellEditor::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    // Replaced as a pair first, so that CR LF becomes one blank, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u' ';
    }
    textCursor().insertText(text);
}

} // namespace kd
