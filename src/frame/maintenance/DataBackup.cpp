/*
 * Runs one backup at a time as a chain of steps: start() clears the last run's state and makes the
 * target folder, the setup archive is fetched and unpacked if asked for, and complete() hands the
 * data folder to a background thread. A failed download does not break the chain; its reason goes
 * into m_result.failures. The chain ends in finish(), which emits finished(). backupData() uses no
 * member and reports only through the Result it is given, which is merged into m_result
 * afterwards. cancel() sets m_cancelled, which the later steps check to end the run early.
 */
#include "frame/maintenance/DataBackup.h"

#include "frame/maintenance/BackupFiles.h"
#include "platform/FolderRemoval.h"
#include "platform/PlatformServices.h"
#include "platform/VerifiedDownload.h"
#include "platform/ZipArchive.h"
#include "session/ZipErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace kd {

// The slash is added only where the server's path lacks one: "/kd" and "/kd/" both give
// "/kd/downloads/vantor.zip", and an empty path gives "/downloads/vantor.zip".
QString DataBackup::withDownloadPath(QString path, const QString &file)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + u"downloads/" + file;
}

QStringList DataBackup::setupFileNames()
{
    return {QStringLiteral("karvolin-dexamora.cab"), QStringLiteral("setup.exe"), QStringLiteral("setup.lst")};
}

