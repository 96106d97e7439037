#pragma once

#include "platform/InstallationSettings.h"
#include "platform/Paths.h"
#include "platform/VerifiedDownload.h"
#include "platform/ZipArchive.h"
#include "record/Expected.h"
#include "updater/VersionText.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kd {

class PrivateFolder;
class ProgramLauncher;
class TextRequest;
class UserInstanceLock;

// The updater's work (`UpdateDownload` without its window): asks the update server for the
// release key, decides from "version.dat" between the quick update (the program file, unpacked
// into the program folder) and the full update (the installation, unpacked into a private
// folder and installed by its "setup" from there), downloads the archive with its signature,
// unpacks it and starts the new program or the setup. Only what this run downloaded and
// verified is unpacked or started.
class UpdateRun : public QObject
{
    Q_OBJECT

public:
    struct Setup
    {
        Paths paths;
        InstallationSettings settings;
        QString programFolder; // the updater's folder, which is the main program's
        ProgramLauncher *launcher = nullptr;
        // The archive's download ends at its stall limit; while it moves it may take as long as
        // the connection needs.
        VerifiedDownload::Options downloadOptions;
        int versionTimeLimitMs = 30000;
        // The user's instance lock (FolderSetup::instanceLockFile): the running main program
        // holds it and is asked through its door to end before a file is replaced, and the new
        // program holds it once it runs. Empty: no program is looked for.
        QString instanceLockFile;
        // How long the program may take to go once it said it ends, and the new one to start.
        int programEndLimitMs = 30000;
        int programStartLimitMs = 20000;
    };

    enum class Failure {
        None,
        NoServer,    // no update server or no download key set
        TimedOut,    // the version text did not come in time
        NoVersion,   // no answer or no version text in it
        NotWritable, // the installation belongs to the system
        NoKey,       // no download key set: nothing could be checked
        MissingPart, // a part of the program is missing or broken: failureDetail() names it
        Download,    // the archive could not be fetched or its signature did not match
        Cancelled,   // the user cancelled the download
    };

    // Why the unpack step left the installation untouched.
    struct UnpackError
    {
        enum class Code {
            NoArchive,   // no archive of this run that passed the check
            NotUnpacked, // the archive could not be unpacked: `zip` says why
            ProgramRuns, // the program whose file it replaces has not ended
        };
        Code code = Code::NoArchive;
        ZipError zip;
    };

    enum class Started {
        Program,       // the (new) main program runs
        Setup,         // the installation step runs
        ProgramFailed, // quick update: the program did not start and no setup is at hand
        Nothing,
    };

    explicit UpdateRun(const Setup &setup, QObject *parent = nullptr);
    ~UpdateRun() override;

    static QString programFileName() { return QStringLiteral("karvolin-dexamora"); }
    static QString setupFileName() { return QStringLiteral("setup"); }
    static QString quickArchiveName() { return QStringLiteral("vantor-exe.zip"); }
    static QString fullArchiveName() { return QStringLiteral("vantor.zip"); }
    // What the updater and the update window say about an installation of the system's.
    static QString systemInstallationText();
    // True when the user may replace the installation's program files.
    static bool isInstallationWritable(const QString &programFolder);

    // The version check and the download (`DownloadSub`); downloaded() follows.
    void start();
    bool isRunning() const;
    // Whether the archive is being downloaded now (after the version check).
    bool isDownloading() const;
    // Ends the check or the download; downloaded() follows with Failure::Cancelled.
    void cancel();
    // -1 quick, 0 full (`SchnellUpdateFlag`), valid after start().
    int SchnellUpdateFlag() const { return m_quick ? -1 : 0; }
    // Before anything of the installation is replaced: the running main program is asked to
    // end, as at any other end; programEnded() follows. While the updater holds the program's
    // lock from then on, no old program starts in between.
    void endRunningProgram();
    // The unpack step (`frmExtractZIP`): why not when the verified archive of this run is
    // missing or cannot be unpacked; the installation is then untouched.
    [[nodiscard]] Expected<void, UnpackError> unpack();
    // Why the unpack step failed, a sentence for the user: "Das Archiv des Updates fehlt.", …
    static QString unpackErrorText(const UnpackError &error);
    // The start step (`KVoderSetupStartenTimer`): the full update writes the flag file first.
    // After Nothing, setupFailure() says why.
    Started startProgramOrSetup();
    // The installed main program again, after a failed update.
    bool startInstalledProgram();
    // After the program was started: programRuns() follows once it holds its lock, or with
    // false after programStartLimitMs.
    void watchProgramStart();
    // What the user is told when the program did not end or the new one does not run.
    static QString programStaysText();
    static QString programNotEndedText();
    static QString programNotRunningText();
    // The private folder of this run's downloads (empty before the download).
    QString workFolder() const;
    // After a failure: the check that refused the update (None when the network failed), and
    // what the transfer layer said.
    VerifiedDownload::Refusal refusal() const { return m_refusal; }
    QString failureDetail() const { return m_failureDetail; }
    // What the user is told of a refused download, for the update and the updater program alike;
    // empty when no check refused it.
    static QString refusalText(VerifiedDownload::Refusal refusal);
    // The refusal's text, else the transfer layer's reason in brackets, else empty.
    static QString reasonText(VerifiedDownload::Refusal refusal, const QString &detail);

    // The setup this run started has not ended yet.
    bool isSetupRunning() const { return m_setupRunning; }
    // Why no setup ran, or why the setup that ran did not install the update; a sentence for
    // the user.
    QString setupFailure() const { return m_setupFailure; }
    // What a setup's end means: installed only when it ended by itself with 0.
    static QString setupEndText(std::optional<int> exitStatus);

Q_SIGNALS:
    // The download of the archive started, and how far it has come (total -1 while unknown).
    void downloadStarted();
    void progress(qint64 received, qint64 total);
    void downloaded(bool ok, kd::UpdateRun::Failure failure);
    // The setup ended and its private folder is gone; `installed` when it ended with 0, else
    // setupFailure() says how it ended.
    void setupEnded(bool installed);
    // The running program has ended (or none ran), or why not: a sentence for the user.
    void programEnded(bool ended, const QString &why);
    void programRuns(bool running);

private:
    void onVersionText(bool ok, const QByteArray &data, bool timedOut);
    void onDownloaded(bool ok);
    VerifiedDownload *download();
    void fail(Failure failure);
    void readVersionDat();
    void waitForProgramEnd(int triesLeft);
    void releaseProgramLock();

    Setup m_setup;
    TextRequest *m_request = nullptr;
    VerifiedDownload *m_download = nullptr;
    std::unique_ptr<PrivateFolder> m_work;
    std::shared_ptr<std::function<void(int)>> m_startWatch;
    std::unique_ptr<UserInstanceLock> m_programLock; // held from the old program's end to the new one's start
    QString m_ServerJahrgang;
    QString m_installedJahrgang;
    int m_komplettFlag = -1;
    bool m_quick = false;
    bool m_verified = false; // the archive in the work folder passed the check in this run
    bool m_unpacked = false;
    bool m_setupRunning = false;
    bool m_cancelled = false;
    VerifiedDownload::Refusal m_refusal = VerifiedDownload::Refusal::None;
    QString m_failureDetail;
    QString m_setupFailure;
};

} // namespace kd
