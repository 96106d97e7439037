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

// Up to this many changed places are laid out one by one; more are laid out once, together.
constexpr qsizetype LaidOutAlone = 4;

int endOf(const QTextBlock &block)
{
    return block.position() + block.length() - 1;
}

// Paragraphs old[first .. first + removed) give way to now[next .. next + added); old[first - 1],
// where first > 0, is the paragraph in front.
void replace(QTextDocument &shown, const QList<QTextBlock> &old, qsizetype first, qsizetype removed,
             const QList<QTextBlock> &now, qsizetype next, qsizetype added)
{
    QTextCursor cursor(&shown);
    if (removed == added) {
        // As many paragraphs as before (a keystroke changes a word here and there): each one that
        // differs is rewritten on its own, so that the layout redoes it alone and not everything
        // between the first and the last change. But a change of height lays out the text behind
        // it anew, so where many paragraphs differ they are laid out once, together.
        QList<qsizetype> differing;
        for (qsizetype i = 0; i < removed; ++i) {
            if (!sameParagraph(old[first + i], now[next + i]))
                differing.append(i);
        }
        const bool together = differing.size() > LaidOutAlone;
        if (together)
            cursor.beginEditBlock();
        for (const qsizetype i : differing) {
            cursor.beginEditBlock();
            cursor.setPosition(old[first + i].position());
            cursor.setPosition(endOf(old[first + i]), QTextCursor::KeepAnchor);
            rewrite(cursor, now[next + i]);
            cursor.endEditBlock();
        }
        if (together)
            cursor.endEditBlock();
        return;
    }
    cursor.beginEditBlock();
    const qsizetype end = next + added;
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
    for (; next < end; ++next) {
        cursor.insertBlock(now[next].blockFormat(), now[next].charFormat());
        writeFragments(cursor, now[next]);
    }
    cursor.endEditBlock();
}

// The shown document is changed without undo steps, as a document loaded anew has none, and
// then says whether it is modified as the wanted one does.
class Change
{
public:
    Change(QTextDocument &shown, const QTextDocument &wanted)
        : m_shown(shown)
        , m_wanted(wanted)
        , m_undo(shown.isUndoRedoEnabled())
    {
        shown.setUndoRedoEnabled(false);
    }
    ~Change()
    {
        m_shown.setUndoRedoEnabled(m_undo);
        m_shown.setModified(m_wanted.isModified());
    }
    Change(const Change &) = delete;
    Change &operator=(const Change &) = delete;

private:
    QTextDocument &m_shown;
    const QTextDocument &m_wanted;
    bool m_undo;
};

// `count` paragraphs from block `first` on.
QList<QTextBlock> paragraphs(const QTextDocument &doc, int first, int count)
{
    QList<QTextBlock> blocks;
    blocks.reserve(count);
    for (QTextBlock block = doc.findBlockByNumber(first); block.isValid() && blocks.size() < count; block = block.next())
        blocks.append(block);
    return blocks;
}

} // namespace

bool apply(QTextDocument &shown, const QTextDocument &wanted, const QList<Replacement> &replacements)
{
    int end = 0; // the first paragraph after the last replacement
    for (const Replacement &r : replacements) {
        if (r.first < std::max(1, end) || r.removed < 0 || r.added < 0 || r.first + r.removed > shown.blockCount()
            || r.from < 0 || r.from + r.added > wanted.blockCount())
            return false;
        end = r.first + r.removed;
    }
    const Change change(shown, wanted);
    QTextCursor together(&shown);
    if (replacements.size() > LaidOutAlone)
        together.beginEditBlock();
    // From the last to the first, so that the paragraphs in front keep their numbers.
    for (auto r = replacements.crbegin(); r != replacements.crend(); ++r) {
        const QList<QTextBlock> old = paragraphs(shown, r->first - 1, r->removed + 1);
        const QList<QTextBlock> now = paragraphs(wanted, r->from, r->added);
        replace(shown, old, 1, r->removed, now, 0, r->added);
    }
    if (replacements.size() > LaidOutAlone)
        together.endEditBlock();
    return true;
}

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

    const Change change(shown, wanted);
    replace(shown, old, first, removed, now, first, added);
    return true;
}

} // namespace kd::ParagraphUpdate
