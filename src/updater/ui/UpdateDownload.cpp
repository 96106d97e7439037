/*
 * Window that leads the user through an update: it drives one UpdateRun and turns its signals into
 * labels, questions and timed steps. On success control passes from startCheck through
 * onDownloaded, unpackStep and unpackNow to startStep, and for a full update on to setupEnded; the
 * waits between them are timers armed by after(). A failure leads to retryState, which offers the
 * buttons again, to restartInstalled, which makes startStep start the installed program only, or
 * straight to finished(), which ends the window.
 */
#include "updater/ui/UpdateDownload.h"
#include "updater/ui/DownloadProgress.h"

#include "session/AppContext.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd {

namespace {

const QString kCaption = QStringLiteral("Update-Manager KARVOLIN-DEXAMORA");
const QString kTitle = QStringLiteral("Update-Manager");
const QChar kSquare(0x25A0);

} // namespace

UpdateDownload::UpdateDownload(AppContext &ctx, const UpdateRun::Setup &setup)
    : AppWindow(ctx, name(), kCaption, Frame{false, true})
    , m_run(std::make_unique<UpdateRun>(setup))
{
    // In a Qt style sheet the "::" of a namespaced class is written "--", so this selects
    // kd::UpdateDownload.
    setStyleSheet(QStringLiteral("kd--UpdateDownload { background: #808080; }"));
    setAutoFillBackground(true);
    auto *outer = new QVBoxLayout(this);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("HauptFrame"));
    // The selector by object name keeps the background on this frame; a bare declaration would
    // pass to its child widgets too.
    frame->setStyleSheet(QStringLiteral("#HauptFrame { background: palette(window); }"));
    auto *layout = new QVBoxLayout(frame);
    QLabel *label7 = label(QStringLiteral("Label7"), QStringLiteral("Das Update wird nun automatisch durchgeführt"));
    label7->setStyleSheet(QStringLiteral("background: #FFFF80; padding: 4px;"));
    layout->addWidget(label7);
    QLabel *label1 = label(QStringLiteral("Label1"), QStringLiteral("Das Update wurde erfolgreich installiert!"));
    QLabel *label3 = label(QStringLiteral("Label3"), QStringLiteral("Das Programm wird nun gestartet."));
    QLabel *label8 = label(QStringLiteral("Label8"), QString());
    for (QLabel *l : {label1, label3, label8}) {
        layout->addWidget(l);
        l->hide();
    }
    // The frame takes its lines' width in the centre of the window: a wrapping line would be
    // measured one line high and drawn over the next.
    for (QLabel *l : {label7, label1, label3, label8})
        l->setWordWrap(false);
    // The download's progress, shown while it runs; Command2 cancels it then.
    auto *progress = new QProgressBar(frame);
    progress->setObjectName(QStringLiteral("DownloadProgressBar"));
    // An empty range makes the bar move without a value until showDownloadProgress learns the
    // total.
    progress->setRange(0, 0);
    layout->addWidget(progress);
    QLabel *progressText = label(QStringLiteral("DownloadLabel"), QStringLiteral("Das Update wird geladen ..."));
    layout->addWidget(progressText);
    progress->hide();
    progressText->hide();
    QPushButton *command1 = button(QStringLiteral("Command1"),
                                   QStringLiteral("Ich bin jetzt online bzw. die Firewall wurde entsprechend geändert.  "
                                                  "-->Jetzt Update durchführen"));
    QPushButton *command2 = button(QStringLiteral("Command2"), QStringLiteral("Abbrechen"));
    // retryState shows this button, so it appears only after a failed attempt.
    command1->hide();
    layout->addWidget(command1);
    layout->addWidget(command2);
    outer->addStretch();
    outer->addWidget(frame, 0, Qt::AlignCenter);
    outer->addStretch();

    connect(command1, &QPushButton::clicked, this, &UpdateDownload::startCheck);
    connect(command2, &QPushButton::clicked, this, &UpdateDownload::cancelOrEnd);
    connect(m_run.get(), &UpdateRun::downloadStarted, this, &UpdateDownload::downloadStarted);
    connect(m_run.get(), &UpdateRun::progress, this, &UpdateDownload::downloadProgress);
    connect(m_run.get(), &UpdateRun::downloaded, this, &UpdateDownload::onDownloaded);

    // The fallback source is a temporary, gone at the end of this statement; the timer it returns
    // has to work without it.
    m_progressTimer = m_ctx.timers ? m_ctx.timers->create(QStringLiteral("TimerProgressbar"))
                                   : QtTimerSource().create(QStringLiteral("TimerProgressbar"));
    // Each tick adds one square to Label8; the tick that finds 20 of them empties the text. At the
    // 250 ms set in onDownloaded a round takes 21 ticks, a little over five seconds.
    m_progressTimer->onTimeout = [this] {
        QString text = m_controls.get(QStringLiteral("Label8"), ControlProperty::Text).toString();
        text = text.size() >= 20 ? QString() : text + kSquare;
        m_controls.set(QStringLiteral("Label8"), ControlProperty::Text, text);
    };
}

