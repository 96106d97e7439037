#pragma once

#include <QString>

namespace kd::OnlineBewerbungText {

// What the online application window's parts share to write their texts.
inline const QString crlf = QStringLiteral("\r\n");

inline QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace kd::OnlineBewerbungText
