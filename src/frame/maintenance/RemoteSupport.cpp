/*
 * Takes the service program from question to running process, driven by signals. start() checks
 * the requirements, asks, and hands address and target path to a VerifiedDownload, whose finished
 * signal leads to downloaded(), where the program is launched. m_download is the state kept
 * between these steps and doubles as the running mark. Failures are shown to the user before
 * finished() is emitted.
 */
#include "frame/maintenance/RemoteSupport.h"

#include "frame/maintenance/DataBackup.h"
#include "platform/VerifiedDownload.h"
#include "session/AppContext.h"

#include <QDir>
#include <QFileInfo>

namespace kd {

RemoteSupport::RemoteSupport(AppContext &ctx, QObject *parent)
    : QObject(parent)
    , m_ctx(ctx)
{
}

void RemoteSupport::fail()
{
    Prompt failed;
    failed.text = QStringLiteral("Der Download ist fehgeschlagen!");
    m_ctx.asker.ask(failed);
    Q_EMIT finished(Outcome::Failed);
}

bool RemoteSupport::start(int timeoutMs)
{
    if (m_download)
        return false;
    const QUrl server = m_ctx.platform.settings.webAddress(InstallationSettings::Key::DownloadServerAdresse);
    // Checked before the question, so that nobody agrees to a download that cannot happen.
    // downloaded() relies on this check and uses the launcher without testing it again.
    if (server.isEmpty() || !m_ctx.platform.programLauncher) {
        fail();
        return true;
    }
    QUrl url = server;
    // Only the path is changed, so the host named in the question is the one the download contacts
    // first.
    url.setPath(DataBackup::withDownloadPath(url.path(), Maintenance::remoteSupportFileName()));

    Prompt question;
    question.title = QStringLiteral("Fernwartung");
    question.text = QStringLiteral("Für die Fernwartung durch den Hersteller wird das Programm „%1“ von %2 heruntergeladen "
                                   "und gestartet. Es erlaubt dem Hersteller, Ihren Bildschirm zu sehen und zu bedienen.\n\n"
                                   "Das Programm wird nur gestartet, wenn seine Signatur bestätigt, dass es unverändert vom "
                                   "Hersteller stammt.\n\nMöchten Sie „%1“ jetzt herunterladen und starten?")
                        .arg(Maintenance::remoteSupportFileName(), url.host());
    question.icon = Prompt::Icon::Exclamation;
    question.buttons = Prompt::Buttons::YesNo;
    if (m_ctx.asker.ask(question) != Prompt::Answer::Yes) {
        Q_EMIT finished(Outcome::Declined);
        return true;
    }

    // downloaded() works out the same path again to start the program, so both have to go through
    // remoteSupportPath().
    const QString path = Maintenance::remoteSupportPath(m_ctx);
    QDir().mkpath(QFileInfo(path).path());
    m_download = m_ctx.platform.newDownload(this);
    m_download->setTimeLimit(timeoutMs);
    // The download keeps the file only when its signature matches; otherwise nothing is left.
    connect(m_download, &VerifiedDownload::finished, this, [this](bool ok) { downloaded(ok); });
    Q_EMIT stage(Stage::Downloading);
    if (!m_download->start(url, path)) {
        m_download->deleteLater();
        m_download = nullptr;
        fail();
    }
    return true;
}

void RemoteSupport::downloaded(bool ok)
{
    // This runs inside the download's own signal, so the object is left to the event loop to
    // delete. Clearing m_download before finished() lets a slot call start() again at once.
    m_download->deleteLater();
    m_download = nullptr;
    if (!ok) {
        fail();
        return;
    }
    Q_EMIT stage(Stage::Starting);
    if (!m_ctx.platform.programLauncher->startProgram(Maintenance::remoteSupportPath(m_ctx))) {
        Prompt message;
        message.text = QStringLiteral("Das Serviceprogramm konnte nicht gestartet werden.");
        m_ctx.asker.ask(message);
        Q_EMIT finished(Outcome::Failed);
        return;
    }
    Q_EMIT finished(Outcome::Started);
}

} // namespace kd
