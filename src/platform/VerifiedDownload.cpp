#include "platform/VerifiedDownload.h"

#include "platform/MailMessage.h"
#include "platform/NetworkModule.h"
#include "platform/SignatureCheck.h"
#include "platform/SignatureModule.h"
#include "record/FileErrorText.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace kd {

namespace {

constexpr qint64 maxSignatureBytes = 4096;

// Why the network failed, in German for the user's messages.
QString networkErrorText(HttpError error)
{
    switch (error) {
    case HttpError::ConnectionRefused:
        return QStringLiteral("der Server lehnt die Verbindung ab");
    case HttpError::HostNotFound:
        return QStringLiteral("der Server wurde nicht gefunden");
    case HttpError::TimedOut:
        return QStringLiteral("Zeitüberschreitung");
    case HttpError::RemoteClosed:
        return QStringLiteral("der Server hat die Verbindung beendet");
    case HttpError::Untrusted:
        return QStringLiteral("der Server ist nicht vertrauenswürdig (sein Zertifikat wurde abgelehnt)");
    case HttpError::NoConnection:
        return QStringLiteral("keine Verbindung zum Internet");
    case HttpError::Proxy:
        return QStringLiteral("der Proxy-Server ist nicht erreichbar");
    case HttpError::None:
    case HttpError::Other:
        break;
    }
    return QStringLiteral("Netzwerkfehler");
}

bool isSuccess(const HttpReply &reply)
{
    return reply.error() == HttpError::None && reply.status() >= 200 && reply.status() <= 299;
}

// Why a reply did not succeed: the server's status where it answered, else the network's reason.
QString failureText(const HttpReply &reply)
{
    if (reply.error() != HttpError::None && reply.status() <= 0)
        return networkErrorText(reply.error());
    return QStringLiteral("der Server antwortet mit dem Status %1").arg(reply.status());
}

// The reason a refused signature gives, as the download's callers embed it.
QString signatureErrorText(const SignatureError &error)
{
    switch (error.code) {
    case SignatureError::Code::Unavailable:
        if (!error.path.isEmpty())
            return QStringLiteral("die Signaturprüfung ist nicht verfügbar (der Programmteil „%1“ kann nicht geladen "
                                  "werden; bitte installieren Sie das Programm neu)")
                .arg(error.path);
        return QStringLiteral("die Signaturprüfung ist nicht verfügbar");
    case SignatureError::Code::NoKey:
        return QStringLiteral("es ist kein gültiger Download-Schlüssel eingerichtet");
    case SignatureError::Code::Damaged:
        return QStringLiteral("die Signatur ist beschädigt");
    case SignatureError::Code::Unreadable:
        return fileErrorText(error.fileError);
    case SignatureError::Code::Mismatch:
        break;
    }
    return QStringLiteral("die Signatur passt nicht zur Datei");
}

} // namespace

VerifiedDownload::VerifiedDownload(const QString &publicKey, QObject *parent)
    : VerifiedDownload(publicKey, Options{}, parent)
{
}

VerifiedDownload::VerifiedDownload(const QString &publicKey, const Options &options, QObject *parent)
    : QObject(parent)
    , m_publicKey(publicKey)
    , m_options(options)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] { abortWith(QStringLiteral("Zeitüberschreitung")); });
    connect(&m_stallCheck, &QTimer::timeout, this, &VerifiedDownload::checkStall);
}

VerifiedDownload::~VerifiedDownload()
{
    if (m_running) {
        m_reply.reset();
        m_part.close();
        m_part.remove();
    }
}

QUrl VerifiedDownload::defaultSignatureUrl(const QUrl &url)
{
    QUrl signature = url;
    signature.setPath(url.path() + u".sig");
    return signature;
}

bool VerifiedDownload::isAllowedUrl(const QUrl &url) const
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    if (scheme == u"http" && m_options.allowLoopbackHttp) {
        // QUrl keeps an IP address in its one canonical form ("127.1" as "127.0.0.1").
        const QString host = url.host();
        return host == u"127.0.0.1" || host == u"::1";
    }
    return false;
}

std::unique_ptr<HttpReply> VerifiedDownload::get(const QUrl &url, HttpReply::Events events)
{
    events.redirected = [this](const QUrl &target) {
        if (isAllowedUrl(target))
            m_reply->followRedirect();
        else {
            m_refusal = Refusal::Redirect;
            abortWith(QStringLiteral("Umleitung zu einer nicht erlaubten Adresse"));
        }
    };
    return m_client->get({url, true}, std::move(events));
}

