#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kd {

class RichDocument;

// Reads RTF into a RichDocument. Tolerant of what other word processors write: unknown
// control words and {\*...} destinations are skipped, binary data jumped over and unbalanced
// groups survived. Fails only when the bytes do not start as RTF.
class RtfReader
{
public:
    static bool read(QByteArrayView rtf, RichDocument &document, QString *error = nullptr);
    // The length of the body's plain text as QTextDocument::toPlainText() gives it after read(),
    // found without building a document; none for bytes that are no RTF or whose body holds a
    // table or a picture, whose characters only the document knows.
    static std::optional<qsizetype> plainTextLength(QByteArrayView rtf);
};

} // namespace kd
