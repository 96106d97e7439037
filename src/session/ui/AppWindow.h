#pragma once

#include "session/ui/WidgetWindow.h"
#include "record/Prompt.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kd {

struct AppContext;

// The base of every widget window of the program: named-control access over the child widgets,
// closing by the frame or by a button unloads the window through the registry (once the current
// event is over), the window is placed over the main window's area right of its status panel,
// and it stays above the main window (its transient parent) while it is shown.
class AppWindow : public WidgetWindow<QWidget>
{
    Q_OBJECT

public:
    // How the window is framed: as a dialog with the program's button look (the default), or as
    // a window of its own with the style's buttons. A window of the main program is a dialog
    // over the main window in any case; `dialog` false frames the updater's and the
    // uninstaller's windows as their programs' main windows.
    struct Frame
    {
        bool dialog = true;
        bool buttonLook = true;
    };

    AppWindow(AppContext &ctx, const QString &name, const QString &caption);
    AppWindow(AppContext &ctx, const QString &name, const QString &caption, Frame frame);
    ~AppWindow() override;

    QString windowName() const override { return m_name; }
    void showWindow() override;
    // Shows the window and waits until it is unloaded (the user window at start).
    void showModal() override;

    // Unloads the window once the current event is handled (it destroys this window).
    void requestUnload();

protected:
    // The close box unloads the window unless closeRequested() keeps it.
    void closeEvent(QCloseEvent *event) override;
    // Asked by the close box; a window that answers false stays (and handles the close itself).
    virtual bool closeRequested() { return true; }
    // Runs `handling` from the application's queue, after the current event: for handling that
    // may unload this window. It runs even if the window is gone by then, not once the run's
    // context ended.
    void runQueued(std::function<void()> handling);
    // As runQueued, but only while this window still exists.
    void runQueuedWhileAlive(std::function<void()> handling);
    // Horizontally centred on the main window's area right of `Border`, then moved `leftTwips`
    // to the left; vertically centred, then moved `downTwips` down.
    void placeOnMainWindow(int leftTwips, int downTwips);
    // `geometry` moved, and shrunk where it is larger, so that it lies within the available
    // geometry of the screen that `onScreenOf` is on.
    static QRect withinScreen(QRect geometry, const QWidget *onScreenOf);
    // Places the window so when it is shown: the first time only, or at every show.
    void placeWhenShown(int leftTwips, int downTwips, bool everyShow = false);
    // Placement keeps the window's size instead of fitting it to its layout first (windows
    // whose controls lie at designed places).
    void keepSizeWhenPlaced() { m_fitWhenPlaced = false; }
    // Escape does what the window's close box does, which may ask first (a wizard, the
    // notes); a box that gives Escape a meaning of its own keeps the key.
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A message with the window's caption as its title; an empty text shows nothing.
    void message(const QString &text, Prompt::Icon icon = Prompt::Icon::None);
    // That message, for a routine that puts it to the user itself.
    Prompt windowMessage(const QString &text, Prompt::Icon icon) const;
    void setVisibleControl(const QString &name, bool visible) { m_controls.set(name, ControlProperty::Visible, visible); }
    bool isShownControl(const QString &name) const { return m_controls.get(name, ControlProperty::Visible).toBool(); }

    // Named widgets with the frame windows' look.
    QPushButton *button(const QString &name, const QString &text);
    QPushButton *linkButton(const QString &name, const QString &text); // a label that acts on a click
    QLabel *label(const QString &name, const QString &text);
    QRadioButton *option(const QString &name, const QString &text);
    // A wizard's drag by its title labels, fed from their event filter: a left press starts it,
    // each move moves the window and keeps its place as the wizards' place, the release ends
    // it. True when the event was the drag's.
    bool dragWizardByLabel(QEvent *event);
    // The same drag for any window dragged by labels; `moved` keeps the place after each move.
    bool dragByLabel(QEvent *event, const std::function<void()> &moved);
    // The main window's right-click menu, as the wizards show it over themselves.
    void popupContextMenu(const QPoint &globalPos);

    AppContext &m_ctx;

private:
    // The main window becomes this window's transient parent.
    void stayOverMainWindow();

    QString m_name;
    bool m_unloadRequested = false;
    bool m_shown = false;
    bool m_fitWhenPlaced = true;
    std::optional<bool> m_sizedItself; // known at the first placement
    bool m_dragging = false;
    QPoint m_dragStart;
    struct Placement
    {
        int left = 0;
        int down = 0;
        bool everyShow = false;
        bool wanted = false;
        bool done = false;
    } m_placement;
};

} // namespace kd
