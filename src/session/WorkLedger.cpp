#include "session/WorkLedger.h"

#include <QDir>

#include <algorithm>

namespace kd {

bool WorkHolder::settle(const QString &title)
{
    Q_UNUSED(title);
    return !isModified() || save().has_value();
}

void WorkLedger::commitPending() const
{
    for (WorkHolder *holder : std::vector<WorkHolder *>(m_holders))
        holder->commitPending();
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
        return !window.isEmpty() && holder->workWindow() == window && holder->isRunning();
    });
}

void WorkLedger::reloadReplaced(const QStringList &paths) const
{
    QStringList replaced;
    for (const QString &path : paths)
        replaced << QDir::cleanPath(path);
    for (WorkHolder *holder : std::vector<WorkHolder *>(m_holders)) {
        const QStringList shown = holder->shownFiles();
        const bool replacedShown = std::ranges::any_of(
            shown, [&replaced](const QString &path) { return !path.isEmpty() && replaced.contains(QDir::cleanPath(path)); });
        if (replacedShown)
            holder->reload();
    }
}

bool WorkLedger::settle(const QString &title, const WorkHolder *leaveOut) const
{
    commitPending();
    // A holder may leave while another settles (its window closed): each is looked up again.
    const std::vector<WorkHolder *> order(m_holders.rbegin(), m_holders.rend());
    for (WorkHolder *holder : order) {
        if (holder == leaveOut || std::ranges::find(m_holders, holder) == m_holders.end())
            continue;
        if (holder->isModified() && !holder->settle(title))
            return false;
    }
    return true;
}

FileWritten WorkLedger::writeAutosave(AutosaveSet &set) const
{
    FileWritten first;
    // The newest first: a window's pending work reaches the application's state before the
    // application's holders write it.
    for (WorkHolder *holder : std::vector<WorkHolder *>(m_holders.rbegin(), m_holders.rend())) {
        const FileWritten written = holder->writeAutosave(set);
        if (!written && first)
            first = written;
    }
    return first;
}

void WorkLedger::recover(const QString &folder) const
{
    if (!QDir(folder).exists())
        return;
    for (WorkHolder *holder : std::vector<WorkHolder *>(m_holders))
        holder->recover(folder);
}

void WorkLedger::adopt(std::unique_ptr<WorkHolder> holder)
{
    m_adoptions.push_back(join(*holder));
    m_adopted.push_back(std::move(holder));
}

} // namespace kd
