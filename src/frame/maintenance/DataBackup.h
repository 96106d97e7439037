#pragma once

#include <QObject>
#include "platform/BackgroundWork.h"
#include "platform/Paths.h"
#include "platform/VerifiedDownload.h"
#include "record/Expected.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace kd {

struct PlatformServices;


// What the backup window's start button does, without the window: the data folder (or the
// chosen source) goes to the target as "Bewerbungs-Daten", the setup files come from the
// downloaded setup archive, which is unpacked only after its signature was checked. Every
// failed step is listed in German in `failures`; the run goes on with the next step.
// The download runs asynchronously, the copy of the data on a thread of its own, which tells
// its progress; cancel() or destroying the object meanwhile stops either and leaves no partial
// archive and no partly written file.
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
        bool cancelled = false; // the user stopped it: the target's backup stays as it was
        bool ok() const { return failures.isEmpty() && !cancelled; }
    };
    // Told the bytes copied so far and all that are to be copied; false stops the copy after
    // the piece it is at.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    static bool includesData(What what) { return what != What::Software; }
    static bool includesSoftware(What what) { return what != What::Data; }

    explicit DataBackup(const PlatformServices &platform, QObject *parent = nullptr);
    ~DataBackup() override;

    // Starts a run; finished() follows once, at once when nothing is to be downloaded. False
    // (and nothing emitted) while a run is going.
    [[nodiscard]] bool start(const Request &request);
    bool isRunning() const { return m_running; }
    // Stops a run after the piece it is at; finished() follows with `cancelled`.
    void cancel();

    // "/downloads/<file>" below a server address's path.
    static QString withDownloadPath(QString path, const QString &file);

    // The setup files taken from the archive (names compare without regard to case).
    static QStringList setupFileNames();
    // Copies the data folder's files into target + "Bewerbungs-Daten": written beside an
    // earlier backup there, the copy replaces it only once complete, so that a cancelled or
    // failed run leaves the earlier one as it was and no partial backup behind. The backup
    // work folder is left out.
    static void backupData(const Paths &paths, const QString &source, const QString &targetFolder, Result &result,
                           const Progress &progress = {});

Q_SIGNALS:
    void progressed(qint64 done, qint64 total);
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
    // The data copy, once the setup files are done; then finish().
    void complete();
    void finish();

    const PlatformServices &m_platform;
    Request m_request;
    Result m_result;
    QPointer<VerifiedDownload> m_download;
    BackgroundWork *m_copy = nullptr;
    bool m_running = false;
    bool m_cancelled = false;
};

} // namespace kd