DataBackup::DataBackup(const PlatformServices &platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_copy(new BackgroundWork(this))
{
}

DataBackup::~DataBackup()
{
    // The download removes its partial file itself; the archive may not have been unpacked yet.
    if (m_running)
        QFile::remove(m_platform.paths.backupWorkFolder() + u"vantor.zip");
}

QString DataBackup::refusalText(DownloadRefusal refusal, const QString &workFolder)
{
    switch (refusal) {
    case DownloadRefusal::NoServer:
        return QStringLiteral("Es ist kein Download-Server eingerichtet.");
    case DownloadRefusal::NoWorkFolder:
        return QStringLiteral("Der Arbeitsordner „%1“ konnte nicht angelegt werden.").arg(workFolder);
    case DownloadRefusal::NotStarted:
        break;
    }
    return QStringLiteral("Der Download konnte nicht gestartet werden.");
}

Expected<void, DataBackup::DownloadRefusal> DataBackup::startSetupDownload()
{
    const QUrl server = m_platform.settings.webAddress(InstallationSettings::Key::DownloadServerAdresse);
    if (server.isEmpty())
        return Unexpected<DownloadRefusal>{DownloadRefusal::NoServer};
    const QString work = m_platform.paths.backupWorkFolder();
    if (!QDir().mkpath(work))
        return Unexpected<DownloadRefusal>{DownloadRefusal::NoWorkFolder};
    QUrl url = server;
    url.setPath(withDownloadPath(url.path(), QStringLiteral("vantor.zip")));
    m_download = m_platform.newDownload(this);
    // The time limit and the connection come before start(), so that even a download that ends at
    // once reaches setupDownloaded().
    m_download->setTimeLimit(m_request.downloadTimeoutMs);
    connect(m_download, &VerifiedDownload::finished, this, &DataBackup::setupDownloaded);
    if (!m_download->start(url, work + u"vantor.zip"))
        return Unexpected<DownloadRefusal>{DownloadRefusal::NotStarted};
    return {};
}

void DataBackup::setupDownloaded(bool ok, const QString &reason)
{
    // This slot runs inside the download's own signal, so the object may only be deleted once
    // control is back in the event loop.
    if (m_download)
        m_download->deleteLater();
    const QString work = m_platform.paths.backupWorkFolder();
    const QString archive = work + u"vantor.zip";
    if (!ok) {
        if (!m_cancelled)
            m_result.failures << QStringLiteral("Die Programmdateien konnten nicht geladen oder nicht als echt bestätigt werden (%1).")
                                 .arg(reason);
    } else {
        const Expected<QStringList, ZipError> unpacked = ZipArchive::extractAll(archive, work);
        QFile::remove(archive);
        if (unpacked)
            copySetupFiles();
        else
            m_result.failures << QStringLiteral("Das Programmarchiv konnte nicht entpackt werden (%1).")
                                     .arg(zipErrorText(unpacked.error()));
    }
    // Reached on success and failure alike: the data is backed up even when the setup files could
    // not be had, while a cancelled run ends there.
    complete();
}

void DataBackup::copySetupFiles()
{
    const QDir work(m_platform.paths.backupWorkFolder());
    const QStringList present = work.entryList(QDir::Files);
    for (const QString &wanted : setupFileNames()) {
        QString found;
        for (const QString &name : present) {
            // The archive's own spelling is kept for the copy: "SETUP.EXE" serves the wanted
            // "setup.exe" and arrives in the target as "SETUP.EXE".
            if (name.compare(wanted, Qt::CaseInsensitive) == 0)
                found = name;
        }
        if (found.isEmpty()) {
            m_result.failures << QStringLiteral("Die Programmdatei „%1“ fehlt im Programmarchiv.").arg(wanted);
            continue;
        }
        const FileCopied copied = BackupFiles::copyFile(work.filePath(found), QDir(m_request.targetFolder).filePath(found));
        if (copied)
            ++m_result.filesCopied;
        else
            m_result.failures << QStringLiteral("Die Programmdatei „%1“ wurde nicht gesichert (%2).")
                                     .arg(found, BackupFiles::errorText(copied.error()));
    }
}

void DataBackup::backupData(const Paths &paths, const QString &source, const QString &targetFolder, Result &result,
                            const Progress &progress)
{
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        result.failures << QStringLiteral("Der Ordner mit den Bewerbungsdaten wurde nicht gefunden.");
        return;
    }
    const QString target = QDir(targetFolder).filePath(BackupFiles::backupFolderName());
    // A target inside the source would make the backup part of what it copies. With the source
    // "D:/Daten", both "D:/Daten" and "D:/Daten/Archiv" are refused as target folder, since the
    // backup folder would lie below the source.
    if (BackupFiles::isSameOrBelow(target, source)) {
        result.failures << QStringLiteral("Das Zielverzeichnis liegt im Ordner, der gesichert wird. Bitte ein anderes wählen.");
        return;
    }
    // The backup is written beside the one it replaces and takes its place only when whole; a
    // start after a backup cut off settles what it left.
    BackupFiles::settleBackup(targetFolder);
    BackupFiles::noteUnfinished(paths, targetFolder);
    // The destructor drops the note on every return below. It runs after the staging folder was
    // removed or changed places, so a program killed during those steps still leaves the note for
    // the next start.
    const struct Finished
    {
        const Paths &paths;
        ~Finished() { BackupFiles::noteFinished(paths); }
    } finished{paths};
    const QString staging = QDir(targetFolder).filePath(BackupFiles::stagingFolderName());
    // The caller's Result may already hold failures and copied files, so this copy is judged, and
    // its count undone, by comparison with these two values.
    const qsizetype failuresBefore = result.failures.size();
    const int copiedBefore = result.filesCopied;
    // Each data file with the notes that go with it, and the bytes of all of them.
    struct Copy
    {
        QString file;  // relative to the source
        QString notes; // absolute, or empty
    };
    QList<Copy> copies;
    qint64 total = 0;
    // The whole list is made before the first copy, because the progress needs the total from the
    // start.
    for (const QString &file : BackupFiles::filesBelow(source, {paths.backupWorkFolder()})) {
        const QString notes = BackupFiles::isDataFile(file) ? paths.notizenDatei(QDir(source).filePath(file)) : QString();
        const bool withNotes = !notes.isEmpty() && QFileInfo(notes).isFile();
        copies.append({file, withNotes ? notes : QString()});
        total += QFileInfo(QDir(source).filePath(file)).size() + (withNotes ? QFileInfo(notes).size() : 0);
    }
    qint64 done = 0;
    bool stopped = false;
    const auto piece = [&](qint64 bytes) {
        // `bytes` counts within the current file, `done` the files before it: 50 bytes into a file
        // after 300 finished ones, of 1000 in all, tells 350 of 1000. Once `stopped` is set, the
        // progress is not asked again.
        stopped = stopped || (progress && !progress(done + bytes, total));
        return !stopped;
    };
    // `failed` comes with one open "%1" for the reason. A copy that ended because the user stopped
    // it is not listed as a failure.
    const auto copy = [&](const QString &from, const QString &to, const QString &failed) {
        const FileCopied copied = BackupFiles::copyFile(from, to, piece);
        if (copied)
            ++result.filesCopied;
        else if (!stopped)
            result.failures << failed.arg(BackupFiles::errorText(copied.error()));
        // A failed file counts as done too, so that the progress still reaches the total.
        done += QFileInfo(from).size();
    };
    for (const Copy &c : std::as_const(copies)) {
        // Putting "%1" in for the second place keeps that place open until `copy` fills in the
        // reason.
        copy(QDir(source).filePath(c.file), QDir(staging).filePath(c.file),
             QStringLiteral("„%1“ wurde nicht gesichert (%2).").arg(c.file, QStringLiteral("%1")));
        // The notes of a data file go with it.
        if (!stopped && !c.notes.isEmpty())
            copy(c.notes, QDir(staging).filePath(BackupFiles::notesInBackup(c.file)),
                 QStringLiteral("Die Notizen zu „%1“ wurden nicht gesichert (%2).").arg(c.file, QStringLiteral("%1")));
        if (stopped)
            break;
    }
    result.cancelled = stopped;
    // An empty data folder replaces no backup.
    if (copies.isEmpty())
        return;
    // One failed file is enough to give up the whole copy, so that an incomplete one does not
    // replace an earlier backup.
    const bool whole = !stopped && result.failures.size() == failuresBefore;
    if (whole && BackupFiles::putInPlace(targetFolder))
        return;
    if (whole)
        result.failures << QStringLiteral("Die neue Sicherung konnte nicht an die Stelle der früheren gesetzt werden.");
    // Cancelled or incomplete: the copy goes, and a backup there before stays as it was.
    FolderRemoval::removeTree(staging);
    // The files counted here went with the staging folder: with 3 counted before and 40 copied in
    // this call, the count returns to 3.
    result.filesCopied = copiedBefore;
    if (!stopped)
        result.failures << QStringLiteral("Die Sicherung wurde deshalb nicht übernommen; eine frühere Sicherung im "
                                          "Zielverzeichnis bleibt, wie sie war.");
}

