#pragma once

#include "session/ManagedWindow.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace kd {

// Every window of the program by name: loaded on first use, unloaded on close. The lists of
// windows that a window closes when it loads are data passed to unload(), not code. Asking for
// a name that is neither registered nor one of WindowNames is a programming error: it is noted
// (UnknownNames).
class WindowRegistry
{
public:
    using Factory = std::function<std::unique_ptr<ManagedWindow>()>;

    WindowRegistry() = default;
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    // Registers or replaces the factory of a window.
    void add(const QString &name, Factory factory);
    bool isRegistered(const QString &name) const;
    QStringList names() const;

    // The loaded window, or a new one (which runs its load handling); nullptr for a name that
    // is not registered or while that window's own construction is under way.
    ManagedWindow *load(const QString &name);
    template <class T>
    T *load(const QString &name)
    {
        return dynamic_cast<T *>(load(name));
    }

    ManagedWindow *find(const QString &name) const;
    template <class T>
    T *find(const QString &name) const
    {
        return dynamic_cast<T *>(find(name));
    }
    bool isLoaded(const QString &name) const { return find(name) != nullptr; }
    QStringList loadedNames() const;

    // Runs the window's closing handling and destroys it; nothing when it is not loaded.
    // Closing handlers may load and unload other windows.
    void unload(const QString &name);
    // A window of the list whose long work runs stays (runsWork).
    void unload(const QStringList &names);
    // Unloads the window unless it refuses (ManagedWindow::mayClose); true when it is gone.
    bool close(const QString &name);
    // Every loaded window, the most recently loaded first.
    void unloadAll();

    // Long work runs in the window: the lists of windows that another window closes when it
    // loads pass it by; only a path that asked the ledger closes it. AppContext asks its ledger.
    std::function<bool(const QString &window)> runsWork;

private:
    // Notes a name that is neither registered nor a window of the program.
    bool known(const QString &name) const;
    ManagedWindow *loaded(const QString &name) const;

    QHash<QString, Factory> m_factories;
    // Loaded windows in load order.
    std::vector<std::pair<QString, std::unique_ptr<ManagedWindow>>> m_loaded;
    QStringList m_constructing;
    QStringList m_closing;
};

} // namespace kd
