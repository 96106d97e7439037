/*
 * Carries an update from the server's version text to the new program, in steps that the owner
 * calls in order. start() checks the settings and fetches the version text; onVersionText() picks
 * the quick or the full archive and has it downloaded into a private folder, and downloaded()
 * tells the outcome. Then endRunningProgram() takes the program's instance lock, unpack() needs
 * that lock for a quick update, and startProgramOrSetup() gives it up again. m_quick, m_verified,
 * m_unpacked and m_work carry the state between the steps; start() discards what an earlier run
 * left in the last three.
 */
#include "updater/UpdateRun.h"

#include "platform/InstallManifest.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"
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
#include <QTimer>

#include <unistd.h>

namespace kd {

UpdateRun::UpdateRun(const Setup &setup, QObject *parent)
    : QObject(parent)
    , m_setup(setup)
{
    // Paths are made by appending a file name directly, as in startInstalledProgram(), so the
    // folder must end in a slash.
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
    // Putting files into a folder needs write and search permission on it, and the program file
    // itself must be writable too. A program that does not exist yet is no obstacle.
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
    // Set before the abort: TextRequest::abort() emits finished() at once, and onVersionText()
    // tells a cancel from a failed request by this flag alone.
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
    case R::MissingPart: // the download's own sentence names the part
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

// Picks the most telling words there are. A cut connection with a detail keeps that detail, a
// missing part is told by its detail alone, and other refusals have their fixed sentence. Without
// a refusal, a detail such as "disk full" becomes "(Fehler: disk full)", and no detail gives an
// empty text.
QString UpdateRun::reasonText(VerifiedDownload::Refusal refusal, const QString &detail)
{
    // The download says after how much of the file the connection broke off.
    if (refusal == VerifiedDownload::Refusal::Interrupted && !detail.isEmpty())
        return detail + QStringLiteral(" Bitte später nochmals versuchen.");
    if (refusal == VerifiedDownload::Refusal::MissingPart)
        return detail;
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
    if (!server.isSet()) {
        m_failureDetail = QStringLiteral("Für das Update ist kein Update-Server eingerichtet: Die Einstellung "
                                         "„UpdateServerAdresse“ der Installation fehlt oder ist keine Web-Adresse.");
        fail(Failure::NoServer);
        return;
    }
    if (m_setup.settings.value(InstallationSettings::Key::DownloadSchluessel).trimmed().isEmpty()) {
        m_failureDetail = QStringLiteral("Für das Update ist kein Download-Schlüssel eingerichtet: Ohne ihn kann nicht "
                                         "geprüft werden, ob das Update vom Hersteller stammt, deshalb wird nichts geladen.");
        fail(Failure::NoKey);
        return;
    }
    // Tested on the quick archive's address before anything is sent; which archive is needed is
    // known only after the version text.
    if (!download()->isAllowedUrl(server.address(UpdateServer::quickArchivePath()))) {
        m_refusal = VerifiedDownload::Refusal::Address;
        fail(Failure::Download);
        return;
    }
    if (!m_request) {
        m_request = new TextRequest(this);
        connect(m_request, &TextRequest::finished, this, &UpdateRun::onVersionText);
    }
    m_request->setTimeLimit(m_setup.versionTimeLimitMs);
    m_request->setModuleFile(m_setup.downloadOptions.moduleFile);
    (void)m_request->start(server.address(UpdateServer::updaterVersionTextPath()));
}

void UpdateRun::readVersionDat()
{
    // A missing or short file leaves its values empty, which means a full update.
    VersionDat dat;
    // These values replace whatever a fresh VersionDat holds, so that a value the file does not
    // give cannot pass for an installed one. Only a flag of 0 allows a quick update, hence -1.
    dat.ProgrammVersion.clear();
    dat.ProgrammJahrgang.clear();
    dat.KomplettInstallationFlag = -1;
    const ConfigReadResult result = dat.read(m_setup.paths.versionDat());
    if (result.status == ConfigReadResult::Status::Damaged)
        dat.ProgrammJahrgang.clear();
    // A flag of 0 counts only when at least five values were read: with four it goes back to -1,
    // and onVersionText() chooses the full archive even if the Jahrgang matches.
    if (result.valuesRead < 5)
        dat.KomplettInstallationFlag = -1;
    m_installedJahrgang = dat.ProgrammJahrgang;
    m_komplettFlag = dat.KomplettInstallationFlag;
}

void UpdateRun::onVersionText(bool ok, const QByteArray &data, bool timedOut)
{
    // An abort arrives with ok and timedOut both false, like a plain failure, so the cancel is
    // tested first.
    if (m_cancelled) {
        fail(Failure::Cancelled);
        return;
    }
    if (timedOut) {
        fail(Failure::TimedOut);
        return;
    }
    const std::optional<VersionsText> text = ok ? VersionsText::parse(data) : std::nullopt;
    // Tested before the general failure below, which would blame the version text for a network
    // module that did not load.
    if (!text && !m_request->missingPart().isEmpty()) {
        m_refusal = VerifiedDownload::Refusal::MissingPart;
        m_failureDetail = m_request->missingPart();
        fail(Failure::MissingPart);
        return;
    }
    if (!text) {
        if (m_request->untrusted())
            m_refusal = VerifiedDownload::Refusal::Untrusted;
        fail(Failure::NoVersion);
        return;
    }
    m_ServerJahrgang = text->ServerJahrgang;
    readVersionDat();
    m_quick = m_komplettFlag == 0 && m_installedJahrgang == m_ServerJahrgang;
    // Tested before the download, so that nothing is fetched that could not be installed.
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
    const UpdateServer server(m_setup.settings);
    const QString source = m_quick ? UpdateServer::quickArchivePath() : UpdateServer::fullArchivePath();
    const QString target = workFolder() + (m_quick ? quickArchiveName() : fullArchiveName());
    if (!download()->start(server.address(source), target)) {
        fail(Failure::Download);
        return;
    }
    Q_EMIT downloadStarted();
}

VerifiedDownload *UpdateRun::download()
{
    if (!m_download) {
        // The key and the options are taken at the first call and serve all later runs of this
        // object.
        m_download = new VerifiedDownload(m_setup.settings.value(InstallationSettings::Key::DownloadSchluessel),
                                          m_setup.downloadOptions, this);
        connect(m_download, &VerifiedDownload::finished, this, [this](bool success, const QString &error) {
            // Stored before onDownloaded() emits, so that whoever handles downloaded() finds the
            // reason in place.
            m_refusal = success ? VerifiedDownload::Refusal::None : m_download->refusal();
            m_failureDetail = error;
            onDownloaded(success);
        });
        connect(m_download, &VerifiedDownload::progress, this, &UpdateRun::progress);
    }
    return m_download;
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
    // With m_verified false, unpack() refuses from here on, whatever was already loaded. The
    // signal comes last, when the state is already reset.
    m_verified = false;
    m_work.reset();
    Q_EMIT downloaded(false, failure);
}

QString UpdateRun::unpackErrorText(const UnpackError &error)
{
    switch (error.code) {
    case UnpackError::Code::NoArchive:
        return QStringLiteral("Das Archiv des Updates fehlt.");
    case UnpackError::Code::ProgramRuns:
        return programNotEndedText();
    case UnpackError::Code::NotUnpacked:
        return u"Das Archiv des Updates wird nicht entpackt (" + zipErrorText(error.zip) + u").";
    }
    return QString();
}

Expected<void, UpdateRun::UnpackError> UpdateRun::unpack()
{
    const QString archive = workFolder() + (m_quick ? quickArchiveName() : fullArchiveName());
    // m_verified is set only by a download that ended with success and is lost in fail(), so an
    // archive that merely lies in the folder is not enough. A successful unpack removes the
    // archive, so a second call ends here too.
    if (!m_verified || !QFileInfo(archive).isFile())
        return Unexpected<UnpackError>{{UnpackError::Code::NoArchive, {}}};
    // The program's file is never replaced under the program that runs it.
    if (m_quick && !m_setup.instanceLockFile.isEmpty() && !m_programLock)
        return Unexpected<UnpackError>{{UnpackError::Code::ProgramRuns, {}}};
    // A quick update writes straight into the program folder, which is why the lock is demanded
    // above. A full one only fills setup/ in the private folder and leaves the installation alone;
    // startProgramOrSetup() asks for the lock later.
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
        // Manifest lines are relative to the prefix: with the prefix /opt/kd and the program
        // folder /opt/kd/bin/, the unpacked file a.txt is entered as bin/a.txt. cleanPath() below
        // removes doubled slashes and a leading "./", so that the lines have one form.
        const QString folder = QDir(prefix).relativeFilePath(m_setup.programFolder);
        QStringList entries;
        for (const QString &file : *files)
            entries << QDir::cleanPath(folder + u'/' + file);
        // The new files are already in place, so a manifest that cannot be written is only logged
        // and the update still counts as unpacked.
        if (const FileWritten added = InstallManifest::add(prefix, entries); !added)
            qWarning("the installation's file list was not updated: %s", qPrintable(fileErrorText(added.error())));
    }
    return {};
}

// An empty text means success, and startProgramOrSetup() judges the end of the setup by that. Only
// the status 0 gives it; no status at all counts as a setup that was broken off.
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
    // The installed program is started after a quick update, and also when nothing was unpacked,
    // so that a failed or cancelled update still leads back to it.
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
    // The held lock is the proof that the program has ended; with no lock file configured, the
    // setup starts without that proof.
    if (!m_setup.instanceLockFile.isEmpty() && !m_programLock) {
        m_setupFailure = programNotEndedText();
        return Started::Nothing;
    }
    releaseProgramLock();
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
    // Set before the launch, since an end reported from inside startWatched() would otherwise be
    // overwritten.
    m_setupRunning = true;
    if (!m_setup.launcher || !m_setup.launcher->startWatched(setup, ended)) {
        m_setupRunning = false;
        // No setup will end and clean up, so the flag file is removed here. The private folder
        // stays, but the lock is already given up: where a lock file is set, a new try needs
        // endRunningProgram() first.
        QFile::remove(m_setup.paths.updateTempFile());
        m_setupFailure = QStringLiteral("Das Installationsprogramm des Updates kann nicht gestartet werden.");
        return Started::Nothing;
    }
    return Started::Setup;
}

