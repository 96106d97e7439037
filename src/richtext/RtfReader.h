#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kd {

class RichDocument;

// Reads RTF into a RichDocument. Tolerant of what other word processors write: unknown
// control words and {\*...} destinations are skipped, binary data jumped over and unbalanced
// groups survived. Fails only when the bytes do not start as RTF or their pictures hold more
// pixels than a document may (RichDocument::MaxPicturePixels).
class RtfReader
{
public:
    // As word processors read it, "\par" ends a paragraph: nothing after the last one makes no
    // empty paragraph. A generator's pass up to a place keeps it (`keepLastParagraph`): its
    // last "\par" puts the caret at the start of the next line.
    static bool read(QByteArrayView rtf, RichDocument &document, QString *error = nullptr,
                     bool keepLastParagraph = false);
    // The length of the body's plain text as QTextDocument::toPlainText() gives it after read(),
    // found without building a document; none for bytes that are no RTF or whose body holds a
    // table or a picture, whose characters only the document knows. The last paragraph is kept.
    static std::optional<qsizetype> plainTextLength(QByteArrayView rtf);
};

} // namespace kd
