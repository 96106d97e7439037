#pragma once

#include <QObject>
#include "platform/VerifiedDownload.h"
#include "record/Expected.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace kd {

struct PlatformServices;


// What the backup window's start button does, without the window: the data folder (or the
// chosen source) goes to the target as "Bewerbungs-Daten", the setup files come from the
// downloaded setup archive, which is unpacked only after its signature was checked. Every
// failed step is listed in German in `failures`; the run goes on with the next step.
// The download runs asynchronously; destroying the object meanwhile cancels it and leaves no
// partial archive.
class DataBackup : public QObject
{
    Q_OBJECT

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

    explicit DataBackup(const PlatformServices &platform, QObject *parent = nullptr);
    ~DataBackup() override;

    // Starts a run; finished() follows once, at once when nothing is to be downloaded. False
    // (and nothing emitted) while a run is going.
    [[nodiscard]] bool start(const Request &request);
    bool isRunning() const { return m_running; }

    // "/downloads/<file>" below a server address's path.
    static QString withDownloadPath(QString path, const QString &file);

    // The setup files taken from the archive (names compare without regard to case).
    static QStringList setupFileNames();
    // Copies the data folder's files into target + "Bewerbungs-Daten", replacing the files of
    // an earlier backup there; the backup work folder is left out.
    static void backupData(const PlatformServices &platform, const QString &source, const QString &targetFolder,
                           Result &result);

Q_SIGNALS:
    void finished(const kd::DataBackup::Result &result);

private:
    // Why the download of the setup archive could not start.
    enum class DownloadRefusal { NoServer, NoWorkFolder, NotStarted };
    static QString refusalText(DownloadRefusal refusal, const QString &workFolder);
    // Starts the download of "/downloads/vantor.zip" of `DownloadServerAdresse` into the work
    // folder, or says why it cannot start.
    Expected<void, DownloadRefusal> startSetupDownload();
    // The archive arrived checked: unpacked in the work folder, the setup files copied.
    void setupDownloaded(bool ok, const QString &reason);
    void copySetupFiles();
    void complete();

    const PlatformServices &m_platform;
    Request m_request;
    Result m_result;
    QPointer<VerifiedDownload> m_download;
    bool m_running = false;
};

} // namespace kd
