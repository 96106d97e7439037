#include "frame/maintenance/DataBackup.h"

#include "frame/maintenance/BackupFiles.h"
#include "platform/PlatformServices.h"
#include "platform/VerifiedDownload.h"
#include "platform/ZipArchive.h"
#include "session/ZipErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace kd {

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
    m_download->setTimeLimit(m_request.downloadTimeoutMs);
    connect(m_download, &VerifiedDownload::finished, this, &DataBackup::setupDownloaded);
    if (!m_download->start(url, work + u"vantor.zip"))
        return Unexpected<DownloadRefusal>{DownloadRefusal::NotStarted};
    return {};
}

void DataBackup::setupDownloaded(bool ok, const QString &reason)
{
    if (m_download)
        m_download->deleteLater();
    const QString work = m_platform.paths.backupWorkFolder();
    const QString archive = work + u"vantor.zip";
    if (!ok) {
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
    complete();
}

void DataBackup::copySetupFiles()
{
    const QDir work(m_platform.paths.backupWorkFolder());
    const QStringList present = work.entryList(QDir::Files);
    for (const QString &wanted : setupFileNames()) {
        QString found;
        for (const QString &name : present) {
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

void DataBackup::backupData(const PlatformServices &platform, const QString &source, const QString &targetFolder,
                            Result &result)
{
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        result.failures << QStringLiteral("Der Ordner mit den Bewerbungsdaten wurde nicht gefunden.");
        return;
    }
    const QString target = QDir(targetFolder).filePath(BackupFiles::backupFolderName());
    if (BackupFiles::isSameOrBelow(target, source)) {
        result.failures << QStringLiteral("Das Zielverzeichnis liegt im Ordner, der gesichert wird. Bitte ein anderes wählen.");
        return;
    }
    const QStringList files = BackupFiles::filesBelow(source, {platform.paths.backupWorkFolder()});
    for (const QString &file : files) {
        if (const FileCopied copied = BackupFiles::copyFile(QDir(source).filePath(file), QDir(target).filePath(file)))
            ++result.filesCopied;
        else
            result.failures << QStringLiteral("„%1“ wurde nicht gesichert (%2).").arg(file, BackupFiles::errorText(copied.error()));
        // The notes of a data file go with it.
        const QString notes = platform.paths.notizenDatei(QDir(source).filePath(file));
        if (!BackupFiles::isDataFile(file) || notes.isEmpty() || !QFileInfo(notes).isFile())
            continue;
        const QString inBackup = BackupFiles::notesInBackup(file);
        if (const FileCopied copied = BackupFiles::copyFile(notes, QDir(target).filePath(inBackup)))
            ++result.filesCopied;
        else
            result.failures << QStringLiteral("Die Notizen zu „%1“ wurden nicht gesichert (%2).")
                                   .arg(file, BackupFiles::errorText(copied.error()));
    }
}

bool DataBackup::start(const Request &request)
{
    if (m_running)
        return false;
    m_running = true;
    m_request = request;
    m_result = {};
    if (request.targetFolder.isEmpty() || !QDir().mkpath(request.targetFolder)) {
        m_result.failures << QStringLiteral("Das Zielverzeichnis „%1“ kann nicht angelegt werden.").arg(request.targetFolder);
        m_running = false;
        Q_EMIT finished(m_result);
        return true;
    }
    if (includesSoftware(request.what)) {
        const Expected<void, DownloadRefusal> started = startSetupDownload();
        if (started)
            return true; // setupDownloaded() goes on
        m_result.failures << refusalText(started.error(), m_platform.paths.backupWorkFolder());
    }
    complete();
    return true;
}

void DataBackup::complete()
{
    if (includesData(m_request.what))
        backupData(m_platform, m_request.source, m_request.targetFolder, m_result);
    m_running = false;
    Q_EMIT finished(m_result);
}

} // namespace kd
