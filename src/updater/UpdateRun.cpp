#include "updater/UpdateRun.h"

#include "platform/InstallManifest.h"
#include "platform/PrivateFolder.h"
#include "platform/ProgramLauncher.h"
#include "platform/ZipArchive.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "record/VersionDat.h"
#include "session/ZipErrorText.h"
#include "updater/TextRequest.h"
#include "updater/UpdateServer.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <unistd.h>

namespace kd {

UpdateRun::UpdateRun(const Setup &setup, QObject *parent)
    : QObject(parent)
    , m_setup(setup)
{
    if (!m_setup.programFolder.endsWith(u'/'))
        m_setup.programFolder += u'/';
}

UpdateRun::~UpdateRun() = default;

QString UpdateRun::systemInstallationText()
{
    return QStringLiteral("Diese Installation des KARVOLIN-DEXAMORA gehört dem System und kann vom Update nicht "
                          "geändert werden.\r\nDas Programm wird von der Paketverwaltung Ihres Systems aktualisiert.");
}

bool UpdateRun::isInstallationWritable(const QString &programFolder)
{
    const QString folder = QFileInfo(programFolder).absoluteFilePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return false;
    const QString program = QDir(folder).filePath(programFileName());
    return !QFileInfo::exists(program) || ::access(QFile::encodeName(program).constData(), W_OK) == 0;
}

bool UpdateRun::isRunning() const
{
    return (m_request && m_request->isRunning()) || isDownloading();
}

bool UpdateRun::isDownloading() const
{
    return m_download && m_download->isRunning();
}

void UpdateRun::cancel()
{
    if (!isRunning())
        return;
    m_cancelled = true;
    // The end of either reports the cancel.
    if (m_request && m_request->isRunning())
        m_request->abort();
    else
        m_download->abort();
}

QString UpdateRun::workFolder() const
{
    return m_work ? m_work->path() + u'/' : QString();
}

QString UpdateRun::refusalText(VerifiedDownload::Refusal refusal)
{
    using R = VerifiedDownload::Refusal;
    switch (refusal) {
    case R::None:
        break;
    case R::Address:
        return QStringLiteral("Die Adresse des Update-Servers beginnt nicht mit https://: Ein Update wird nur über eine "
                              "verschlüsselte Verbindung geladen.");
    case R::Redirect:
        return QStringLiteral("Der Update-Server leitet das Update auf eine unverschlüsselte oder nicht erlaubte Adresse "
                              "um: Ein Update wird nur über eine verschlüsselte Verbindung geladen.");
    case R::Untrusted:
        return QStringLiteral("Der Update-Server ist nicht vertrauenswürdig: Sein Zertifikat wurde abgelehnt.");
    case R::Unsigned:
        return QStringLiteral("Das Update ist nicht signiert: Der Server bietet keine Signatur dazu an.");
    case R::Denied:
        return QStringLiteral("Der Update-Server verweigert den Zugriff auf das Update.");
    case R::Busy:
        return QStringLiteral("Der Update-Server ist zur Zeit überlastet: Bitte später nochmals versuchen.");
    case R::Signature:
        return QStringLiteral("Die Signatur des Updates ist nicht gültig: Die Datei wurde verändert oder stammt nicht "
                              "vom Hersteller.");
    case R::Stalled:
        return QStringLiteral("Der Update-Server sendet (fast) nichts mehr: Die Übertragung ist ins Stocken geraten. "
                              "Bitte später nochmals versuchen.");
    case R::Interrupted:
        return QStringLiteral("Die Verbindung zum Update-Server wurde während des Downloads unterbrochen. "
                              "Bitte später nochmals versuchen.");
    }
    return {};
}

QString UpdateRun::reasonText(VerifiedDownload::Refusal refusal, const QString &detail)
{
    // The download says after how much of the file the connection broke off.
    if (refusal == VerifiedDownload::Refusal::Interrupted && !detail.isEmpty())
        return detail + QStringLiteral(" Bitte später nochmals versuchen.");
    if (const QString refused = refusalText(refusal); !refused.isEmpty())
        return refused;
    return detail.isEmpty() ? QString() : u"(Fehler: " + detail + u')';
}

void UpdateRun::start()
{
    if (isRunning())
        return;
    m_refusal = VerifiedDownload::Refusal::None;
    m_failureDetail.clear();
    m_cancelled = false;
    m_verified = false;
    m_unpacked = false;
    m_work.reset();
    const UpdateServer server(m_setup.settings);
    if (!server.isSet() || m_setup.settings.value(InstallationSettings::Key::DownloadSchluessel).isEmpty()) {
        fail(Failure::NoServer);
        return;
    }
    if (!m_request) {
        m_request = new TextRequest(this);
        connect(m_request, &TextRequest::finished, this, &UpdateRun::onVersionText);
    }
    m_request->setTimeLimit(m_setup.versionTimeLimitMs);
    (void)m_request->start(server.address(UpdateServer::updaterVersionTextPath()));
}

void UpdateRun::readVersionDat()
{
    // A missing or short file leaves its values empty, which means a full update.
    VersionDat dat;
    dat.ProgrammVersion.clear();
    dat.ProgrammJahrgang.clear();
    dat.KomplettInstallationFlag = -1;
    const ConfigReadResult result = dat.read(m_setup.paths.versionDat());
    if (result.status == ConfigReadResult::Status::Damaged)
        dat.ProgrammJahrgang.clear();
    if (result.valuesRead < 5)
        dat.KomplettInstallationFlag = -1;
    m_installedJahrgang = dat.ProgrammJahrgang;
    m_komplettFlag = dat.KomplettInstallationFlag;
}

void UpdateRun::onVersionText(bool ok, const QByteArray &data, bool timedOut)
{
    if (m_cancelled) {
        fail(Failure::Cancelled);
        return;
    }
    if (timedOut) {
        fail(Failure::TimedOut);
        return;
    }
    const std::optional<VersionsText> text = ok ? VersionsText::parse(data) : std::nullopt;
    if (!text) {
        if (m_request->untrusted())
            m_refusal = VerifiedDownload::Refusal::Untrusted;
        fail(Failure::NoVersion);
        return;
    }
    m_ServerJahrgang = text->ServerJahrgang;
    readVersionDat();
    m_quick = m_komplettFlag == 0 && m_installedJahrgang == m_ServerJahrgang;
    if (!isInstallationWritable(m_setup.programFolder)) {
        fail(Failure::NotWritable);
        return;
    }
    // A fresh private folder: nothing an earlier run or another user left is ever used.
    QDir().mkpath(m_setup.paths.tempOrdner());
    m_work = std::make_unique<PrivateFolder>(m_setup.paths.tempOrdner() + u"update-XXXXXX");
    if (!m_work->isValid()) {
        m_work.reset();
        fail(Failure::Download);
        return;
    }
    if (!m_download) {
        m_download = new VerifiedDownload(m_setup.settings.value(InstallationSettings::Key::DownloadSchluessel),
                                          m_setup.downloadOptions, this);
        connect(m_download, &VerifiedDownload::finished, this, [this](bool success, const QString &error) {
            m_refusal = success ? VerifiedDownload::Refusal::None : m_download->refusal();
            m_failureDetail = error;
            onDownloaded(success);
        });
        connect(m_download, &VerifiedDownload::progress, this, &UpdateRun::progress);
    }
    const UpdateServer server(m_setup.settings);
    const QString source = m_quick ? UpdateServer::quickArchivePath() : UpdateServer::fullArchivePath();
    const QString target = workFolder() + (m_quick ? quickArchiveName() : fullArchiveName());
    if (!m_download->start(server.address(source), target)) {
        fail(Failure::Download);
        return;
    }
    Q_EMIT downloadStarted();
}

void UpdateRun::onDownloaded(bool ok)
{
    if (!ok) {
        fail(m_cancelled ? Failure::Cancelled : Failure::Download);
        return;
    }
    m_verified = true;
    Q_EMIT downloaded(true, Failure::None);
}

void UpdateRun::fail(Failure failure)
{
    m_verified = false;
    m_work.reset();
    Q_EMIT downloaded(false, failure);
}

QString UpdateRun::unpackErrorText(const UnpackError &error)
{
    switch (error.code) {
    case UnpackError::Code::NoArchive:
        return QStringLiteral("Das Archiv des Updates fehlt.");
    case UnpackError::Code::NotUnpacked:
        return u"Das Archiv des Updates wird nicht entpackt (" + zipErrorText(error.zip) + u").";
    }
    return QString();
}

Expected<void, UpdateRun::UnpackError> UpdateRun::unpack()
{
    const QString archive = workFolder() + (m_quick ? quickArchiveName() : fullArchiveName());
    if (!m_verified || !QFileInfo(archive).isFile())
        return Unexpected<UnpackError>{{UnpackError::Code::NoArchive, {}}};
    const QString target = m_quick ? m_setup.programFolder : workFolder() + u"setup/";
    const Expected<QStringList, ZipError> files = ZipArchive::extractAll(archive, target);
    if (!files)
        return Unexpected<UnpackError>{{UnpackError::Code::NotUnpacked, files.error()}};
    QFile::remove(archive);
    m_unpacked = true;
    // What a quick update puts beside the program belongs to the installation: its manifest
    // lists it, so that the uninstaller removes it too. An installation without a manifest (a
    // build folder) has nothing to keep up to date.
    const QString prefix = InstallManifest::prefixOfProgramFolder(m_setup.programFolder);
    if (m_quick && QFileInfo::exists(InstallManifest::path(prefix))) {
        const QString folder = QDir(prefix).relativeFilePath(m_setup.programFolder);
        QStringList entries;
        for (const QString &file : *files)
            entries << QDir::cleanPath(folder + u'/' + file);
        if (const FileWritten added = InstallManifest::add(prefix, entries); !added)
            qWarning("the installation's file list was not updated: %s", qPrintable(fileErrorText(added.error())));
    }
    return {};
}

QString UpdateRun::setupEndText(std::optional<int> exitStatus)
{
    if (!exitStatus)
        return QStringLiteral("Die Installation wurde abgebrochen, bevor sie fertig war.");
    if (*exitStatus != 0)
        return QStringLiteral("Die Installation endete mit dem Fehlercode %1.").arg(*exitStatus);
    return {};
}

UpdateRun::Started UpdateRun::startProgramOrSetup()
{
    m_setupFailure.clear();
    const QString setup = workFolder() + u"setup/" + setupFileName();
    const bool haveSetup = m_unpacked && !m_quick && QFileInfo(setup).isFile();
    if (m_quick || !m_unpacked) {
        if (startInstalledProgram())
            return Started::Program;
        if (!haveSetup)
            return Started::ProgramFailed;
    }
    if (!haveSetup) {
        m_setupFailure = u"Das Update enthält kein Installationsprogramm „" + setupFileName() + u"“.";
        return Started::Nothing;
    }
    // The program that the setup replaces ends when it finds the flag file.
    if (!m_quick)
        (void)AtomicFile::write(m_setup.paths.updateTempFile(), QByteArrayLiteral("True\r\n"));
    // The setup runs from the private folder, which goes once the setup has ended.
    QPointer<UpdateRun> self(this);
    const auto ended = [self](std::optional<int> exitStatus) {
        if (!self || !self->m_work)
            return;
        self->m_work.reset();
        self->m_setupRunning = false;
        // Whatever the outcome, a flag left over would end the next program for nothing.
        QFile::remove(self->m_setup.paths.updateTempFile());
        self->m_setupFailure = setupEndText(exitStatus);
        Q_EMIT self->setupEnded(self->m_setupFailure.isEmpty());
    };
    m_setupRunning = true;
    if (!m_setup.launcher || !m_setup.launcher->startWatched(setup, ended)) {
        m_setupRunning = false;
        QFile::remove(m_setup.paths.updateTempFile());
        m_setupFailure = QStringLiteral("Das Installationsprogramm des Updates kann nicht gestartet werden.");
        return Started::Nothing;
    }
    return Started::Setup;
}

bool UpdateRun::startInstalledProgram()
{
    const QString program = m_setup.programFolder + programFileName();
    return m_setup.launcher && QFileInfo(program).isFile() && m_setup.launcher->startProgram(program);
}

} // namespace kd