UpdateDownload::~UpdateDownload() = default;

// Runs `action` once after `ms`. The timer is created on first use and kept in the caller's
// member, so a second call with the same member replaces the action still waiting there. Steps
// that must not cancel each other need separate members.
void UpdateDownload::after(std::unique_ptr<IntervalTimer> &timer, const QString &timerName, int ms,
                           std::function<void()> action)
{
    if (!timer)
        timer = m_ctx.timers ? m_ctx.timers->create(timerName) : QtTimerSource().create(timerName);
    IntervalTimer *raw = timer.get();
    timer->onTimeout = [raw, action = std::move(action)] {
        // Stopped before the action, because the action may arm the same timer again: startStep
        // does so through notInstalled and restartInstalled. Stopping afterwards would cancel that
        // new wait.
        raw->stop();
        action();
    };
    timer->start(ms);
}

// For messages only: the answer is dropped. A question whose answer matters calls the asker
// itself, as onDownloaded does.
void UpdateDownload::ask(const QString &text, Prompt::Icon icon)
{
    Prompt prompt;
    prompt.title = kTitle;
    prompt.text = text;
    prompt.icon = icon;
    m_ctx.asker.ask(prompt);
}

void UpdateDownload::startCheck()
{
    // Both buttons stay hidden during the version check; Command2 comes back as "Abbrechen" once
    // the archive's download starts.
    setVisibleControl(QStringLiteral("Command1"), false);
    setVisibleControl(QStringLiteral("Command2"), false);
    m_run->start();
}

void UpdateDownload::downloadStarted()
{
    // Set again each time, since retryState may have renamed the button to "Ende".
    m_controls.set(QStringLiteral("Command2"), ControlProperty::Text, QStringLiteral("Abbrechen"));
    setVisibleControl(QStringLiteral("Command2"), true);
    setVisibleControl(QStringLiteral("DownloadProgressBar"), true);
    setVisibleControl(QStringLiteral("DownloadLabel"), true);
    showMaximized();
}

void UpdateDownload::downloadProgress(qint64 received, qint64 total)
{
    // The helper moves the bar itself and returns the line for the label. With 1234000 of 5678000
    // bytes the bar stands at 21 and the label ends in "1.234 von 5.678 kB".
    m_controls.set(QStringLiteral("DownloadLabel"), ControlProperty::Text,
                   showDownloadProgress(findChild<QProgressBar *>(QStringLiteral("DownloadProgressBar")),
                                        QStringLiteral("Das Update wird geladen"), received, total));
}

// Command2 has two meanings. During a run it only requests the cancel, and the window reacts when
// downloaded() arrives with Failure::Cancelled; otherwise it closes the window at once.
void UpdateDownload::cancelOrEnd()
{
    if (m_run->isRunning())
        m_run->cancel();
    else
        Q_EMIT finished();
}

