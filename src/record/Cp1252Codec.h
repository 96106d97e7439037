#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace kd {

// Windows-1252, the code page of every file the program reads and writes as text.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// C1 control characters of the same value, so that any byte sequence survives decode → encode.
namespace Cp1252Codec {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

// True when every character of the text has a byte of its own in Windows-1252.
bool canEncode(QStringView text);
// The text as it reads back after encode → decode: characters without a byte become '?'.
QString representable(QStringView text);

// The byte for one character, or -1 when the code page lacks it.
int byteFor(char16_t ch);

// True when the bytes hold characters beyond ASCII and all of them are well-formed UTF-8:
// a file another program wrote in UTF-8, whose umlauts read as Windows-1252 show as two
// characters each. (Windows-1252 text with umlauts is almost never well-formed UTF-8.)
bool looksLikeUtf8(QByteArrayView bytes);

} // namespace Cp1252Codec

} // namespace kd