bool UpdateRun::startInstalledProgram()
{
    // The new program takes the same lock, so it must be free before the start.
    releaseProgramLock();
    const QString program = m_setup.programFolder + programFileName();
    return m_setup.launcher && QFileInfo(program).isFile() && m_setup.launcher->startProgram(program);
}

QString UpdateRun::programStaysText()
{
    return QStringLiteral("Der KARVOLIN-DEXAMORA wurde nicht beendet, weil Sie ihn geöffnet lassen wollten. Das Update "
                          "wurde daher nicht installiert.");
}

QString UpdateRun::programNotEndedText()
{
    return QStringLiteral("Der KARVOLIN-DEXAMORA läuft noch und hat sich nicht beenden lassen. Das Update wurde daher "
                          "nicht installiert: Bitte beenden Sie den KARVOLIN-DEXAMORA und versuchen Sie es nochmals.");
}

QString UpdateRun::programNotRunningText()
{
    return QStringLiteral("Das Update wurde installiert, aber der neue KARVOLIN-DEXAMORA ist nicht gestartet. Bitte "
                          "starten Sie ihn selbst.");
}

void UpdateRun::endRunningProgram()
{
    if (m_setup.instanceLockFile.isEmpty() || m_programLock) {
        Q_EMIT programEnded(true, {});
        return;
    }
    QPointer<UpdateRun> self(this);
    InstanceChannel::askToEnd(InstanceChannel::pathFor(m_setup.instanceLockFile), this, [self](InstanceChannel::Answer answer) {
        if (!self)
            return;
        if (answer == InstanceChannel::Answer::Staying) {
            Q_EMIT self->programEnded(false, programStaysText());
            return;
        }
        // Ending, or nobody answered: the program is gone once its lock is free.
        self->waitForProgramEnd(std::max(1, self->m_setup.programEndLimitMs / 100));
    });
}

