#pragma once

#include <QString>
#include <QTextEdit>

namespace kd::OnlineBewerbungText {

// What the online application window's parts share to write their texts.
inline const QString crlf = QStringLiteral("\r\n");

inline QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// A text box's text with CRLF line ends, as the mail and the settings keep it, and back.
inline QString plainText(const QTextEdit *edit)
{
    return edit->toPlainText().replace(u'\n', crlf);
}

inline void setPlain(QTextEdit *edit, const QString &text)
{
    edit->setPlainText(QString(text).replace(crlf, QStringLiteral("\n")));
}

} // namespace kd::OnlineBewerbungText
