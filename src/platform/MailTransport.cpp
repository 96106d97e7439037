#include "platform/MailTransport.h"

#include <QRegularExpression>
#include <QThread>

#include <curl/curl.h>

#include <mutex>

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

struct Upload
{
    const QByteArray *bytes = nullptr;
    qsizetype offset = 0;
    bool started = false;
    const std::function<void()> *sendingStarted = nullptr;
};

size_t readChunk(char *buffer, size_t size, size_t count, void *user)
{
    auto *upload = static_cast<Upload *>(user);
    if (!upload->started) {
        upload->started = true;
        if (*upload->sendingStarted)
            (*upload->sendingStarted)();
    }
    const qsizetype left = upload->bytes->size() - upload->offset;
    const qsizetype n = std::min<qsizetype>(left, qsizetype(size * count));
    memcpy(buffer, upload->bytes->constData() + upload->offset, size_t(n));
    upload->offset += n;
    return size_t(n);
}

struct Progress
{
    const std::atomic_bool *cancelled = nullptr;
    const std::function<void(int)> *report = nullptr;
    int last = -1;
};

int onProgress(void *user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto *p = static_cast<Progress *>(user);
    if (p->cancelled->load())
        return 1;
    if (uploadTotal > 0 && *p->report) {
        const int percent = int(uploaded * 100 / uploadTotal);
        if (percent != p->last) {
            p->last = percent;
            (*p->report)(percent);
        }
    }
    return 0;
}

MailSendOutcome failure(MailSendOutcome::Result result, const QString &text)
{
    return {result, text};
}

MailSendOutcome unsafe(const QString &text)
{
    MailSendOutcome outcome{MailSendOutcome::Result::ConnectionFailed, text};
    outcome.unsafeServer = true;
    return outcome;
}

MailSendOutcome outcomeOf(CURLcode code, long response, const MailServer &server, bool cancelled)
{
    using R = MailSendOutcome::Result;
    if (code == CURLE_OK)
        return {R::Sent, {}};
    if (cancelled || code == CURLE_ABORTED_BY_CALLBACK)
        return failure(R::Cancelled, QStringLiteral("Der Versand wurde abgebrochen."));
    const QString where = QStringLiteral("%1 (Port %2)").arg(server.host).arg(server.port);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return failure(R::ConnectionFailed, QStringLiteral("Der Mailserver \"%1\" wurde nicht gefunden.").arg(server.host));
    case CURLE_COULDNT_CONNECT:
        return failure(R::ConnectionFailed, QStringLiteral("Keine Verbindung zum Mailserver %1.").arg(where));
    case CURLE_USE_SSL_FAILED:
        return unsafe(QStringLiteral("Der Mailserver %1 bietet keine verschlüsselte Verbindung (STARTTLS) an.\r\n"
                                     "Ohne Verschlüsselung wird die Nachricht nicht verschickt.")
                          .arg(where));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return unsafe(QStringLiteral("Die sichere Verbindung zum Mailserver %1 kam nicht zustande:\r\n"
                                     "Sein Zertifikat ist ungültig oder nicht vertrauenswürdig.")
                          .arg(where));
    case CURLE_OPERATION_TIMEDOUT:
        if (response == 0)
            return failure(R::ConnectionFailed,
                           QStringLiteral("Der Mailserver %1 antwortet nicht (Zeitüberschreitung).").arg(where));
        return failure(R::SendFailed, QStringLiteral("Zeitüberschreitung beim Versand an den Mailserver %1.").arg(where));
    case CURLE_LOGIN_DENIED:
        return {R::SendFailed,
                QStringLiteral("Der Mailserver hat die Anmeldung abgelehnt.\r\nBitte Benutzername und Passwort überprüfen."),
                true};
    default:
        break;
    }
    if (response == 0)
        return failure(R::ConnectionFailed,
                       QStringLiteral("Der Mailserver %1 hat die Verbindung ohne Antwort beendet.").arg(where));
    if (response >= 400)
        return failure(R::SendFailed, QStringLiteral("Der Mailserver hat die Nachricht abgelehnt (Antwort %1).")
                                          .arg(response));
    return failure(R::SendFailed, QStringLiteral("Die Verbindung zum Mailserver wurde unterbrochen."));
}

} // namespace

MailTransport::MailTransport(MailTransportOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    initialiseCurlOnce();
}

MailTransport::~MailTransport()
{
    if (m_thread) {
        m_cancelled->store(true);
        // The progress callback sees the flag within a second; the time-outs bound it anyway.
        m_thread->wait();
        delete m_thread;
    }
}

void MailTransport::cancel()
{
    if (m_cancelled)
        m_cancelled->store(true);
}

bool MailTransport::send(const MailServer &server, const ComposedMail &mail)
{
    if (m_thread)
        return false;
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    auto outcome = std::make_shared<MailSendOutcome>();
    const MailTransportOptions options = m_options;
    const std::shared_ptr<std::atomic_bool> cancelled = m_cancelled;
    // The worker posts to this object only; the destructor joins the worker first.
    MailTransport *self = this;
    m_thread = QThread::create([=] {
        *outcome = sendBlocking(
            server, mail, options, *cancelled,
            [self, cancelled](int percent) {
                if (!cancelled->load())
                    QMetaObject::invokeMethod(self, [self, percent] { Q_EMIT self->progress(percent); },
                                              Qt::QueuedConnection);
            },
            [self, cancelled] {
                if (!cancelled->load())
                    QMetaObject::invokeMethod(self, [self] { Q_EMIT self->sendingStarted(); }, Qt::QueuedConnection);
            });
    });
    connect(m_thread, &QThread::finished, this, [this, outcome] {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        Q_EMIT finished(*outcome);
    });
    m_thread->start();
    return true;
}

MailSendOutcome MailTransport::sendBlocking(const MailServer &server, const ComposedMail &mail,
                                            const MailTransportOptions &options, const std::atomic_bool &cancelled,
                                            const std::function<void(int)> &progress,
                                            const std::function<void()> &sendingStarted)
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

    Upload upload{&mail.bytes, 0, false, &sendingStarted};
    Progress state{&cancelled, &progress, -1};
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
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
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(mail.bytes.size()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(options.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(options.totalTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(options.stallTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(curl);
    long response = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return outcomeOf(code, response, server, cancelled.load());
}

} // namespace kd
