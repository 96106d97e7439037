#pragma once

#include "session/ManagedWindow.h"
#include "session/ControlDescription.h"

#include <QString>
#include <QVariant>

class QAbstractButton;
class QAction;
class QMenu;
class QObject;
class QToolBar;
class QWidget;

namespace kd {

// Named-control access over the child widgets and actions of one window, found by objectName:
// what ManagedWindow offers, for every window built on widgets (plain windows and the main
// window alike). Geometry is in twips.
class WidgetControls
{
public:
    explicit WidgetControls(QWidget *root) : m_root(root) {}

    // The widget of the name, else the action; looked up in the window's index of names.
    QObject *find(const QString &name) const;
    // The action of the name, also where a widget has the same name (a menu and its action).
    QAction *action(const QString &name) const;
    bool has(const QString &name) const { return find(name) != nullptr; }
    // get, set and press note a name the window lacks (UnknownNames) and do nothing else with it.
    QVariant get(const QString &name, ControlProperty property) const;
    void set(const QString &name, ControlProperty property, const QVariant &value) const;
    // Clicks a button or triggers an action as the user would.
    void press(const QString &name) const;

    // A widget or action for the control, named after it: actions go into `menu` (or onto the
    // container when there is none), toolbar buttons onto `toolBar` (or into the container's
    // layout), everything else into the container's layout.
    static QObject *create(const ControlDescription &desc, QWidget *container, QMenu *menu = nullptr,
                           QToolBar *toolBar = nullptr);

    // Checks or clears an option; an option of an exclusive group is cleared too, which the
    // group alone refuses for its last checked option.
    static void setOptionChecked(QAbstractButton *option, bool on);
    // Sets a control's text as `set(name, Text, …)` does, for a window that holds the control
    // itself: the raw text is kept for reading back, a caption shows an "&" as written.
    static void setText(QObject *control, const QString &text);

private:
    QObject *findOrNote(const QString &name) const;

    QWidget *m_root;
};

} // namespace kd
