/*
 * Turns a filled-in mail into its wire form in two stages. compose() checks the message, writes
 * headers and body as text and lists each attachment only by path, size and time of change, so the
 * result is a row of pieces in sending order. MailStream walks that row: read() copies out of a
 * buffer that fill() loads with the next text or the next encoded chunk of a file.
 * ComposedMail::size() works out the total beforehand, so its arithmetic must agree with
 * base64Lines() to the byte. The stream keeps only a reference to the composed mail, which must
 * outlive it.
 */
#include "platform/MailMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace kd {

namespace {

const QByteArray crlf = QByteArrayLiteral("\r\n");

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

bool isPrintableAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// 57 bytes make one line of 76 base64 characters: a file read in multiples of it is encoded
// piece by piece into exactly the lines of the whole.
constexpr qint64 lineBytes = 57;
// 58,368 bytes of file, which become 1024 full lines or 79,872 bytes with their CR LF.
constexpr qint64 chunkBytes = lineBytes * 1024;

// The size of base64Lines() of `bytes` bytes.
qint64 base64LinesSize(qint64 bytes)
{
    // Padding rounds up to whole groups: 58 bytes give 80 characters in 2 lines, so 84 bytes with
    // the line ends; 0 bytes give 0.
    const qint64 encoded = (bytes + 2) / 3 * 4;
    return encoded + (encoded + 75) / 76 * 2;
}

// Base64 in lines of 76 characters.
QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    // A short last line gets its CR LF too, so whatever is appended next starts on a line of its
    // own.
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + crlf;
    return out;
}

// A display name as a quoted string when it is plain ASCII, else as encoded words.
QByteArray displayName(const QString &name, int used)
{
    if (isPrintableAscii(name)) {
        QByteArray quoted = name.toLatin1();
        // Backslashes go first: the other way round, those put before the quotes would be doubled
        // again.
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + quoted + '"';
    }
    return MailComposer::encodeHeaderText(name, used);
}

QByteArray mailbox(const QString &name, const QString &address, int used)
{
    if (name.trimmed().isEmpty())
        return address.toLatin1();
    return displayName(name.trimmed(), used) + " <" + address.toLatin1() + '>';
}

// An attachment's file name for the headers: RFC 2231 for readers that know it, an encoded
// word in `name` for older ones.
QByteArray attachmentHeaders(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const QByteArray mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
    const QByteArray percent = fileName.toUtf8().toPercentEncoding(QByteArrayLiteral("!#$&+-.^_`|~"));
    QByteArray headers = "Content-Type: " + (mime.isEmpty() ? QByteArrayLiteral("application/octet-stream") : mime)
                         + ";" + crlf;
    if (isPrintableAscii(fileName) && !fileName.contains(u'"') && !fileName.contains(u'\\'))
        headers += " name=\"" + fileName.toLatin1() + "\"" + crlf;
    else
        headers += " name=\"" + MailComposer::encodeHeaderText(fileName, 7) + "\"" + crlf;
    headers += "Content-Transfer-Encoding: base64" + crlf;
    headers += "Content-Disposition: attachment;" + crlf + " filename*=UTF-8''" + percent + crlf;
    return headers;
}

QByteArray randomToken()
{
    // 12 bytes are the 3 quint32 that fillRange() counts, so both numbers must change together;
    // the token has 24 hex digits.
    QByteArray bytes(12, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 3);
    return bytes.toHex();
}

} // namespace

// Only ASCII gets through, so an accepted address loses nothing in toLatin1(). The domain needs a
// dot: "info@localhost" is refused.
bool MailComposer::isUsableAddress(const QString &address)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
    return address.size() <= 254 && plain.match(address).hasMatch();
}