bool DataBackup::start(const Request &request)
{
    if (m_running)
        return false;
    m_running = true;
    m_cancelled = false;
    m_request = request;
    m_result = {};
    if (request.targetFolder.isEmpty() || !QDir().mkpath(request.targetFolder)) {
        m_result.failures << QStringLiteral("Das Zielverzeichnis „%1“ kann nicht angelegt werden.").arg(request.targetFolder);
        // finished() is emitted before start() returns here, so the caller must be connected
        // beforehand. The answer is still true, because the run took place and has reported its
        // result.
        finish();
        return true;
    }
    if (includesSoftware(request.what)) {
        const Expected<void, DownloadRefusal> started = startSetupDownload();
        if (started)
            return true; // setupDownloaded() goes on
        m_result.failures << refusalText(started.error(), m_platform.paths.backupWorkFolder());
    }
    // After a refused download the run still goes on with the data; a run for the software alone
    // ends at once.
    complete();
    return true;
}

void DataBackup::cancel()
{
    if (!m_running)
        return;
    // The flag is set first, so that setupDownloaded() and complete() find it however soon the
    // abort reports back.
    m_cancelled = true;
    m_copy->cancel();
    if (m_download)
        m_download->abort();
}

void DataBackup::complete()
{
    if (!includesData(m_request.what) || m_cancelled) {
        finish();
        return;
    }
    // The copy runs beside the window; its progress comes back in permille steps, not per piece.
    auto copied = std::make_shared<Result>();
    // What is posted runs on this object's thread while the work object, a child, lives.
    const bool started = m_copy->start(
        [this, paths = m_platform.paths, source = m_request.source, target = m_request.targetFolder,
         copied](const std::atomic_bool &cancelled, const BackgroundWork::Post &post) {
            qint64 told = -1;
            // The worker writes to `copied` alone, which both lambdas share, and reads its own
            // copies of the paths; m_result and m_request stay with the object's thread.
            backupData(paths, source, target, *copied, [&](qint64 done, qint64 total) {
                // 1500 of 4000 bytes are step 375. A total of 0 counts as finished, which avoids a
                // division by zero.
                const qint64 permille = total > 0 ? done * 1000 / total : 1000;
                if (permille != told) {
                    told = permille;
                    // Posted because this code runs on the worker thread, where the signal must
                    // not be emitted directly. Pieces within the same step are left out, which
                    // keeps a large backup to about a thousand signals.
                    post([this, done, total] { Q_EMIT progressed(done, total); });
                }
                return !cancelled.load();
            });
        },
        [this, copied] {
            // Added, not assigned: m_result may already hold the setup files and their failures.
            m_result.filesCopied += copied->filesCopied;
            m_result.failures << copied->failures;
            m_cancelled = m_cancelled || copied->cancelled;
            finish();
        });
    // The run has to be ended here when the work did not start, or m_running would stay set and
    // start() would refuse every later run.
    if (!started) {
        m_result.failures << QStringLiteral("Die Bewerbungsdaten konnten nicht gesichert werden.");
        finish();
    }
}

void DataBackup::finish()
{
    m_result.cancelled = m_cancelled;
    m_running = false;
    Q_EMIT finished(m_result);
}

} // namespace kd
