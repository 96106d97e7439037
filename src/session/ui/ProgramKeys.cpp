/*
 * Lets another window answer the shortcuts of the main window's menu. lend collects the keyed menu
 * entries, takes away the keys the window already uses, and gives the window an action for the
 * keys that remain of an entry; triggering it triggers the entry. It needs the menus built: a call
 * before that leaves the window unmarked, so a later call still does the work.
 */
#include "session/ui/ProgramKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace kd::ProgramKeys {

namespace {

constexpr const char *kLent = "kdProgramKeysLent";

// The entries of the main window's menu bar that have keys, its sub-menus' included.
void keyedEntries(const QList<QAction *> &actions, QList<QAction *> &keyed)
{
    for (QAction *action : actions) {
        if (QMenu *menu = action->menu())
            keyedEntries(menu->actions(), keyed);
        else if (!action->shortcuts().isEmpty())
            keyed << action;
    }
}

// The keys `window` answers itself: its actions' and shortcuts'.
QList<QKeySequence> ownKeys(const QWidget &window)
{
    QList<QKeySequence> keys;
    QList<QAction *> actions = window.actions();
    actions << window.findChildren<QAction *>();
    for (const QAction *action : std::as_const(actions)) {
        // A WidgetShortcut key answers only while its own widget has the focus, so it doesn't
        // count as taken by the window.
        if (action->shortcutContext() != Qt::WidgetShortcut)
            keys << action->shortcuts();
    }
    for (const QShortcut *shortcut : window.findChildren<QShortcut *>())
        keys << shortcut->keys();
    return keys;
}

} // namespace

void lend(QWidget &window, QWidget &mainWindow)
{
    if (&window == &mainWindow || !window.isWindow() || window.property(kLent).toBool())
        return;
    auto *bar = mainWindow.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        return;
    QList<QAction *> entries;
    keyedEntries(bar->actions(), entries);
    // Before the main window's menus are built there is nothing to lend yet.
    if (entries.isEmpty())
        return;
    // Marked only now that there are entries. A second pass would add a second action for the same
    // key, and Qt triggers neither of two that clash.
    window.setProperty(kLent, true);
    const QList<QKeySequence> own = ownKeys(window);
    for (QAction *entry : std::as_const(entries)) {
        QList<QKeySequence> keys;
        for (const QKeySequence &key : entry->shortcuts()) {
            if (!own.contains(key))
                keys << key;
        }
        if (keys.isEmpty())
            continue;
        auto *lent = new QAction(entry->text(), &window);
        lent->setShortcuts(keys);
        window.addAction(lent);
        QObject::connect(lent, &QAction::triggered, entry,
                         [entry = QPointer<QAction>(entry), target = QPointer<QWidget>(&window)] {
                             // Tested at each press, since the entry's state and the window's
                             // modality can change after the lending.
                             if (entry && entry->isEnabled() && entry->isVisible() && target && !target->isModal())
                                 entry->trigger();
                         });
    }
}

} // namespace kd::ProgramKeys
