// The attempt with libcurl. Built into the mail module the program loads with its first mail
// (MailModule), never into the program: MailTransportRun.cpp is the program's side.
#include "platform/ModuleBuild.h"
#include "platform/MailModule.h"
#include "platform/MailTransport.h"

#include <QRegularExpression>

#include <curl/curl.h>

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>

namespace kd {

namespace {

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isUsableHost(const QString &host)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    return !host.isEmpty() && host.size() <= 253 && name.match(host).hasMatch();
}

// What the server said and was asked, as far as the outcome needs it. Commands are kept by
// their verb and address only: what a login sends is never kept.
struct Conversation
{
    qint64 sizeLimit = 0;   // the SIZE the server announced; 0 none
    QByteArray command;     // the last command: "MAIL", "RCPT", "DATA", "AUTH", "END" (after the data)
    QByteArray address;     // the address of the last MAIL or RCPT
    QStringList reply;      // the lines of the reply being read
    QString refusal;        // the last reply of 400 or more, its lines joined
    QByteArray refusedCommand;
    QByteArray refusedAddress;
};

// The server's text for the user: printable, one line, not endless.
QString serverText(const QStringList &lines)
{
    QString text = lines.join(u' ').simplified();
    for (QChar &c : text)
        if (!c.isPrint())
            c = u'?';
    return text.size() > 300 ? text.left(300) + QStringLiteral(" …") : text;
}

void heardLine(Conversation &talk, const QByteArray &raw)
{
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.size() < 3)
        return;
    static const QRegularExpression sizeLine(QStringLiteral("^250[- ]SIZE(?:\\s+(\\d+))?\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch size = sizeLine.match(line); size.hasMatch())
        talk.sizeLimit = size.captured(1).toLongLong();
    talk.reply << line;
    if (line.size() > 3 && line.at(3) == u'-')
        return; // more lines of this reply follow
    const int code = line.left(3).toInt();
    if (code >= 400) {
        talk.refusal = serverText(talk.reply);
        talk.refusedCommand = talk.command;
        talk.refusedAddress = talk.address;
    } else if (code == 354) {
        talk.command = "END"; // what the server answers next is the answer to the whole mail
    }
    talk.reply.clear();
}

void saidLine(Conversation &talk, const QByteArray &line)
{
    const QByteArray upper = line.trimmed().toUpper();
    for (const char *verb : {"MAIL", "RCPT", "DATA", "AUTH", "EHLO", "HELO", "STARTTLS", "QUIT"}) {
        if (upper.startsWith(verb)) {
            talk.command = verb;
            const qsizetype open = line.indexOf('<');
            const qsizetype close = line.indexOf('>', open);
            talk.address = open >= 0 && close > open && (talk.command == "MAIL" || talk.command == "RCPT")
                               ? line.mid(open + 1, close - open - 1)
                               : QByteArray();
            return;
        }
    }
}

int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    auto *talk = static_cast<Conversation *>(user);
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    const QByteArray text(data, qsizetype(size));
    for (const QByteArray &line : text.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        if (type == CURLINFO_HEADER_IN)
            heardLine(*talk, line);
        else
            saidLine(*talk, line);
    }
    return 0;
}

struct Upload
{
    MailStream stream;
    qint64 total = 0;
    const Conversation *talk = nullptr;
    MailLine *line = nullptr;
    const std::function<void()> *sendingStarted = nullptr;
    bool started = false;
    bool tooLarge = false;
    bool readToTheEnd = false;
    // The connection's acknowledged bytes when the message began: the commands before it.
    std::optional<qint64> wireBefore;
    // The message's bytes the server acknowledged so far.
    qint64 acknowledged = 0;

