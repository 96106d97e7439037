#pragma once

#include "record/AtomicFile.h"
#include "session/LongWork.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace kd {

// One place where the user's work lives while it is not in its file yet (the record with the box
// that has the focus, the notes, the table's rows and cost settings, the output window's text),
// or long work that runs (a send, packing, a restore, a download). A holder joins the ledger
// while it exists; the paths that end or replace work ask the ledger, never a holder directly.
class WorkHolder
{
public:
    virtual ~WorkHolder() = default;

    // The work in the words of a question or message: "die Notizen zu dieser Bewerbung".
    virtual QString workName() const = 0;
    // Takes what is typed but not yet stored (the box with the focus) into the holder.
    virtual void commitPending() {}
    // The holder has work that is not in its file.
    virtual bool isModified() const { return false; }
    // Writes the work where it belongs.
    [[nodiscard]] virtual FileWritten save() { return {}; }
    // The user chose to go on without the work: it is dropped.
    virtual void discard() {}
    // Puts the work beside the autosave in `folder`, for the recovery offer to bring back.
    [[nodiscard]] virtual FileWritten writeAutosave(const QString &folder)
    {
        Q_UNUSED(folder);
        return {};
    }
    // The files whose content the holder shows; after a restore replaced one of them, the holder
    // reads it again before anything can write the old content back.
    virtual QStringList shownFiles() const { return {}; }
    virtual void reload() {}
    // Long work that an end would cut off.
    virtual bool isRunning() const { return false; }

    // Before a path ends or replaces the work (`title` names the path: "Benutzer wechseln"):
    // the work is saved, or the user is asked and the answer honoured. False keeps everything
    // as it is (the user cancelled, or the work could not be written). The plain holder writes
    // its work where it belongs.
    virtual bool settle(const QString &title);
    // Brings back what writeAutosave() put into `folder`, after the user chose to recover it.
    virtual void recover(const QString &folder) { Q_UNUSED(folder); }
};

// The ledger of the user's unsaved and running work.
class WorkLedger
{
public:
    WorkLedger() = default;
    WorkLedger(const WorkLedger &) = delete;
    WorkLedger &operator=(const WorkLedger &) = delete;

    // A holder's membership: it leaves the ledger with the membership.
    class Membership
    {
    public:
        Membership() = default;
        Membership(WorkLedger &ledger, WorkHolder &holder) : m_ledger(&ledger), m_holder(&holder)
        {
            ledger.m_holders.push_back(&holder);
        }
        ~Membership() { leave(); }
        Membership(Membership &&other) noexcept : m_ledger(other.m_ledger), m_holder(other.m_holder)
        {
            other.m_ledger = nullptr;
            other.m_holder = nullptr;
        }
        Membership &operator=(Membership &&other) noexcept
        {
            if (this != &other) {
                leave();
                m_ledger = other.m_ledger;
                m_holder = other.m_holder;
                other.m_ledger = nullptr;
                other.m_holder = nullptr;
            }
            return *this;
        }
        Membership(const Membership &) = delete;
        Membership &operator=(const Membership &) = delete;

        void leave()
        {
            if (m_ledger)
                std::erase(m_ledger->m_holders, m_holder);
            m_ledger = nullptr;
            m_holder = nullptr;
        }

    private:
        WorkLedger *m_ledger = nullptr;
        WorkHolder *m_holder = nullptr;
    };

    [[nodiscard]] Membership join(WorkHolder &holder) { return Membership(*this, holder); }

    const std::vector<WorkHolder *> &holders() const { return m_holders; }

    // Every holder takes its pending input first.
    void commitPending() const;
    // The holders with work not in its file, after each took its pending input.
    std::vector<WorkHolder *> modified() const;
    // Long work runs: a holder's, or a download's guard in `longWork`.
    bool isRunning() const;
    // A restore replaced `paths`: every holder that shows one of them reads it again.
    void reloadReplaced(const QStringList &paths) const;

    // Every holder with unsaved work settles it (WorkHolder::settle), the newest holder first;
    // `leaveOut` is settled by the caller's own question. False as soon as one holder keeps
    // the path from going on.
    bool settle(const QString &title, const WorkHolder *leaveOut = nullptr) const;
    // Every holder puts its work into `folder`, which holds nothing else afterwards. The first
    // failure, after every holder had its turn.
    [[nodiscard]] FileWritten writeAutosave(const QString &folder) const;
    // Every holder takes back what it put into `folder`.
    void recover(const QString &folder) const;

    // A holder that lives as long as the ledger (the application's record and notes); asked
    // after the windows' holders, which join later.
    void adopt(std::unique_ptr<WorkHolder> holder);

    // Work counted by guards (downloads) rather than by a holder.
    LongWork longWork = {};

private:
    // `order` is a copy: the ledger's own list changes as holders leave it.
    void eachStill(std::vector<WorkHolder *> order, const std::function<void(WorkHolder &)> &step) const;

    std::vector<WorkHolder *> m_holders;
    // Destroyed first: the adopted holders leave m_holders before they go.
    std::vector<std::unique_ptr<WorkHolder>> m_adopted;
    std::vector<Membership> m_adoptions;
};

// The output text with the user's edits beside the autosave, and its save name and folder (a
// line each).
namespace AutosavedText {
inline const QString rtf = QStringLiteral("/Ausgabetext.rtf");
inline const QString name = QStringLiteral("/Ausgabetext.txt");
} // namespace AutosavedText

} // namespace kd