// Tries every 100 ms, with a last try at zero: a limit of 5000 gives 50, so 51 tries over about
// five seconds, and a limit under 100 still gives two. The lock that succeeds stays in
// m_programLock, so that the program cannot take it again while unpack() replaces its files.
void UpdateRun::waitForProgramEnd(int triesLeft)
{
    auto lock = std::make_unique<UserInstanceLock>(m_setup.instanceLockFile);
    if (lock->tryAcquire()) {
        m_programLock = std::move(lock);
        Q_EMIT programEnded(true, {});
        return;
    }
    if (triesLeft <= 0) {
        Q_EMIT programEnded(false, programNotEndedText());
        return;
    }
    QTimer::singleShot(100, this, [this, triesLeft] { waitForProgramEnd(triesLeft - 1); });
}

void UpdateRun::releaseProgramLock()
{
    m_programLock.reset();
}

void UpdateRun::watchProgramStart()
{
    if (m_setup.instanceLockFile.isEmpty()) {
        Q_EMIT programRuns(true);
        return;
    }
    // The new program holds the lock once it runs; reading the lock's owner takes nothing from it.
    const auto holderRuns = [path = m_setup.instanceLockFile] { return UserInstanceLock::holder(path) != 0; };
    // The function is shared and refers to itself only weakly; a strong pointer inside it would be
    // a cycle that is never freed. m_startWatch keeps it alive between two polls, so a second
    // watchProgramStart() replaces it and the old timer finds nothing to call.
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [this, holderRuns, weak = std::weak_ptr<std::function<void(int)>>(poll)](int triesLeft) {
        if (holderRuns()) {
            Q_EMIT programRuns(true);
            return;
        }
        // A start limit of 3000 ms gives 30, so the lock is looked at 31 times over about three
        // seconds before the answer is no.
        if (triesLeft <= 0) {
            Q_EMIT programRuns(false);
            return;
        }
        QTimer::singleShot(100, this, [weak, triesLeft] {
            if (const auto next = weak.lock())
                (*next)(triesLeft - 1);
        });
    };
    m_startWatch = poll;
    (*poll)(std::max(1, m_setup.programStartLimitMs / 100));
}

} // namespace kd