    // The whole message is with the server: only its answer is missing.
    bool withTheServer() const { return readToTheEnd && acknowledged >= total; }
};

// The message's bytes the server acknowledged, of the `handedOver` curl wrote to the connection
// (which the socket's buffers may still hold): what the connection acknowledged beyond the
// commands before the message. Where the system does not tell, what was handed over counts.
void measure(Upload &upload, qint64 handedOver)
{
    qint64 acknowledged = handedOver;
    if (upload.wireBefore) {
        if (const std::optional<qint64> wire = upload.line->bytesAcknowledged())
            acknowledged = std::clamp(*wire - *upload.wireBefore, qint64(0), handedOver);
    }
    upload.acknowledged = std::max(upload.acknowledged, acknowledged);
}

size_t readChunk(char *buffer, size_t size, size_t count, void *user)
{
    auto *upload = static_cast<Upload *>(user);
    if (!upload->started) {
        upload->started = true;
        // A server that announced a smaller size than the mail's is not sent a byte of it.
        if (upload->talk->sizeLimit > 0 && upload->total > upload->talk->sizeLimit) {
            upload->tooLarge = true;
            return CURL_READFUNC_ABORT;
        }
        // The server answered DATA: everything before the message is acknowledged by now.
        upload->wireBefore = upload->line->bytesAcknowledged();
        if (*upload->sendingStarted)
            (*upload->sendingStarted)();
    }
    const qint64 n = upload->stream.read(buffer, qint64(size * count));
    // Curl knows the size and stops asking at its end: the last piece may come without an empty read.
    if ((n == 0 || upload->stream.position() >= upload->total) && !upload->readToTheEnd) {
        upload->readToTheEnd = true;
        upload->line->messageHandedOver();
    }
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

struct ProgressState
{
    const std::atomic_bool *cancelled = nullptr;
    MailLine *line = nullptr;
    const MailTransport::Progress *report = nullptr;
    Upload *upload = nullptr;
    qint64 last = -1;
    std::chrono::steady_clock::time_point lastTime;
    // The answer after the message's end is awaited as long as any command's, counted from the
    // moment the server had the whole message: curl's own limit starts later.
    std::chrono::seconds answerLimit{120};
    std::optional<std::chrono::steady_clock::time_point> dataOut;
    bool answerTimedOut = false;
};

// Called as bytes move, and about once a second while curl waits for the server.
int onProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto *p = static_cast<ProgressState *>(user);
    // A cancel through the flag alone resets the connection too, before curl closes it the
    // ordinary way, which would send what is queued.
    if (p->cancelled->load())
        p->line->cancel();
    if (p->line->isCancelled())
        return 1;
    measure(*p->upload, qint64(uploaded));
    if (p->upload->withTheServer()) {
        const auto now = std::chrono::steady_clock::now();
        if (!p->dataOut)
            p->dataOut = now;
        else if (now - *p->dataOut >= p->answerLimit) {
            p->answerTimedOut = true;
            return 1;
        }
    }
    const qint64 acknowledged = p->upload->acknowledged;
    const qint64 total = p->upload->total;
    if (!*p->report || acknowledged == p->last)
        return 0;
    // Told whenever the server took more, but not more often than a few times a second.
    const auto now = std::chrono::steady_clock::now();
    if (acknowledged < total && p->last >= 0 && now - p->lastTime < std::chrono::milliseconds(200))
        return 0;
    p->last = acknowledged;
    p->lastTime = now;
    (*p->report)(acknowledged, total);
    return 0;
}

curl_socket_t openSocket(void *user, curlsocktype, struct curl_sockaddr *address)
{
    const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
    if (socket != CURL_SOCKET_BAD && !static_cast<MailLine *>(user)->opened(socket)) {
        ::close(socket);
        return CURL_SOCKET_BAD;
    }
    return socket;
}

int closeSocket(void *user, curl_socket_t socket)
{
    static_cast<MailLine *>(user)->closing(socket);
    return 0;
}

MailSendOutcome failure(MailSendOutcome::Result result, const QString &text,
                        MailSendOutcome::Cause cause = MailSendOutcome::Cause::Unknown)
{
    return {result, text, cause};
}

// The server's words after the program's own.
QString withServerText(const QString &text, const Conversation &talk)
{
    return talk.refusal.isEmpty() ? text : text + QStringLiteral("\r\nAntwort des Servers: ") + talk.refusal;
}

MailSendOutcome tooLarge(qint64 size, const Conversation &talk)
{
    const QString text =
        talk.sizeLimit > 0
            ? QStringLiteral("Die Nachricht ist für den Mailserver zu groß: Sie hat %1 kB, der Server nimmt höchstens "
                             "%2 kB an.")
                  .arg(MailComposer::kiloBytes(size), MailComposer::kiloBytes(talk.sizeLimit))
            : QStringLiteral("Die Nachricht ist für den Mailserver zu groß (%1 kB).").arg(MailComposer::kiloBytes(size));
    return failure(MailSendOutcome::Result::SendFailed,
                   withServerText(text + QStringLiteral("\r\nBitte packen Sie große Anlagen (ZIP) oder lassen Sie Anlagen weg."),
                                  talk),
                   MailSendOutcome::Cause::Size);
}

// The answer of 400 or more the server gave, in German where its code says what it means.
MailSendOutcome refusedBy(long response, qint64 size, const Conversation &talk)
{
    using R = MailSendOutcome::Result;
    using C = MailSendOutcome::Cause;
    const bool sizeCode = response == 552 || response == 523 || talk.refusal.contains(QStringLiteral("5.3.4"));
    if (sizeCode && talk.refusedCommand != "RCPT")
        return tooLarge(size, talk);
    const QString address = QString::fromUtf8(talk.refusedAddress);
    if (response >= 500 && talk.refusedCommand == "RCPT")
        return failure(R::SendFailed,
                       withServerText(QStringLiteral("Der Mailserver hat die Empfängeradresse %1 abgelehnt.").arg(address), talk),
                       C::Address);
    if (response == 530 || response == 535 || response == 534)
        return failure(R::SendFailed,
                       withServerText(QStringLiteral("Der Mailserver hat die Anmeldung abgelehnt.\r\n"
                                                     "Bitte Benutzername und Passwort überprüfen."),
                                      talk),
                       C::Login);
    if (response >= 500 && talk.refusedCommand == "MAIL")
        return failure(R::SendFailed,
                       withServerText(QStringLiteral("Der Mailserver hat die Absenderadresse %1 abgelehnt.").arg(address), talk),
                       C::Address);
    QString text = QStringLiteral("Der Mailserver hat die Nachricht abgelehnt (Antwort %1).").arg(response);
    if (response < 500)
        text += QStringLiteral(" Der Grund ist vorübergehend: Bitte später nochmals versuchen.");
    return failure(R::SendFailed, withServerText(text, talk));
}

MailSendOutcome outcomeOf(CURLcode code, long response, const MailServer &server, bool cancelled,
                          bool endMayHaveLeft, const Upload &upload, const Conversation &talk, const MailTransportOptions &options)
{
    using R = MailSendOutcome::Result;
    using C = MailSendOutcome::Cause;
    if (code == CURLE_OK)
        return {R::Sent, {}};
    if (upload.tooLarge)
        return tooLarge(upload.total, talk);
    if (const std::optional<MailError> &failed = upload.stream.error()) {
        MailSendOutcome outcome = failure(R::SendFailed, {}, C::Attachment);
        outcome.attachmentError = failed;
        return outcome;
    }
    const QString where = QStringLiteral("%1 (Port %2)").arg(server.host).arg(server.port);
    if (cancelled || code == CURLE_ABORTED_BY_CALLBACK) {
        // Ended on the user's word, but the server may have the whole mail already.
        if (endMayHaveLeft || upload.withTheServer())
            return failure(R::Cancelled,
                           QStringLiteral("Der Versand wurde abgebrochen, nachdem die Nachricht vollständig an den "
                                          "Mailserver %1 übertragen war (%2 kB).")
                               .arg(where, MailComposer::kiloBytes(upload.total)),
                           C::Unconfirmed);
        return failure(R::Cancelled, QStringLiteral("Der Versand wurde abgebrochen."));
    }
    // The server took the whole message and then neither accepted nor refused it: it may have
    // stored it all the same. A refusal of the message after its end is an answer.
    const bool answered = response >= 400 && talk.refusedCommand == "END";
    if (upload.withTheServer() && !answered)
        return failure(R::SendFailed,
                       QStringLiteral("Die Nachricht wurde vollständig an den Mailserver %1 übertragen (%2 kB), aber der "
                                      "Server hat den Empfang nicht bestätigt: %3")
                           .arg(where, MailComposer::kiloBytes(upload.total),
                                code == CURLE_OPERATION_TIMEDOUT
                                    ? QStringLiteral("Er hat nicht mehr geantwortet.")
                                    : QStringLiteral("Die Verbindung brach vor seiner Antwort ab.")),
                       C::Unconfirmed);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return failure(R::ConnectionFailed, QStringLiteral("Der Mailserver \"%1\" wurde nicht gefunden.").arg(server.host));
    case CURLE_COULDNT_CONNECT:
        return failure(R::ConnectionFailed, QStringLiteral("Keine Verbindung zum Mailserver %1.").arg(where));
    case CURLE_USE_SSL_FAILED:
        return failure(R::ConnectionFailed,
                       QStringLiteral("Der Mailserver %1 bietet keine verschlüsselte Verbindung (STARTTLS) an.\r\n"
                                      "Ohne Verschlüsselung wird die Nachricht nicht verschickt.")
                           .arg(where),
                       C::Unsafe);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return failure(R::ConnectionFailed,
                       QStringLiteral("Die sichere Verbindung zum Mailserver %1 kam nicht zustande:\r\n"
                                      "Sein Zertifikat ist ungültig oder nicht vertrauenswürdig.")
                           .arg(where),
                       C::Unsafe);
    case CURLE_OPERATION_TIMEDOUT:
        if (response == 0)
            return failure(R::ConnectionFailed,
                           QStringLiteral("Der Mailserver %1 antwortet nicht (Zeitüberschreitung).").arg(where));
        if (upload.started)
            return failure(R::SendFailed,
                           QStringLiteral("Die Übertragung an den Mailserver %1 ist ins Stocken geraten: %2 Sekunden "
                                          "lang kamen keine Daten mehr durch (%3 von %4 kB übertragen).")
                               .arg(where)
                               .arg(options.stallTimeoutSeconds)
                               .arg(MailComposer::kiloBytes(upload.acknowledged), MailComposer::kiloBytes(upload.total)),
                           C::Stalled);
        return failure(R::SendFailed, QStringLiteral("Zeitüberschreitung: Der Mailserver %1 antwortet nicht mehr.").arg(where),
                       C::Stalled);
    case CURLE_LOGIN_DENIED:
        return failure(R::SendFailed,
                       withServerText(QStringLiteral("Der Mailserver hat die Anmeldung abgelehnt.\r\n"
                                                     "Bitte Benutzername und Passwort überprüfen."),
                                      talk),
                       C::Login);
    default:
        break;
    }
    if (response >= 400)
        return refusedBy(response, upload.total, talk);
    if (response == 0)
        return failure(R::ConnectionFailed,
                       QStringLiteral("Der Mailserver %1 hat die Verbindung ohne Antwort beendet.").arg(where));
    // The line or the server went away: nothing the user typed is at fault.
    if (upload.started)
        return failure(R::SendFailed,
                       QStringLiteral("Die Verbindung zum Mailserver %1 wurde während der Übertragung unterbrochen "
                                      "(%2 von %3 kB übertragen).")
                           .arg(where, MailComposer::kiloBytes(upload.acknowledged),
                                MailComposer::kiloBytes(upload.total)),
                       C::Interrupted);
    return failure(R::SendFailed, QStringLiteral("Die Verbindung zum Mailserver %1 wurde unterbrochen.").arg(where),
                   C::Interrupted);
}

} // namespace

