#pragma once

#include "session/ui/WidgetWindow.h"
#include "record/Prompt.h"

#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kd {

struct AppContext;

// The base of the frame's small windows: named-control access over the child widgets, closing
// by the frame or by a button unloads the window through the registry, and the window is
// placed over the main window's area right of its status panel and owned by the main window
// while it is shown.
class AppWindow : public WidgetWindow<QWidget>
{
    Q_OBJECT

public:
    AppWindow(AppContext &ctx, const QString &name, const QString &caption);

    QString windowName() const override { return m_name; }
    void showWindow() override;
    // Shows the window and waits until it is unloaded (the user window at start).
    void showModal() override;

    // Unloads the window once the current event is handled (it destroys this window).
    void requestUnload();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Horizontally centred on the main window's area right of `Border`, then moved `leftTwips`
    // to the left; vertically centred, then moved `downTwips` down.
    void placeOnMainWindow(int leftTwips, int downTwips);
    // Places the window so when it is shown: the first time only, or at every show.
    void placeWhenShown(int leftTwips, int downTwips, bool everyShow = false);
    void showEvent(QShowEvent *event) override;
    // A message with the window's caption as its title; an empty text shows nothing.
    void message(const QString &text, Prompt::Icon icon = Prompt::Icon::None);
    void setVisibleControl(const QString &name, bool visible) { m_controls.set(name, ControlProperty::Visible, visible); }
    bool isShownControl(const QString &name) const { return m_controls.get(name, ControlProperty::Visible).toBool(); }

    // Named widgets with the frame windows' look.
    QPushButton *button(const QString &name, const QString &text);
    QPushButton *linkButton(const QString &name, const QString &text); // a label that acts on a click
    QLabel *label(const QString &name, const QString &text);
    QRadioButton *option(const QString &name, const QString &text);

    AppContext &m_ctx;

private:
    QString m_name;
    bool m_unloadRequested = false;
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
