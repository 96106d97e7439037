#pragma once

#include <QByteArrayView>
#include <QString>

namespace kd {

class RichDocument;

// Reads RTF into a RichDocument. Tolerant of what other word processors write: unknown
// control words and {\*...} destinations are skipped, binary data jumped over and unbalanced
// groups survived. Fails only when the bytes do not start as RTF.
class RtfReader
{
public:
    static bool read(QByteArrayView rtf, RichDocument &document, QString *error = nullptr);
};

} // namespace kd