// What MailTransport::sendBlocking does, reached through the module's entry.
MailSendOutcome sendOverSmtp(const MailServer &server, const ComposedMail &mail, const MailTransportOptions &options,
                             const std::atomic_bool &cancelled, const MailTransport::Progress &progress,
                             const std::function<void()> &sendingStarted, MailLine *line)
{
    using R = MailSendOutcome::Result;
    initialiseCurlOnce();
    if (!isUsableHost(server.host))
        return failure(R::ConnectionFailed, QStringLiteral("\"%1\" ist kein gültiger Name eines Mailservers.").arg(server.host));
    if (server.port <= 0 || server.port > 65535)
        return failure(R::ConnectionFailed, QStringLiteral("Ungültiger Port %1 für den Mailserver.").arg(server.port));

    CURL *curl = curl_easy_init();
    if (!curl)
        return failure(R::ConnectionFailed, QStringLiteral("Der Mailversand konnte nicht gestartet werden."));
    const bool implicitTls = server.port == 465;
    const QByteArray url = (implicitTls ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://"))
                           + server.host.toLatin1() + ':'
                           + QByteArray::number(options.portRedirects.value(server.port, server.port));
    const QByteArray from = QByteArray('<' + mail.envelopeFrom + '>');
    const QByteArray user = server.user.toUtf8();
    const QByteArray password = server.password.toUtf8();
    const QByteArray caFile = options.caFile.toLocal8Bit();
    curl_slist *recipients = nullptr;
    for (const QByteArray &to : mail.envelopeTo)
        recipients = curl_slist_append(recipients, QByteArray('<' + to + '>').constData());

    MailLine ownLine;
    if (!line)
        line = &ownLine;
    Conversation talk;
    Upload upload{MailStream(mail), mail.size(), &talk, line, &sendingStarted, false, false, false, std::nullopt, 0};
    ProgressState state{&cancelled, line, &progress, &upload, -1, {}, std::chrono::seconds(options.responseTimeoutSeconds), {}, false};
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, openSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, line);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, closeSocket);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, line);
    // Encryption is required, never merely tried: without STARTTLS the attempt ends unsent.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readChunk);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // Known before the upload: a server that announces SIZE is told it with MAIL FROM.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.total));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(options.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(options.responseTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(options.stallTimeoutSeconds));
    // The progress callback also runs about once a second while curl waits for an answer: it
    // sees a cancel there too.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    // The conversation is followed for the server's own words and its size limit.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &talk);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    CURLcode code = curl_easy_perform(curl);
    if (state.answerTimedOut && code == CURLE_ABORTED_BY_CALLBACK)
        code = CURLE_OPERATION_TIMEDOUT;
    // What the server took by the end, the moment the connection closed included.
    if (upload.started)
        measure(upload, upload.stream.position());
    long response = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK && progress)
        progress(upload.total, upload.total);
    return outcomeOf(code, response, server, cancelled.load() || line->isCancelled(), line->endMayHaveLeft(), upload, talk,
                     options);
}

} // namespace kd

// The module's one export: the program finds the attempt through it (ProgramModule::load).
extern "C" Q_DECL_EXPORT const kd::MailModule::Entry *kd_mail_module_entry()
{
    static const kd::MailModule::Entry entry{kd::ModuleBuild, &kd::sendOverSmtp};
    return &entry;
}
