#pragma once

#include <QString>
#include <QStringList>

namespace kd {

struct PlatformServices;

// What the backup window's start button does, without the window: the data folder (or the
// chosen source) goes to the target as "Bewerbungs-Daten", the setup files come from the
// downloaded setup archive, which is unpacked only after its signature was checked. Every
// failed step is listed in German in `failures`; the run goes on with the next step.
class DataBackup
{
public:
    enum class What { Software, Data, SoftwareAndData };

    struct Request
    {
        What what = What::Data;
        QString source;       // data folder to back up (data kinds)
        QString targetFolder; // the chosen target folder
        int downloadTimeoutMs = 10 * 60 * 1000;
    };

    struct Result
    {
        int filesCopied = 0;
        QStringList failures;
        bool ok() const { return failures.isEmpty(); }
    };

    static bool includesData(What what) { return what != What::Software; }
    static bool includesSoftware(What what) { return what != What::Data; }

    static Result run(const PlatformServices &platform, const Request &request);

    // "/downloads/<file>" below a server address's path.
    static QString withDownloadPath(QString path, const QString &file);

    // The setup files taken from the archive (names compare without regard to case).
    static QStringList setupFileNames();
    // Downloads "/downloads/vantor.zip" of `DownloadServerAdresse` into the work folder,
    // checks its signature, unpacks it there and deletes the archive.
    static bool fetchSetupFiles(const PlatformServices &platform, int timeoutMs, QString *error);
    // Copies the data folder's files into target + "Bewerbungs-Daten", replacing the files of
    // an earlier backup there; the backup work folder is left out.
    static void backupData(const PlatformServices &platform, const QString &source, const QString &targetFolder,
                           Result &result);
};

} // namespace kd