bool VerifiedDownload::start(const QUrl &url, const QString &targetPath, const QUrl &signatureUrl)
{
    if (m_running)
        return false;
    m_running = true;
    m_error.clear();
    m_refusal = Refusal::None;
    m_url = url;
    m_target = targetPath;
    m_signature.clear();
    m_received = 0;
    if (m_timeLimitMs > 0)
        m_limit.start(m_timeLimitMs);
    m_moved = 0;
    m_samples = {{0, 0}};
    m_clock.start();
    m_stallCheck.start(std::max(10, m_options.stallTimeoutMs / 5));

    // An older file of the same name is gone whatever the outcome, so a failed download can
    // never leave a file that looks like its result.
    QFile::remove(m_target);
    m_part.setFileName(m_target + u".part");
    m_part.remove();

    const QUrl signature = signatureUrl.isEmpty() ? defaultSignatureUrl(url) : signatureUrl;
    if (targetPath.isEmpty() || !isAllowedUrl(url) || !isAllowedUrl(signature)) {
        m_refusal = Refusal::Address;
        const QString error = url.scheme().compare(u"https", Qt::CaseInsensitive) != 0
                                  ? QStringLiteral("die Adresse beginnt nicht mit https://")
                                  : QStringLiteral("die Adresse ist nicht erlaubt");
        QMetaObject::invokeMethod(this, [this, error] { finish(false, error); }, Qt::QueuedConnection);
        return true;
    }
    // A file that could not be checked is not fetched at all: the check's module first, then the
    // network's, each loaded beside the window's thread.
    m_waiting = std::make_unique<QObject>();
    if (!ProgramModule::loadFirst<SignatureModule::Entry>(m_waiting.get(), [this, signature] { withSignatureCheck(signature); },
                                                          m_options.signatureModuleFile))
        withSignatureCheck(signature);
    return true;
}

void VerifiedDownload::withSignatureCheck(const QUrl &signature)
{
    m_waiting.reset();
    if (const auto signatureModule = ProgramModule::load<SignatureModule::Entry>(m_options.signatureModuleFile); !signatureModule) {
        m_refusal = Refusal::MissingPart;
        const QString error = ProgramModule::unavailableText(QStringLiteral("Die Signaturprüfung"), signatureModule.error());
        QMetaObject::invokeMethod(this, [this, error] { finish(false, error); }, Qt::QueuedConnection);
        return;
    }
    if (!m_client) {
        m_waiting = std::make_unique<QObject>();
        if (NetworkModule::loadFirst(m_waiting.get(), [this, signature] { fetchSignature(signature); }, m_options.moduleFile))
            return;
    }
    fetchSignature(signature);
}

void VerifiedDownload::fetchSignature(const QUrl &signature)
{
    m_waiting.reset();
    if (!m_client) {
        auto client = NetworkModule::createClient(m_options.moduleFile);
        if (!client) {
            m_refusal = Refusal::MissingPart;
            QMetaObject::invokeMethod(this, [this, error = NetworkModule::unavailableText(client.error())] { finish(false, error); }, Qt::QueuedConnection);
            return;
        }
        m_client = std::move(*client);
    }
    m_reply = get(signature, {.progress = [this](qint64 received, qint64) {
                                  if (received > maxSignatureBytes)
                                      abortWith(QStringLiteral("die Signatur ist zu groß"));
                                  else
                                      arrived(received);
                              },
                              .finished = [this] { onSignatureFinished(); }});
}

void VerifiedDownload::arrived(qint64 bytes)
{
    m_moved = std::max(m_moved, bytes);
}

void VerifiedDownload::checkStall()
{
    if (!m_running)
        return;
    const qint64 now = m_clock.elapsed();
    m_samples.append({now, m_moved});
    // The newest sample a whole stall limit old is the measure; older ones are no longer needed.
    qsizetype at = -1;
    for (qsizetype i = 0; i < m_samples.size() && m_samples[i].first <= now - m_options.stallTimeoutMs; ++i)
        at = i;
    if (at < 0)
        return;
    m_samples.remove(0, at);
    if (m_moved - m_samples.first().second >= m_options.stallBytes)
        return;
    const int seconds = std::max(1, (m_options.stallTimeoutMs + 500) / 1000);
    // A server that never sent a byte may be out of reach; one that sent and stopped is not.
    if (m_moved > 0)
        m_refusal = Refusal::Stalled;
    abortWith(QStringLiteral("Zeitüberschreitung: seit %1 Sekunden kommen (fast) keine Daten mehr").arg(seconds));
}

