#include "record/RtfCharacters.h"

#include "record/Cp1252Codec.h"

#include <algorithm>

namespace kd::RtfCharacters {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads "\'xx" at `at` into *byte.
bool hexEscape(QByteArrayView content, qsizetype at, int *byte)
{
    if (at + 3 >= content.size() || content[at] != '\\' || content[at + 1] != '\'')
        return false;
    const int high = hexDigit(content[at + 2]);
    const int low = hexDigit(content[at + 3]);
    if (high < 0 || low < 0)
        return false;
    *byte = high * 16 + low;
    return true;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QString decode(QByteArrayView content)
{
    return decode(content, 0, content.size(), nullptr);
}

QString decode(QByteArrayView content, qsizetype from, qsizetype size, qsizetype *stopped)
{
    QByteArray bytes; // read in the code page at once
    bytes.reserve(std::min(size, content.size() - from) + 16);
    QString text;
    text.reserve(bytes.capacity());
    const qsizetype n = content.size();
    const qsizetype limit = from + size;
    qsizetype i = from;
    // Each step reads a character or an escape whole, with its fallback.
    while (i < n && i < limit) {
        const char c = content[i];
        int byte = 0;
        if (c == '\\' && i + 1 < n && content[i + 1] == '\\') {
            bytes += "\\\\";
            i += 2;
        } else if (hexEscape(content, i, &byte)) {
            bytes += char(byte);
            i += 4;
        } else if (c == '\\' && i + 2 < n && content[i + 1] == 'u' && (content[i + 2] == '-' || isDigit(content[i + 2]))) {
            qsizetype end = i + 3;
            while (end < n && end - i < 9 && isDigit(content[end]))
                ++end;
            const int value = QByteArrayView(content.data() + i + 2, end - i - 2).toInt();
            i = end < n && content[end] == ' ' ? end + 1 : end;
            text += Cp1252Codec::decode(bytes);
            bytes.clear();
            text += QChar(char16_t(value < 0 ? value + 65536 : value));
            // the fallback for readers without Unicode: one character or escape
            if (hexEscape(content, i, &byte))
                i += 4;
            else if (i < n && content[i] != '\\' && content[i] != '{' && content[i] != '}')
                ++i;
        } else {
            bytes += c;
            ++i;
        }
    }
    text += Cp1252Codec::decode(bytes);
    if (stopped)
        *stopped = i;
    return text;
}

} // namespace kd::RtfCharacters
