#pragma once

#include "record/Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QFile;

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

// Why a mail was not composed, or could not be read out while it was sent, as a code: the window
// that reports it chooses the words (mailErrorText in online/MailErrorText.h).
struct MailError
{
    enum class Code {
        LineBreak,           // a line break in the subject or the sender's name
        SenderAddress,       // no usable address: `value` is the address
        RecipientAddress,
        CopyAddress,
        AttachmentMissing,   // no readable file: `value` is its path
        AttachmentsTooLarge, // together `bytes`, more than MailComposer::MaxAttachmentBytes
        AttachmentChanged,   // while it was sent, `value` changed or could no longer be read
    };

    Code code = Code::LineBreak;
    QString value;
    qint64 bytes = 0;
};

// The message as it goes over the wire (RFC 5322 / MIME, CR LF line ends), with its envelope.
// It holds the text the composer wrote and only the names and sizes of the attachment files:
// their contents are read and encoded piece by piece while the message is sent (MailStream).
struct ComposedMail
{
    // Text as it stands, or a file sent base64 in lines of 76 characters.
    struct Piece
    {
        QByteArray text;
        QString file;
        qint64 fileSize = 0; // the file's size when the mail was composed
        QDateTime modified = {}; // and its time of last change then
    };

    QByteArray envelopeFrom;
    QList<QByteArray> envelopeTo;
    QList<Piece> pieces;

    // The exact number of bytes the message has on the wire.
    qint64 size() const;
};

// Reads a composed mail's bytes in order, a piece at a time: an attachment is read and encoded
// as far as the reader asks, so that a mail of any size needs only a small buffer.
class MailStream
{
public:
    explicit MailStream(const ComposedMail &mail);
    ~MailStream();
    MailStream(const MailStream &) = delete;
    MailStream &operator=(const MailStream &) = delete;

    // Up to `max` bytes into `buffer`; 0 at the end, -1 when an attachment cannot be read or is
    // no longer the file that was composed: error() says which.
    qint64 read(char *buffer, qint64 max);
    qint64 position() const { return m_position; }
    // Why read() gave -1.
    const std::optional<MailError> &error() const { return m_error; }

private:
    bool fill();

    const ComposedMail &m_mail;
    qsizetype m_piece = 0;
    std::unique_ptr<QFile> m_file;
    qint64 m_fileRead = 0;
    QByteArray m_buffer; // encoded bytes not yet handed out
    qsizetype m_offset = 0;
    qint64 m_position = 0;
    std::optional<MailError> m_error;
};

// Builds the wire form of a mail: UTF-8 headers as RFC 2047 encoded words, the body and every
// attachment base64 in a multipart/mixed message. Refuses (with the reason) a header value with a line break, an unusable address, an attachment that cannot be read and
// attachments of more than MaxAttachmentBytes together, so that nothing is sent in those cases.
namespace MailComposer {

// Attachments of a mail together, 50,000 kB: base64 makes some 68 MB of it on the wire,
// more than most mail servers take at all.
inline constexpr qint64 MaxAttachmentBytes = 50'000'000;

Expected<ComposedMail, MailError> compose(const MailMessage &message, const QDateTime &now);

// True for a plain address "local@domain" (no display name, no spaces, no brackets).
bool isUsableAddress(const QString &address);
// The header text of a display name or subject: as it stands when it is printable ASCII,
// else UTF-8 encoded words of at most 75 characters, folded onto continuation lines.
QByteArray encodeHeaderText(const QString &text, int firstLineUsed);
// A size in whole kB (1000 bytes, the fraction dropped) as the user reads it: "31.662".
QString kiloBytes(qint64 bytes);
// The first attachment path that is not a readable file, or an empty string.
QString firstMissingAttachment(const QStringList &paths);

} // namespace MailComposer

} // namespace kd
