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

} // namespace RtfCharacters

} // namespace kd
