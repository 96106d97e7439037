#include "frame/DataBackup.h"

#include "frame/BackupFiles.h"
#include "platform/PlatformServices.h"
#include "platform/VerifiedDownload.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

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

bool DataBackup::fetchSetupFiles(const PlatformServices &platform, int timeoutMs, QString *error)
{
    const QUrl server = platform.settings.webAddress(InstallationSettings::Key::DownloadServerAdresse);
    if (server.isEmpty()) {
        *error = QStringLiteral("Es ist kein Download-Server eingerichtet.");
        return false;
    }
    const QString work = platform.paths.backupWorkFolder();
    if (!QDir().mkpath(work)) {
        *error = QStringLiteral("Der Arbeitsordner „%1“ konnte nicht angelegt werden.").arg(work);
        return false;
    }
    QUrl url = server;
    url.setPath(withDownloadPath(url.path(), QStringLiteral("vantor.zip")));
    const QString archive = work + u"vantor.zip";
    const std::unique_ptr<VerifiedDownload> download(platform.newDownload(nullptr));
    QString why;
    if (!download->runBlocking(url, archive, timeoutMs, &why)) {
        *error = QStringLiteral("Die Programmdateien konnten nicht geladen oder nicht als echt bestätigt werden (%1).").arg(why);
        return false;
    }
    const bool unpacked = ZipArchive::extractAll(archive, work, &why);
    QFile::remove(archive);
    if (!unpacked) {
        *error = QStringLiteral("Das Programmarchiv konnte nicht entpackt werden (%1).").arg(why);
        return false;
    }
    return true;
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
        QString error;
        if (BackupFiles::copyFile(QDir(source).filePath(file), QDir(target).filePath(file), &error))
            ++result.filesCopied;
        else
            result.failures << QStringLiteral("„%1“ wurde nicht gesichert (%2).").arg(file, error);
    }
}

DataBackup::Result DataBackup::run(const PlatformServices &platform, const Request &request)
{
    Result result;
    if (request.targetFolder.isEmpty() || !QDir().mkpath(request.targetFolder)) {
        result.failures << QStringLiteral("Das Zielverzeichnis „%1“ kann nicht angelegt werden.").arg(request.targetFolder);
        return result;
    }
    if (includesSoftware(request.what)) {
        QString error;
        if (fetchSetupFiles(platform, request.downloadTimeoutMs, &error)) {
            const QDir work(platform.paths.backupWorkFolder());
            const QStringList present = work.entryList(QDir::Files);
            for (const QString &wanted : setupFileNames()) {
                QString found;
                for (const QString &name : present) {
                    if (name.compare(wanted, Qt::CaseInsensitive) == 0)
                        found = name;
                }
                QString copyError;
                if (found.isEmpty())
                    result.failures << QStringLiteral("Die Programmdatei „%1“ fehlt im Programmarchiv.").arg(wanted);
                else if (BackupFiles::copyFile(work.filePath(found), QDir(request.targetFolder).filePath(found), &copyError))
                    ++result.filesCopied;
                else
                    result.failures << QStringLiteral("Die Programmdatei „%1“ wurde nicht gesichert (%2).").arg(found, copyError);
            }
        } else {
            result.failures << error;
        }
    }
    if (includesData(request.what))
        backupData(platform, request.source, request.targetFolder, result);
    return result;
}

} // namespace kd
