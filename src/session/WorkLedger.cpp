/*
 * Asks the holders of unsaved or running work, on behalf of the paths that save, end, restore or
 * recover it. The shared state is m_holders, in the order of joining: settle() and writeAutosave()
 * walk it from the newest holder back, the other walks go forward. Steps that may change the
 * membership go through eachStill(); plain queries read the list directly. Adopted holders are
 * owned here and join like the rest.
 */
#include "session/WorkLedger.h"

#include <QDir>

#include <algorithm>

namespace kd {

// An unmodified holder passes without a write; a modified one passes only if save() succeeds.
bool WorkHolder::settle(const QString &title)
{
    Q_UNUSED(title);
    return !isModified() || save().has_value();
}

// `order` is by value, so joining or leaving during a step cannot invalidate the loop. A departed
// holder's pointer is compared but not dereferenced, and one that joins meanwhile gets no turn.
template <class Step>
void WorkLedger::eachStill(std::vector<WorkHolder *> order, Step step) const
{
    for (WorkHolder *holder : order) {
        if (std::ranges::find(m_holders, holder) != m_holders.end())
            step(*holder);
    }
}

void WorkLedger::commitPending() const
{
    eachStill(m_holders, [](WorkHolder &holder) { holder.commitPending(); });
}

std::vector<WorkHolder *> WorkLedger::modified() const
{
    std::vector<WorkHolder *> result;
    for (WorkHolder *holder : m_holders)
        if (holder->isModified())
            result.push_back(holder);
    return result;
}

bool WorkLedger::isRunning() const
{
    if (longWork.isRunning())
        return true;
    return std::ranges::any_of(m_holders, [](const WorkHolder *holder) { return holder->isRunning(); });
}

bool WorkLedger::isRunning(const QString &window) const
{
    return std::ranges::any_of(m_holders, [&window](const WorkHolder *holder) {
        // Holders tied to no window return an empty name, so an empty `window` would otherwise
        // match all of them.
        return !window.isEmpty() && holder->workWindow() == window && holder->isRunning();
    });
}

void WorkLedger::reloadReplaced(const QStringList &paths) const
{
    QStringList replaced;
    for (const QString &path : paths)
        replaced << QDir::cleanPath(path);
    eachStill(m_holders, [&replaced](WorkHolder &holder) {
        const QStringList shown = holder.shownFiles();
        // Both sides are cleaned, so "C:/a//b.rtf" and "C:/a/./b.rtf" count as the same file.
        // Empty paths stand for no file and are passed over.
        const bool replacedShown = std::ranges::any_of(
            shown, [&replaced](const QString &path) { return !path.isEmpty() && replaced.contains(QDir::cleanPath(path)); });
        if (replacedShown)
            holder.reload();
    });
}

void WorkLedger::closeWriters() const
{
    eachStill(m_holders, [](WorkHolder &holder) { holder.closeWriters(); });
}

bool WorkLedger::settle(const QString &title, const WorkHolder *leaveOut) const
{
    commitPending();
    bool goesOn = true;
    eachStill({m_holders.rbegin(), m_holders.rend()}, [&](WorkHolder &holder) {
        // eachStill() cannot be left early, so the flag skips the rest: if C settles and B
        // refuses, the older A is not asked, and what C saved stays saved. isModified() is read at
        // each turn, so work a newer holder handed to an older one is seen.
        if (goesOn && &holder != leaveOut && holder.isModified() && !holder.settle(title))
            goesOn = false;
    });
    return goesOn;
}

FileWritten WorkLedger::writeAutosave(AutosaveSet &set) const
{
    FileWritten first;
    // The newest first: a window's pending work reaches the application's state before the
    // application's holders write it.
    eachStill({m_holders.rbegin(), m_holders.rend()}, [&](WorkHolder &holder) {
        const FileWritten written = holder.writeAutosave(set);
        // A default FileWritten means success, so `first` takes the first failure and later ones
        // do not overwrite it.
        if (!written && first)
            first = written;
    });
    return first;
}

void WorkLedger::recover(const QString &folder) const
{
    if (!QDir(folder).exists())
        return;
    eachStill(m_holders, [&folder](WorkHolder &holder) { holder.recover(folder); });
}

void WorkLedger::adoptHolder(std::unique_ptr<WorkHolder> holder, std::type_index type, bool application)
{
    // adoptedOf() compares the exact type given to adopt(), so a holder adopted as a derived type
    // is not found through its base.
    Q_ASSERT(!adoptedOf(type));
    if (application)
        m_application = holder.get();
    m_adoptedByType.emplace_back(type, holder.get());
    m_adoptions.push_back(join(*holder));
    m_adopted.push_back(std::move(holder));
}

WorkHolder *WorkLedger::adoptedOf(std::type_index type) const
{
    for (const auto &[adoptedType, holder] : m_adoptedByType) {
        if (adoptedType == type)
            return holder;
    }
    return nullptr;
}

} // namespace kd
