#pragma once

#include "session/IntervalTimer.h"
#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"
#include "updater/UpdateRun.h"

#include <functional>
#include <memory>

namespace kd {

// The updater's window `UpdateDownload` ("Update-Manager KARVOLIN-DEXAMORA"): hidden while it
// checks and downloads, then the grey screen with the progress squares while it unpacks and
// starts the new program or the setup; on failure it offers the old program or another try.
class UpdateDownload : public AppWindow
{
    Q_OBJECT

public:
    UpdateDownload(AppContext &ctx, const UpdateRun::Setup &setup);
    ~UpdateDownload() override;

    static QString name() { return WindowNames::UpdateDownload; }
    static QString timeOutText() { return QStringLiteral("Zur Durchführung des Updates ist es notwendig, dass Sie online sind!"); }

    // The version check (`Option1`, `Command1`).
    void startCheck();
    UpdateRun &run() { return *m_run; }

Q_SIGNALS:
    // `TimerEnde` or `Command2`: the updater ends.
    void finished();

private:
    // The download shows itself: its progress and the cancel.
    void downloadStarted();
    void downloadProgress(qint64 received, qint64 total);
    // `Command2`: cancels a download that runs, else ends the updater.
    void cancelOrEnd();
    void onDownloaded(bool ok, UpdateRun::Failure failure);
    void unpackStep();    // `LoadExtractZIP_vantorExeZipTimer`: the running program ends first
    void unpackNow();
    void startStep();     // `KVoderSetupStartenTimer`
    void setupEnded(bool installed);
    // The update was not installed: the reason, then the installed program again.
    void notInstalled(const QString &reason);
    void showSuccess(bool programStarted);
    // The new program was started: success is told once it runs.
    void tellOnceRunning();
    void endAfterPause(); // `TimerEnde`
    void restartInstalled(int delayMs);
    void retryState();
    void ask(const QString &text, Prompt::Icon icon);
    void after(std::unique_ptr<IntervalTimer> &timer, const QString &timerName, int ms, std::function<void()> action);

    std::unique_ptr<UpdateRun> m_run;
    bool m_restartOnly = false;
    std::unique_ptr<IntervalTimer> m_progressTimer;
    std::unique_ptr<IntervalTimer> m_extractTimer;
    std::unique_ptr<IntervalTimer> m_startTimer;
    std::unique_ptr<IntervalTimer> m_endTimer;
};

} // namespace kd
