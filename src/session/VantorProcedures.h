#pragma once

#include <QString>

namespace kd {

// The procedures of the main window `Vantor` that other windows call. The main window implements
// them; reach them through MainWindow.
class VantorProcedures
{
public:
    virtual ~VantorProcedures() = default;

    // Applies the kind that `BerufsartBox` shows to the main window.
    virtual void BerufsartBoxSub() = 0;
    // Refreshes the job-offer panel.
    virtual void JobboerseAktualisierungSub() = 0;
    // Starts the one-shot timer that lays the status panel out for the current mode.
    virtual void startTimerStartSchulversion(int intervalMs) = 0;
    // Starts the guided mode through the status panel: from the menu entry " Assistent" or from
    // the popup menu's "Assistent starten".
    virtual void startGuidedMode(bool fromMenu) = 0;
    // The hourglass pointer while a long step runs, the normal arrow afterwards.
    virtual void setBusyPointer(bool busy) = 0;
    // Starts the one-shot timer `NeuAltNachBenutzerTimer` that opens the next dialog once the
    // users window has closed.
    virtual void startNeuAltNachBenutzerTimer(int intervalMs) { Q_UNUSED(intervalMs) }
    // Starts or stops one of the main window's timers by name: "NeuAltNachBenutzerTimer",
    // "TimerautomatischerUpdatecheckFehler", "ProgressTimer", "ButtonHintergrundTimer".
    virtual void startWindowTimer(const QString &timer, int intervalMs) = 0;
    virtual void stopWindowTimer(const QString &timer) = 0;
    // Applies the entry that the pupils' kind list `BerufsartSchuelerBox` shows.
    virtual void BerufsartSchuelerBoxSub() {}
    // A wizard's `weiter` and `Zurueck` for a document (0 CV .. 3 cover sheet): the status panel
    // moves to the next or previous step, or past the last one.
    virtual void wizardWeiter(int document) { Q_UNUSED(document) }
    virtual void wizardZurueck(int document) { Q_UNUSED(document) }
    // The output window closed: no entry of the output selector stays marked.
    virtual void outputClosed() {}
};

} // namespace kd