QByteArray MailComposer::encodeHeaderText(const QString &text, int firstLineUsed)
{
    if (isPrintableAscii(text))
        return text.toLatin1();
    // Each encoded word holds whole characters and fits its line: "=?UTF-8?B?" and "?=" take 12
    // characters, every 3 bytes of UTF-8 take 4; continuation lines start with one blank.
    QByteArray out;
    QByteArray chunk;
    bool first = true;
    auto budget = [&] { return std::max(6, (76 - (first ? firstLineUsed : 1) - 12) / 4 * 3); };
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        // Readers drop the blank between neighbouring encoded words, so the fold adds nothing to
        // the text.
        if (!first)
            out += crlf + ' ';
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        first = false;
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text.at(i));
        // Both halves of a surrogate pair must be converted together: one alone has no UTF-8 form.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            character += text.at(++i);
        const QByteArray bytes = character.toUtf8();
        if (chunk.size() + bytes.size() > budget())
            flush();
        chunk += bytes;
    }
    flush();
    return out;
}

QString MailComposer::kiloBytes(qint64 bytes)
{
    return QLocale(QLocale::German).toString(bytes / 1000);
}

QString MailComposer::firstMissingAttachment(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            return path;
    }
    return {};
}

Expected<ComposedMail, MailError> MailComposer::compose(const MailMessage &m, const QDateTime &now)
{
    using C = MailError::Code;
    auto fail = [](C code, const QString &value = {}, qint64 bytes = 0) { return Unexpected<MailError>{{code, value, bytes}}; };
    if (hasLineBreak(m.subject) || hasLineBreak(m.senderName))
        return fail(C::LineBreak);
    if (!isUsableAddress(m.senderAddress))
        return fail(C::SenderAddress, m.senderAddress);
    if (!isUsableAddress(m.recipient))
        return fail(C::RecipientAddress, m.recipient);
    if (!m.copyRecipient.isEmpty() && !isUsableAddress(m.copyRecipient))
        return fail(C::CopyAddress, m.copyRecipient);
    if (const QString missing = firstMissingAttachment(m.attachments); !missing.isEmpty())
        return fail(C::AttachmentMissing, missing);

    // Counts the raw sizes, not the encoded ones, and a path listed twice counts twice. Exactly
    // the maximum still passes.
    qint64 attached = 0;
    for (const QString &path : m.attachments)
        attached += QFileInfo(path).size();
    if (attached > MaxAttachmentBytes)
        return fail(C::AttachmentsTooLarge, {}, attached);

    ComposedMail mail;
    mail.envelopeFrom = m.senderAddress.toLatin1();
    mail.envelopeTo << m.recipient.toLatin1();
    // The server delivers by the envelope, not by the Cc header, so the copy's address has to be
    // in both.
    if (!m.copyRecipient.isEmpty())
        mail.envelopeTo << m.copyRecipient.toLatin1();

    const QByteArray domain = m.senderAddress.section(u'@', 1).toLatin1();
    QByteArray b;
    b += "Date: " + now.toString(Qt::RFC2822Date).toLatin1() + crlf;
    // The 6 here and the 9 for the subject are the lengths of "From: " and "Subject: ", the part
    // of the first line already used.
    b += "From: " + mailbox(m.senderName, m.senderAddress, 6) + crlf;
    b += "To: " + m.recipient.toLatin1() + crlf;
    if (!m.copyRecipient.isEmpty())
        b += "Cc: " + m.copyRecipient.toLatin1() + crlf;
    b += "Subject: " + encodeHeaderText(m.subject, 9) + crlf;
    b += "Message-ID: <" + randomToken() + '@' + domain + '>' + crlf;
    if (m.readReceipt)
        b += "Disposition-Notification-To: " + m.senderAddress.toLatin1() + crlf;
    b += "MIME-Version: 1.0" + crlf;

    // Without attachments these two header lines complete the message's own header block; with
    // them they head the first part of the multipart.
    const QByteArray textPart = "Content-Type: text/plain; charset=UTF-8" + crlf
                                + "Content-Transfer-Encoding: base64" + crlf + crlf + base64Lines(m.body.toUtf8());
    if (m.attachments.isEmpty()) {
        mail.pieces.append({b + textPart, {}, 0, {}});
        return mail;
    }
    // The underscore is not in the base64 alphabet, so no encoded line can be mistaken for the
    // boundary.
    const QByteArray boundary = "=_kd_" + randomToken();
    b += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + crlf + crlf;
    b += "--" + boundary + crlf + textPart;
    for (const QString &path : m.attachments) {
        b += "--" + boundary + crlf + attachmentHeaders(path) + crlf;
        // The first text piece carries the message headers and the body as well, later ones just
        // their part's headers. Two attachments make five pieces: text, file, text, file, closing
        // boundary.
        mail.pieces.append({b, {}, 0, {}});
        const QFileInfo file(path);
        mail.pieces.append({{}, path, file.size(), file.lastModified()});
        b.clear();
    }
    mail.pieces.append({"--" + boundary + "--" + crlf, {}, 0, {}});
    return mail;
}

