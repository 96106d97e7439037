#include "session/WindowRegistry.h"

#include "session/UnknownNames.h"
#include "session/WindowNames.h"

#include <algorithm>

namespace kd {

WindowRegistry::~WindowRegistry()
{
    unloadAll();
}

void WindowRegistry::add(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

bool WindowRegistry::isRegistered(const QString &name) const
{
    return m_factories.contains(name);
}

QStringList WindowRegistry::names() const
{
    QStringList list = m_factories.keys();
    list.sort();
    return list;
}

bool WindowRegistry::known(const QString &name) const
{
    // A window of the program that this registry lacks (a test's) is no error.
    if (m_factories.contains(name) || WindowNames::all().contains(name))
        return true;
    UnknownNames::noteWindow(name);
    return false;
}

ManagedWindow *WindowRegistry::loaded(const QString &name) const
{
    const auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const auto &entry) { return entry.first == name; });
    return it == m_loaded.end() ? nullptr : it->second.get();
}

ManagedWindow *WindowRegistry::load(const QString &name)
{
    if (!known(name))
        return nullptr;
    if (ManagedWindow *window = loaded(name))
        return window;
    const auto factory = m_factories.constFind(name);
    // A program window that this registry does not carry (a test's partial set) loads as nothing;
    // so does a window while it is built or while it closes: the handlers it runs do not bring
    // it back (the main window, whose close closes the others, whose close handlers ask it).
    if (factory == m_factories.cend() || m_constructing.contains(name) || m_closing.contains(name))
        return nullptr;
    // The load handling may itself load or unload other windows, so the new window joins the
    // list only once it exists.
    m_constructing.append(name);
    std::unique_ptr<ManagedWindow> window = (*factory)();
    m_constructing.removeOne(name);
    if (!window)
        return nullptr;
    ManagedWindow *raw = window.get();
    m_loaded.emplace_back(name, std::move(window));
    return raw;
}

ManagedWindow *WindowRegistry::find(const QString &name) const
{
    return known(name) ? loaded(name) : nullptr;
}

QStringList WindowRegistry::loadedNames() const
{
    QStringList list;
    for (const auto &entry : m_loaded)
        list.append(entry.first);
    return list;
}

void WindowRegistry::unload(const QString &name)
{
    if (!known(name))
        return;
    const auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const auto &entry) { return entry.first == name; });
    if (it == m_loaded.end())
        return;
    // Out of the list first: a closing handler that unloads this window again finds nothing.
    // `name` may be the entry's own name (unloadAll): keep a copy before the entry goes.
    const QString closing = name;
    std::unique_ptr<ManagedWindow> window = std::move(it->second);
    m_loaded.erase(it);
    m_closing.append(closing);
    window->closing();
    window.reset();
    m_closing.removeOne(closing);
}

void WindowRegistry::unload(const QStringList &names)
{
    for (const QString &name : names) {
        if (runsWork && isLoaded(name) && runsWork(name))
            continue;
        unload(name);
    }
}

bool WindowRegistry::close(const QString &name)
{
    ManagedWindow *window = find(name);
    if (window && !window->mayClose())
        return false;
    unload(name);
    return !loaded(name);
}

void WindowRegistry::unloadAll()
{
    while (!m_loaded.empty())
        unload(m_loaded.back().first);
}

} // namespace kd
