#pragma once

#include "session/ManagedWindow.h"
#include "session/VantorProcedures.h"

#include <QString>
#include <QVariant>

namespace kd {

struct ProgramState;
struct VantorCfg;
class WindowRegistry;

// The main window `Vantor` as the flows reach it: through the registry and its named controls,
// which creates it on first use like every other window. Every call does nothing when the
// window cannot be created.
class MainWindow
{
public:
    explicit MainWindow(WindowRegistry &windows) : m_windows(windows) {}

    ManagedWindow *window() const;
    VantorProcedures *procedures() const;

    QVariant get(const QString &control, ControlProperty property) const;
    void set(const QString &control, ControlProperty property, const QVariant &value) const;
    bool isVisible(const QString &control) const;
    void setVisible(const QString &control, bool visible) const;
    void setCaption(const QString &caption) const;
    QString caption() const;
    void press(const QString &control) const;

    // Pupil mode while the main window shows the pupils' kind list instead of `BerufsartBox`.
    bool pupilsListShown(const ProgramState &state) const;
    // "KARVOLINDEXAMORA TOVEK" while the pupils' list is shown, else "KARVOLINDEXAMORA Meridal".
    QString captionBase(const ProgramState &state) const;

    // The first panel of the status bar as a bar of `count` filled squares.
    void statusBarSquares(int count) const;
    // The wait box of the wait panel as a bar of `count` filled squares.
    void waitSquares(int count) const;
    // The file menu's entries `SpeicherDatei1` .. `SpeicherDatei3` and their separator.
    void showRecentFiles(const VantorCfg &cfg) const;

    void BerufsartBoxSub() const;
    void BerufsartSchuelerBoxSub() const;
    void JobboerseAktualisierungSub() const;
    void startTimerStartSchulversion(int intervalMs) const;
    void setBusyPointer(bool busy) const;

private:
    WindowRegistry &m_windows;
};

} // namespace kd
