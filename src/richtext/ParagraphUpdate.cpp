#include "richtext/ParagraphUpdate.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>

namespace kd::ParagraphUpdate {

namespace {

// Characters that QTextCursor::insertText would turn into a paragraph break, or that stand for
// an object.
bool breaksOrObjects(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter;
    });
}

// Plain paragraphs only: an object, a list or a table refers to document-wide objects that a
// paragraph copied on its own would not bring along.
bool plainParagraphs(const QTextDocument &doc, QList<QTextBlock> &blocks)
{
    if (!doc.rootFrame()->childFrames().isEmpty())
        return false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.textList() || block.blockFormat().objectIndex() != -1)
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() || format.objectIndex() != -1 || format.objectType() != QTextFormat::NoObject
                || breaksOrObjects(fragment.text()))
                return false;
        }
        blocks.append(block);
    }
    return true;
}

bool sameParagraph(const QTextBlock &a, const QTextBlock &b)
{
    if (a.length() != b.length() || a.blockFormat() != b.blockFormat() || a.charFormat() != b.charFormat()
        || a.text() != b.text())
        return false;
    auto i = a.begin();
    auto j = b.begin();
    for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
        const QTextFragment x = i.fragment();
        const QTextFragment y = j.fragment();
        if (x.length() != y.length() || x.charFormat() != y.charFormat())
            return false;
    }
    return i.atEnd() && j.atEnd();
}

// The paragraph's text with its character formats, written where the cursor stands.
void writeFragments(QTextCursor &cursor, const QTextBlock &block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        cursor.insertText(it.fragment().text(), it.fragment().charFormat());
}

// The selected text (within one paragraph or from a paragraph's start on) gives way to the
// wanted paragraph, formats included.
void rewrite(QTextCursor &cursor, const QTextBlock &wanted)
{
    cursor.removeSelectedText();
    cursor.setBlockFormat(wanted.blockFormat());
    cursor.setBlockCharFormat(wanted.charFormat());
    writeFragments(cursor, wanted);
}

int endOf(const QTextBlock &block)
{
    return block.position() + block.length() - 1;
}

} // namespace

bool apply(QTextDocument &shown, const QTextDocument &wanted)
{
    QList<QTextBlock> old;
    QList<QTextBlock> now;
    if (!plainParagraphs(shown, old) || !plainParagraphs(wanted, now))
        return false;
    const qsizetype n = old.size();
    const qsizetype m = now.size();
    qsizetype first = 0; // paragraphs alike at the start
    while (first < std::min(n, m) && sameParagraph(old[first], now[first]))
        ++first;
    if (first == n && n == m)
        return true;
    qsizetype last = 0; // paragraphs alike at the end
    while (last < std::min(n, m) - first && sameParagraph(old[n - 1 - last], now[m - 1 - last]))
        ++last;
    const qsizetype removed = n - first - last;
    const qsizetype added = m - first - last;
    // Removing or inserting paragraphs joins their neighbours' text across a paragraph break,
    // and a joined paragraph keeps the format of the one in front: with none in front, the first
    // paragraph would take the wrong format.
    if (removed != added && first == 0 && (removed == 0 || added == 0))
        return false;

    const bool undo = shown.isUndoRedoEnabled();
    shown.setUndoRedoEnabled(false);
    QTextCursor cursor(&shown);
    if (removed == added) {
        // As many paragraphs as before (a keystroke changes a word here and there): each one that
        // differs is rewritten on its own, so that the layout redoes it alone and not everything
        // between the first and the last change.
        for (qsizetype i = first; i < first + removed; ++i) {
            if (sameParagraph(old[i], now[i]))
                continue;
            cursor.beginEditBlock();
            cursor.setPosition(old[i].position());
            cursor.setPosition(endOf(old[i]), QTextCursor::KeepAnchor);
            rewrite(cursor, now[i]);
            cursor.endEditBlock();
        }
    } else {
        cursor.beginEditBlock();
        qsizetype next = first; // the next wanted paragraph to write
        if (removed > 0 && added > 0) {
            // The old paragraphs' text goes; the first of them is rewritten, the rest follow it.
            cursor.setPosition(old[first].position());
            cursor.setPosition(endOf(old[first + removed - 1]), QTextCursor::KeepAnchor);
            rewrite(cursor, now[next++]);
        } else if (removed > 0) {
            // From the end of the paragraph in front to the end of the last one that goes.
            cursor.setPosition(endOf(old[first - 1]));
            cursor.setPosition(endOf(old[first + removed - 1]), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            cursor.setPosition(endOf(old[first - 1]));
        }
        for (; next < first + added; ++next) {
            cursor.insertBlock(now[next].blockFormat(), now[next].charFormat());
            writeFragments(cursor, now[next]);
        }
        cursor.endEditBlock();
    }
    shown.setUndoRedoEnabled(undo);
    shown.setModified(wanted.isModified());
    return true;
}

} // namespace kd::ParagraphUpdate