void UpdateDownload::onDownloaded(bool ok, UpdateRun::Failure failure)
{
    setVisibleControl(QStringLiteral("DownloadProgressBar"), false);
    setVisibleControl(QStringLiteral("DownloadLabel"), false);
    if (ok) {
        setVisibleControl(QStringLiteral("Command2"), false);
        // Success and the start are only announced once the unpacking succeeded.
        setVisibleControl(QStringLiteral("Label8"), true);
        m_progressTimer->start(250);
        // The window stays up for three seconds before unpackStep hides it to let the running
        // program ask its question.
        after(m_extractTimer, QStringLiteral("LoadExtractZIP_vantorExeZipTimer"), 3000, [this] { unpackStep(); });
        showMaximized();
        return;
    }
    switch (failure) {
    case UpdateRun::Failure::NotWritable:
        // Nothing of the installation was changed: the installed program runs on.
        ask(UpdateRun::systemInstallationText(), Prompt::Icon::Information);
        restartInstalled(0);
        return;
    case UpdateRun::Failure::TimedOut:
        ask(timeOutText(), Prompt::Icon::Exclamation);
        // No start of the installed program here: the user chooses between another attempt and
        // "Ende".
        retryState();
        return;
    case UpdateRun::Failure::Cancelled:
        // A quick update ended the installed program for its file: it starts again. A full
        // update's installed program still runs.
        if (m_run->SchnellUpdateFlag() == -1)
            restartInstalled(0);
        else
            Q_EMIT finished();
        return;
    // NoServer, NoVersion, NoKey, MissingPart and Download share the question below, which differs
    // only in the reasons it gives.
    default:
        break;
    }
    const QString maker = m_ctx.platform.settings.value(InstallationSettings::Key::HerstellerWebseiteAdresse);
    Prompt prompt;
    prompt.title = QStringLiteral("Fehler");
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Exclamation;
    // A check that refused the update says why; a firewall or being offline explains none of them.
    // So does an installation without its server, its key or a part of the program.
    const bool setupFault = failure == UpdateRun::Failure::NoServer || failure == UpdateRun::Failure::NoKey;
    // A setup fault has its own sentence in failureDetail() and is shown as it is; reasonText()
    // would put it in brackets like a message of the transfer layer, if no check refused the
    // update.
    const QString reason = setupFault ? m_run->failureDetail() : UpdateRun::reasonText(m_run->refusal(), m_run->failureDetail());
    QString reasons;
    if (setupFault || m_run->refusal() != VerifiedDownload::Refusal::None)
        reasons = u"Grund: " + reason + u"\r\nEs wurde nichts installiert.\r\n\r\n";
    else
        reasons = QStringLiteral("Mögliche Gründe:\r\n- Sie waren nicht online\r\n- Eine Firewall blockiert die "
                                 "Internetverbindung\r\n")
                  + (reason.isEmpty() ? QString() : reason + u"\r\n") + u"\r\n";
    // Without the maker's address the sentence would point nowhere: it then says to try again.
    const QString retry = maker.trimmed().isEmpty()
                              ? QStringLiteral(">>> Bitte nochmals versuchen <<<")
                              : u">>> Bitte nochmals versuchen oder unter " + maker.trimmed() + u" downloaden <<<";
    prompt.text = QStringLiteral("Das automatische Update ist leider fehlgeschlagen!\r\n\r\n") + reasons + retry
                  + u"\r\n\r\n"
                  + QString(61, u'_') + u"\r\n\r\n"
                  + QStringLiteral("Soll der alte KARVOLIN-DEXAMORA nun wieder gestartet werden?\r\n"
                                   "Bei 'Nein' können Sie das Update nochmals probieren?");
    // Yes starts the installed program after two seconds, with the moving squares in sight; No
    // brings the buttons back for another attempt.
    if (m_ctx.asker.ask(prompt) == Prompt::Answer::Yes) {
        setVisibleControl(QStringLiteral("Label3"), true);
        setVisibleControl(QStringLiteral("Label8"), true);
        m_progressTimer->start(300);
        setVisibleControl(QStringLiteral("Command1"), false);
        restartInstalled(2000);
    } else {
        retryState();
    }
}

// Nothing is running at this point, so Command2 would end the window through cancelOrEnd; its text
// is changed to match.
void UpdateDownload::retryState()
{
    m_controls.set(QStringLiteral("Command2"), ControlProperty::Text, QStringLiteral("Ende"));
    setVisibleControl(QStringLiteral("Command2"), true);
    setVisibleControl(QStringLiteral("Command1"), true);
    showMaximized();
}

// From here on startStep takes its first branch and leaves the downloaded update alone; nothing in
// this code clears the flag again. Even a delay of 0 goes through the timer, and it replaces a
// start step still waiting there.
void UpdateDownload::restartInstalled(int delayMs)
{
    m_restartOnly = true;
    after(m_startTimer, QStringLiteral("KVoderSetupStartenTimer"), delayMs, [this] { startStep(); });
}

void UpdateDownload::unpackStep()
{
    // Nothing is replaced while the program runs: it is asked to end as at any other end, its
    // question to the user in sight.
    hide();
    // Connected before endRunningProgram(), so that an answer emitted during that call is not
    // missed. The single-shot connection keeps a later attempt from running this handler twice.
    connect(
        m_run.get(), &UpdateRun::programEnded, this,
        [this](bool ended, const QString &why) {
            showMaximized();
            if (ended) {
                unpackNow();
                return;
            }
            // The program runs on as it was: nothing to start again.
            ask(u"Das Update wurde nicht installiert.\r\n\r\nGrund: " + why, Prompt::Icon::Exclamation);
            Q_EMIT finished();
        },
        Qt::SingleShotConnection);
    m_run->endRunningProgram();
}