void VerifiedDownload::onSignatureFinished()
{
    const std::unique_ptr<HttpReply> reply = std::move(m_reply);
    if (!isSuccess(*reply)) {
        finish(false, replyFailure(*reply, true));
        return;
    }
    m_signature = reply->read(maxSignatureBytes + 1);
    if (m_signature.size() > maxSignatureBytes) {
        finish(false, QStringLiteral("die Signatur ist zu groß"));
        return;
    }

    QDir().mkpath(QFileInfo(m_target).path());
    if (!m_part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        finish(false, fileErrorText(m_part.error()));
        return;
    }
    // The progress told is what the file holds: the transfer layer's own count may lag behind.
    m_reply = get(m_url, {.readyRead = [this] { onFileData(*m_reply); },
                          .finished = [this] { onFileFinished(); }});
}

void VerifiedDownload::onFileData(HttpReply &reply)
{
    if (reply.status() < 200 || reply.status() > 299)
        return; // the error page is not kept; finished() reports the status
    const QByteArray chunk = reply.readAll();
    m_received += chunk.size();
    m_moved += chunk.size();
    if (m_received > m_options.maxBytes)
        abortWith(QStringLiteral("die Datei ist größer als erlaubt"));
    else if (m_part.write(chunk) != chunk.size())
        abortWith(fileErrorText(m_part.error()));
    else if (!chunk.isEmpty())
        Q_EMIT progress(m_received, reply.contentLength().value_or(-1));
}

void VerifiedDownload::onFileFinished()
{
    const std::unique_ptr<HttpReply> reply = std::move(m_reply);
    // What arrived before the end is counted, so that a body that broke off says how much came.
    onFileData(*reply);
    if (!m_running)
        return;
    if (const std::optional<QString> cut = shortBody(*reply)) {
        m_refusal = Refusal::Interrupted;
        finish(false, *cut);
        return;
    }
    if (!isSuccess(*reply)) {
        finish(false, replyFailure(*reply, false));
        return;
    }
    if (!m_part.flush()) {
        finish(false, fileErrorText(m_part.error()));
        return;
    }
    m_part.close();
    if (const Expected<void, SignatureError> verified = SignatureCheck::verifyFile(m_part.fileName(), m_signature, m_publicKey, m_options.signatureModuleFile);
        !verified) {
        m_refusal = Refusal::Signature;
        finish(false, signatureErrorText(verified.error()));
        return;
    }
    if (std::rename(QFile::encodeName(m_part.fileName()).constData(), QFile::encodeName(m_target).constData()) != 0) {
        finish(false, QStringLiteral("die geladene Datei kann nicht umbenannt werden"));
        return;
    }
    finish(true, {});
}

QString VerifiedDownload::replyFailure(const HttpReply &reply, bool signature)
{
    QString error = failureText(reply);
    const int status = reply.status();
    if (reply.error() == HttpError::Untrusted) {
        m_refusal = Refusal::Untrusted;
    } else if (status == 401 || status == 403) {
        m_refusal = Refusal::Denied;
    } else if (status == 429 || status == 503) {
        m_refusal = Refusal::Busy;
    } else if (signature && (status == 404 || status == 410)) {
        // The server answered, but has no signature to give: the file is not signed.
        m_refusal = Refusal::Unsigned;
        error = u"die Signatur fehlt (" + error + u')';
    }
    return error;
}

std::optional<QString> VerifiedDownload::shortBody(const HttpReply &reply) const
{
    const std::optional<qint64> announced = reply.contentLength();
    if (reply.status() < 200 || reply.status() > 299 || !announced || m_received >= *announced)
        return std::nullopt;
    return QStringLiteral("Die Verbindung wurde nach %1 von %2 kB unterbrochen.")
        .arg(MailComposer::kiloBytes(m_received), MailComposer::kiloBytes(*announced));
}

void VerifiedDownload::finish(bool ok, const QString &error)
{
    if (!m_running)
        return;
    m_running = false;
    m_limit.stop();
    m_stallCheck.stop();
    m_waiting.reset();
    m_reply.reset();
    if (!ok) {
        m_part.close();
        m_part.remove();
        QFile::remove(m_target);
    }
    m_error = error;
    Q_EMIT finished(ok, error);
}

void VerifiedDownload::abort()
{
    abortWith(QStringLiteral("abgebrochen"));
}

void VerifiedDownload::abortWith(const QString &error)
{
    if (!m_running)
        return;
    // The transfer ends with its reply, and reports nothing more.
    m_reply.reset();
    finish(false, error);
}

} // namespace kd
