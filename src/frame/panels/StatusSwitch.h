#pragma once

#include "frame/panels/StatusPanelTables.h"

#include <QString>

namespace kd {

struct AppContext;
class ManagedWindow;
class MainWindow;
class PanelHooks;

// The switchboard of data entry behind the main window's status panel: choosing a document entry
// closes the other wizards and opens the chosen one; choosing a step entry shows that page in the
// open wizard with its header, preview and focus, marks the entry and refreshes the done marks.
// The wizards' `weiter` and `Zurueck` move by choosing entries here. Everything goes through the
// registry and named controls; a missing window or control skips that step.
class StatusSwitch
{
public:
    StatusSwitch(AppContext &ctx, PanelHooks &hooks);

    // Code choosing an entry, as setting its value: marks it chosen (the others of its array
    // not) and runs its selection; nothing when it is already chosen.
    void choose(PanelArray array, int index);
    void unchooseAll(PanelArray array);
    // True while this object itself changes which entry is chosen: a window that reports the
    // change of an entry's value must not report it back as a selection then.
    bool choosing() const { return m_choosing > 0; }
    // The selection event of an entry: the window reports that its value became chosen (by a
    // click or by code elsewhere). Marks the others of the array unchosen and switches.
    void selected(PanelArray array, int index);
    // A click on the entry that is already chosen: it raises no selection, but while the
    // entry's wizard is closed it opens it as a selection does.
    void chosenEntryClicked(PanelArray array, int index);

    // Mouse presses before a selection takes effect.
    void documentEntryPressed();
    void letterEntryPressed();
    void thirdPageEntryPressed();
    // The CV sub-panel got the focus.
    void cvSubPanelFocused();

    // Start of the guided mode: from the menu entry " Assistent" or from the popup entry.
    void startGuidedMode(bool fromMenu);

    // The wizards' next and back buttons for a document (`AssistentDokument`).
    void weiter(int document);
    void zurueck(int document);

    // Done marks: a press shows the notice and opens the step; a release derives the marks again.
    void doneMarkPressed(PanelArray array, int index);
    void doneMarkReleased(PanelArray array);
    void refreshDoneMarks(PanelArray array);

    PanelHooks &hooks() const { return m_hooks; }

    // `TimerTXT`'s tick: hides the wizards' preview notices.
    void timerTxtTick();

private:
    void documentSwitch(int d);
    void cvStepSwitch(int i);
    void letterStepSwitch(int i);
    void thirdPageStepSwitch(int i);
    // The ratings check before letter step 4; true when it opened the career page instead.
    bool ratingsCheckOpensCareer();
    void markChosen(PanelArray array, int index);
    void setLook(PanelArray array, int index, bool current);
    void setNavigation(ManagedWindow *wizard, const QString &next, int i, int last);
    bool guided() const;
    bool pupilMode() const;
    bool german() const;
    MainWindow main() const;

    AppContext &m_ctx;
    PanelHooks &m_hooks;
    int m_choosing = 0;
};

} // namespace kd