void UpdateDownload::unpackNow()
{
    // Success is told only once the new program runs or the setup has installed it.
    if (const Expected<void, UpdateRun::UnpackError> unpacked = m_run->unpack(); !unpacked) {
        notInstalled(UpdateRun::unpackErrorText(unpacked.error()));
        return;
    }
    // The same timer serves restartInstalled, so only one start step can be pending: either the
    // update's or the installed program's.
    after(m_startTimer, QStringLiteral("KVoderSetupStartenTimer"), 6000, [this] { startStep(); });
}

// Common end for a failed unpacking, a start step that started nothing and a setup that did not
// install. Unlike after a failed download the user gets no choice: once the message is closed, the
// installed program starts a second later.
void UpdateDownload::notInstalled(const QString &reason)
{
    const QString site = m_ctx.platform.settings.value(InstallationSettings::Key::ProduktWebseiteAdresse);
    const QString later = site.trimmed().isEmpty()
                              ? QStringLiteral("Bitte später nochmals probieren.")
                              : u"Bitte später nochmals probieren oder unter " + site.trimmed() + u" das Vollprogramm downloaden.";
    ask(u"Das Update wurde nicht installiert.\r\n\r\nGrund: " + reason + u"\r\n\r\n" + later
            + u" Der 'alte' KARVOLIN-DEXAMORA wird nun gestartet",
        Prompt::Icon::Stop);
    restartInstalled(1000);
}

// Label1 reports the installation and Label3 the program's start, so an installed update whose
// program does not run shows the first without the second.
void UpdateDownload::showSuccess(bool programStarted)
{
    setVisibleControl(QStringLiteral("Label1"), true);
    setVisibleControl(QStringLiteral("Label3"), programStarted);
}

void UpdateDownload::endAfterPause()
{
    after(m_endTimer, QStringLiteral("TimerEnde"), 12000, [this] { Q_EMIT finished(); });
}

// Reached through m_startTimer both after unpacking and after restartInstalled; m_restartOnly
// tells the two apart.
void UpdateDownload::startStep()
{
    if (m_restartOnly) {
        (void)m_run->startInstalledProgram();
        endAfterPause();
        return;
    }
    switch (m_run->startProgramOrSetup()) {
    case UpdateRun::Started::Program:
        tellOnceRunning();
        return;
    // Unlike Nothing, this case does not try the installed program again; the window just ends
    // after the pause.
    case UpdateRun::Started::ProgramFailed:
        ask(QStringLiteral("Das schnelle Update hat leider nicht funktioniert."), Prompt::Icon::Exclamation);
        endAfterPause();
        return;
    case UpdateRun::Started::Nothing:
        // setupFailure() holds the reason only after Nothing, which is why ProgramFailed has a
        // text of its own.
        notInstalled(m_run->setupFailure());
        return;
    case UpdateRun::Started::Setup:
        break;
    }
    // The setup runs from the updater's private folder: the updater waits, out of sight after a
    // while, until the setup has ended and the folder is gone, and tells the outcome then.
    connect(m_run.get(), &UpdateRun::setupEnded, this, &UpdateDownload::setupEnded, Qt::SingleShotConnection);
    // Here m_endTimer does not end the window, it only hides it if the setup is still running
    // after 12 seconds. finished() has to wait for setupEnded, because this object owns the run
    // that watches the setup.
    after(m_endTimer, QStringLiteral("TimerEnde"), 12000, [this] {
        if (m_run->isSetupRunning())
            hide();
    });
}

void UpdateDownload::setupEnded(bool installed)
{
    // Drops the pending hide, so the outcome stays in sight. The timer exists by now, as startStep
    // arms it right after making the connection that leads here.
    m_endTimer->stop();
    showMaximized();
    if (!installed) {
        notInstalled(m_run->setupFailure());
        return;
    }
    // The setup only installs; starting the new program is left to this step. If it cannot be
    // launched there is no programRuns() to wait for, so the outcome is told directly.
    if (m_run->startInstalledProgram()) {
        tellOnceRunning();
        return;
    }
    showSuccess(false);
    ask(UpdateRun::programNotRunningText(), Prompt::Icon::Exclamation);
    endAfterPause();
}

// Holds the outcome back until the program has taken its lock or the start limit has passed, 20
// seconds by default. The connection comes before watchProgramStart() so that an immediate answer
// is caught. With `running` false the update still counts as installed, and a message says that
// the program does not run.
void UpdateDownload::tellOnceRunning()
{
    connect(
        m_run.get(), &UpdateRun::programRuns, this,
        [this](bool running) {
            showSuccess(running);
            if (!running)
                ask(UpdateRun::programNotRunningText(), Prompt::Icon::Exclamation);
            endAfterPause();
        },
        Qt::SingleShotConnection);
    m_run->watchProgramStart();
}

} // namespace kd
