#pragma once

#include "session/AppContext.h"
#include "session/PlainWindow.h"
#include "frame/windows/StandInWindows.h"
#include "session/StepWizard.h"
#include "session/VantorProcedures.h"

#include <QStringList>

namespace kd::test {

// What the recording windows saw, kept beyond their unload.
struct WindowLog
{
    QStringList loads;           // window names in load order
    QStringList unloads;         // window names in unload order
    QStringList presses;         // "Window.Control"
    QStringList calls;           // procedures of the main window
};

// A window without widgets for the flow tests: keeps the control values of its stand-in's list,
// runs the stand-in's load and closing effects, and records presses. Unknown controls are noted
// as in every window (UnknownNames).
class RecordingWindow : public PlainWindow
{
public:
    RecordingWindow(AppContext &ctx, WindowLog &log, const QString &name, const QString &caption,
                    const QList<ControlDescription> &controls);
    RecordingWindow(AppContext &ctx, WindowLog &log, const WindowDescription &desc);

    void closing() override;

protected:
    void pressed(const QString &control) override;

    AppContext &m_ctx;
    WindowLog &m_log;
    std::function<void(AppContext &)> m_closing;
};

// The CV wizard for the flow tests: the named controls the frame reaches, and the steps it is
// asked to show, recorded as "Leben_Assi.showStep(n)".
class RecordingCvWizard : public RecordingWindow, public StepWizard
{
public:
    RecordingCvWizard(AppContext &ctx, WindowLog &log);
    void showStep(int step) override;
};

// The main window for the flow tests: its procedures are recorded by name.
class RecordingVantor : public RecordingWindow, public VantorProcedures
{
public:
    RecordingVantor(AppContext &ctx, WindowLog &log);

    void BerufsartBoxSub() override { m_log.calls << QStringLiteral("BerufsartBoxSub"); }
    void BerufsartSchuelerBoxSub() override { m_log.calls << QStringLiteral("BerufsartSchuelerBoxSub"); }
    void JobboerseAktualisierungSub() override { m_log.calls << QStringLiteral("JobboerseAktualisierungSub"); }
    void startTimerStartSchulversion(int intervalMs) override
    {
        m_log.calls << QStringLiteral("TimerStartSchulversion %1").arg(intervalMs);
    }
    void startGuidedMode(bool fromMenu) override
    {
        m_log.calls << (fromMenu ? QStringLiteral("startGuidedMode(menu)") : QStringLiteral("startGuidedMode(popup)"));
    }
    void setBusyPointer(bool busy) override { m_log.calls << (busy ? QStringLiteral("busy") : QStringLiteral("arrow")); }
    void startWindowTimer(const QString &timer, int intervalMs) override
    {
        m_log.calls << QStringLiteral("%1 %2").arg(timer).arg(intervalMs);
    }
    void stopWindowTimer(const QString &timer) override { m_log.calls << timer + QStringLiteral(" stop"); }
    void startNeuAltNachBenutzerTimer(int intervalMs) override
    {
        m_log.calls << QStringLiteral("NeuAltNachBenutzerTimer %1").arg(intervalMs);
    }
};

// Registers a recording window for every stand-in and for the exit dialog and the start window
// (with their effects), a recording main window, and the frame's windows without widgets.

// The output window as the frame's flows see it: its controls and what its load and closing do
// to the program (the real window lives in the output module).
const WindowDescription &outputWindowDescription();

void registerRecordingWindows(AppContext &ctx, WindowLog &log);

} // namespace kd::test
