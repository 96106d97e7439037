#pragma once

#include <QByteArrayView>
#include <QString>

namespace kd {

// The characters of an RTF file, control words and all, with RTF's escapes of the characters
// beyond ASCII read back: "\'xx" (a byte of the ANSI code page) and "\uN" with its fallback, as
// this program, word processors and older texts write them. Raw bytes are read in the ANSI code
// page. What searches a text's raw content for words reads it so.
namespace RtfCharacters {

QString decode(QByteArrayView content);
// A piece of it: from `from` on, up to `from + size` or the first place behind it where no
// escape is cut; `*stopped` tells where the piece ends, where the next starts.
QString decode(QByteArrayView content, qsizetype from, qsizetype size, qsizetype *stopped);

} // namespace RtfCharacters

} // namespace kd
