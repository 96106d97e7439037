#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

// One mail as a sending window fills it in. Texts are the program's own (Unicode); the body's
// lines are separated by CR LF.
struct MailMessage
{
    QString senderAddress;
    QString senderName;
    QString recipient;
    QString copyRecipient; // empty: none
    QString subject;
    QString body;
    bool readReceipt = false;   // asks the recipient for a read receipt
    QStringList attachments;    // file paths, attached in this order
};

// The message as it goes over the wire, with its envelope.
struct ComposedMail
{
    QByteArray envelopeFrom;
    QList<QByteArray> envelopeTo;
    QByteArray bytes; // RFC 5322 / MIME, CR LF line ends
};

// Builds the wire form of a mail: UTF-8 headers as RFC 2047 encoded words, the body and every
// attachment base64 in a multipart/mixed message. Refuses (nullopt plus a German error text) a
// header value with a line break, an unusable address and an attachment that cannot be read, so
// that nothing is sent in those cases.
class MailComposer
{
public:
    static std::optional<ComposedMail> compose(const MailMessage &message, const QDateTime &now, QString *error);

    // True for a plain address "local@domain" (no display name, no spaces, no brackets).
    static bool isUsableAddress(const QString &address);
    // The header text of a display name or subject: as it stands when it is printable ASCII,
    // else UTF-8 encoded words of at most 75 characters, folded onto continuation lines.
    static QByteArray encodeHeaderText(const QString &text, int firstLineUsed);
    // The first attachment path that is not a readable file, or an empty string.
    static QString firstMissingAttachment(const QStringList &paths);
};

} // namespace kd
