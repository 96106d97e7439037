/*
 * Passes reads, writes and procedure calls on to the main window, which is asked from the registry
 * anew for each access and not kept here. Control properties and the caption go through window(),
 * the main window's own procedures through procedures(). When either gives null, reads return an
 * empty value and the other calls do nothing, so callers needn't test for the window first.
 */
#include "session/MainWindow.h"
#include "session/WindowNames.h"

#include "session/ProgramState.h"
#include "record/VantorCfg.h"
#include "session/WindowRegistry.h"

namespace kd {

ManagedWindow *MainWindow::window() const
{
    return m_windows.load(WindowNames::Vantor);
}

// The cast gives null both for a null window and for one that doesn't implement VantorProcedures;
// the forwarding methods below treat the two alike.
VantorProcedures *MainWindow::procedures() const
{
    return dynamic_cast<VantorProcedures *>(window());
}

QVariant MainWindow::get(const QString &control, ControlProperty property) const
{
    ManagedWindow *w = window();
    return w ? w->controlProperty(control, property) : QVariant();
}

void MainWindow::set(const QString &control, ControlProperty property, const QVariant &value) const
{
    if (ManagedWindow *w = window())
        w->setControlProperty(control, property, value);
}

bool MainWindow::isVisible(const QString &control) const
{
    // Without a window the empty QVariant converts to false, so the control counts as hidden.
    return get(control, ControlProperty::Visible).toBool();
}

void MainWindow::setVisible(const QString &control, bool visible) const
{
    set(control, ControlProperty::Visible, visible);
}

void MainWindow::setCaption(const QString &caption) const
{
    if (ManagedWindow *w = window())
        w->setCaption(caption);
}

QString MainWindow::caption() const
{
    const ManagedWindow *w = window();
    return w ? w->caption() : QString();
}

void MainWindow::press(const QString &control) const
{
    if (ManagedWindow *w = window())
        w->pressControl(control);
}

// Needs both the flag and a hidden BerufsartBox. As a control of a null window counts as hidden,
// the flag alone decides then.
bool MainWindow::pupilsListShown(const ProgramState &state) const
{
    return state.SchuelerversionFlag == 1 && !isVisible(QStringLiteral("BerufsartBox"));
}

QString MainWindow::captionBase(const ProgramState &state) const
{
    return pupilsListShown(state) ? QStringLiteral("KARVOLINDEXAMORA TOVEK") : QStringLiteral("KARVOLINDEXAMORA Meridal");
}

// Each square is a letter n, which Wingdings draws as a filled square: a count of 3 writes "nnn",
// and 0 empties the text.
void MainWindow::statusBarSquares(int count) const
{
    const QString bar = QStringLiteral("InfoZeileStatusBar");
    // A load hides the bar at its end; the next progress shows it again.
    setVisible(bar, true);
    set(bar, ControlProperty::FontName, QStringLiteral("wingdings"));
    set(bar, ControlProperty::Text, QString(count, u'n'));
}

void MainWindow::waitSquares(int count) const
{
    set(QStringLiteral("WaitBox"), ControlProperty::Text, QString(count, u'n'));
}

void MainWindow::showRecentFiles(const VantorCfg &cfg) const
{
    const QString entries[] = {cfg.LetzteDatei1, cfg.LetzteDatei2, cfg.LetzteDatei3};
    bool any = false;
    // The control names count from 1, so entries[0] goes to SpeicherDatei1. If only LetzteDatei2
    // is set, SpeicherDatei2 and trenn10 are made visible.
    for (int i = 0; i < 3; ++i) {
        const QString control = QStringLiteral("SpeicherDatei%1").arg(i + 1);
        set(control, ControlProperty::Text, entries[i]);
        // An empty entry still has its text written above, but its control's visibility is left as
        // it was.
        if (!entries[i].isEmpty()) {
            setVisible(control, true);
            any = true;
        }
    }
    if (any)
        setVisible(QStringLiteral("trenn10"), true);
}

void MainWindow::BerufsartBoxSub() const
{
    if (VantorProcedures *p = procedures())
        p->BerufsartBoxSub();
}

void MainWindow::BerufsartSchuelerBoxSub() const
{
    if (VantorProcedures *p = procedures())
        p->BerufsartSchuelerBoxSub();
}

void MainWindow::JobboerseAktualisierungSub() const
{
    if (VantorProcedures *p = procedures())
        p->JobboerseAktualisierungSub();
}

void MainWindow::startTimerStartSchulversion(int intervalMs) const
{
    if (VantorProcedures *p = procedures())
        p->startTimerStartSchulversion(intervalMs);
}

void MainWindow::setBusyPointer(bool busy) const
{
    if (VantorProcedures *p = procedures())
        p->setBusyPointer(busy);
}

} // namespace kd
