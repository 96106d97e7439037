#pragma once

#include "richtext/RichTextError.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kd {

class RichDocument;

// Reads RTF into a RichDocument. Tolerant of what other word processors write: unknown
// control words and {\*...} destinations are skipped, binary data jumped over and unbalanced
// groups survived. Fails only when the bytes do not start as RTF, their pictures hold more
// pixels than a document may (RichDocument::MaxPicturePixels), or the text (its paragraphs,
// characters, runs, long words, cells, tabs and pictures) is more than lays out without a long
// wait.
namespace RtfReader {

// Where the body's paragraphs of a text ended and the reader's state at each end, so that a
// text changed in a few paragraphs (the preview at the next keystroke) is read only where it
// differs. A text has one only where it holds plain paragraphs (no table, list, field,
// picture, drawing, header or footer) and sets its page and its tables of fonts and colours
// before its first paragraph ends.
struct Trail;

// As word processors read it, "\par" ends a paragraph: nothing after the last one makes no
// empty paragraph. A generator's pass up to a place keeps it (`keepLastParagraph`): its
// last "\par" puts the caret at the start of the next line.
// Where it fails, the error says why (NotRtf, TooManyPixels, Refused) and the document is empty.
// With `trail`, *trail becomes the text's trail, or null where it has none. Where `stop` holds
// (asked now and then while the text is read) the read is given up: Cancelled.
RichTextDone read(QByteArrayView rtf, RichDocument &document, bool keepLastParagraph = false,
                  std::shared_ptr<const Trail> *trail = nullptr, const std::function<bool()> &stop = {});
// The length of the body's plain text as QTextDocument::toPlainText() gives it after read(),
// found without building a document; none for bytes that are no RTF or whose body holds a
// table or a picture, whose characters only the document knows. The last paragraph is kept.
std::optional<qsizetype> plainTextLength(QByteArrayView rtf);

// The body paragraphs in which a text differs from the one read before.
struct Changes
{
    struct Range
    {
        int oldFirst = 0; // paragraphs oldFirst .. oldFirst + oldCount - 1 of the text before
        int oldCount = 0;
        int newFirst = 0; // give way to these paragraphs of `paragraphs`' body
        int newCount = 0;
    };
    QList<Range> ranges; // in the text's order, apart from each other
    // The new paragraphs of the ranges, read as read() reads them, each with its block
    // format, its character format and its fragments; nothing else of it counts.
    std::unique_ptr<RichDocument> paragraphs;
    std::shared_ptr<const Trail> trail; // the new text's

    Changes();
    Changes(Changes &&) noexcept;
    ~Changes();
};
// Reads of `rtf` only what differs from the text `before` was left by. None where the
// change reaches what a trail does not follow, or where `rtf` is no RTF: it is read whole.
std::optional<Changes> readChanges(QByteArrayView rtf, const std::shared_ptr<const Trail> &before);

} // namespace RtfReader

} // namespace kd