qint64 ComposedMail::size() const
{
    qint64 total = 0;
    // An empty path marks a text piece, the same test as in fill().
    for (const Piece &piece : pieces)
        total += piece.file.isEmpty() ? piece.text.size() : base64LinesSize(piece.fileSize);
    return total;
}

MailStream::MailStream(const ComposedMail &mail)
    : m_mail(mail)
{
}

MailStream::~MailStream() = default;

// Fills `buffer` across piece borders, so less than `max` comes only at the end. On -1 the bytes
// already copied in this call are neither reported nor counted in position().
qint64 MailStream::read(char *buffer, qint64 max)
{
    qint64 n = 0;
    while (n < max) {
        if (m_offset >= m_buffer.size()) {
            m_buffer.clear();
            m_offset = 0;
            if (!fill())
                return -1;
            if (m_buffer.isEmpty())
                break;
        }
        const qint64 take = std::min<qint64>(max - n, m_buffer.size() - m_offset);
        memcpy(buffer + n, m_buffer.constData() + m_offset, size_t(take));
        m_offset += take;
        n += take;
    }
    m_position += n;
    return n;
}

// Loads the next bytes into the empty m_buffer. True with the buffer still empty means the end,
// false means m_error is set.
bool MailStream::fill()
{
    while (m_piece < m_mail.pieces.size()) {
        const ComposedMail::Piece &piece = m_mail.pieces.at(m_piece);
        if (piece.file.isEmpty()) {
            m_buffer = piece.text;
            ++m_piece;
            // An empty buffer would look like the end of the mail to read().
            if (m_buffer.isEmpty())
                continue;
            return true;
        }
        auto changed = [&] {
            m_error = MailError{MailError::Code::AttachmentChanged, piece.file};
            return false;
        };
        // The file must still be the one composed: same size, same time of last change, still
        // at its place when it was read to the end (a file saved anew or removed meanwhile).
        const auto unchanged = [&piece] {
            const QFileInfo now(piece.file);
            return now.exists() && now.size() == piece.fileSize && now.lastModified() == piece.modified;
        };
        // An open m_file means this attachment is under way from an earlier call.
        if (!m_file) {
            m_file = std::make_unique<QFile>(piece.file);
            m_fileRead = 0;
            if (!m_file->open(QIODevice::ReadOnly) || m_file->size() != piece.fileSize || !unchanged())
                return changed();
        }
        // A file of 100,000 bytes comes as 58,368 and 41,632; then `want` is 0 and the closing
        // check runs. An empty file goes straight to that check.
        const qint64 want = std::min(chunkBytes, piece.fileSize - m_fileRead);
        if (want > 0) {
            const QByteArray chunk = m_file->read(want);
            // A short read would break both the line grid and the size announced for the mail.
            if (chunk.size() != want)
                return changed();
            m_fileRead += want;
            m_buffer = base64Lines(chunk);
            return true;
        }
        // The whole file was read: it must end where it ended when the mail was composed.
        if (!m_file->read(1).isEmpty() || !unchanged())
            return changed();
        // Reached only after the check passed, so the boundary behind a changed file is not handed
        // out.
        m_file.reset();
        ++m_piece;
    }
    return true;
}

} // namespace kd
