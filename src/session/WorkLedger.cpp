#include "session/WorkLedger.h"

#include <QDir>

#include <algorithm>

namespace kd {

bool WorkHolder::settle(const QString &title)
{
    Q_UNUSED(title);
    return !isModified() || save().has_value();
}

// A holder's step may close a window and with it another holder: each one is looked up again
// before its turn, so that none is reached after it left the ledger.
void WorkLedger::eachStill(std::vector<WorkHolder *> order, const std::function<void(WorkHolder &)> &step) const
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
    commitPending();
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

void WorkLedger::reloadReplaced(const QStringList &paths) const
{
    QStringList replaced;
    for (const QString &path : paths)
        replaced << QDir::cleanPath(path);
    eachStill(m_holders, [&replaced](WorkHolder &holder) {
        const QStringList shown = holder.shownFiles();
        const bool replacedShown = std::ranges::any_of(
            shown, [&replaced](const QString &path) { return !path.isEmpty() && replaced.contains(QDir::cleanPath(path)); });
        if (replacedShown)
            holder.reload();
    });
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

FileWritten WorkLedger::writeAutosave(const QString &folder) const
{
    commitPending();
    QDir dir(folder);
    // What an earlier autosave put there is not this work's: a recovery would bring it back.
    if (dir.exists())
        dir.removeRecursively();
    QDir().mkpath(folder);
    FileWritten first;
    eachStill(m_holders, [&folder, &first](WorkHolder &holder) {
        const FileWritten written = holder.writeAutosave(folder);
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

void WorkLedger::adopt(std::unique_ptr<WorkHolder> holder)
{
    m_adoptions.push_back(join(*holder));
    m_adopted.push_back(std::move(holder));
}

} // namespace kd
