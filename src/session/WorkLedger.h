#pragma once

#include "record/AtomicFile.h"
#include "record/Bewerbungsdaten.h"
#include "session/LongWork.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kd {

// What one autosave writes, put together beside the autosave on disk before it replaces it: the
// folder of the new set, and the record as the autosave writes it. The record is a copy: a window
// puts what is typed but not yet stored into it, and the record of the program stays as it is.
class AutosaveSet
{
public:
    AutosaveSet(QString folder, Bewerbungsdaten record) : m_folder(std::move(folder)), m_record(std::move(record)) {}

    // The folder a holder puts its files into; it holds nothing of an earlier autosave.
    const QString &folder() const { return m_folder; }
    Bewerbungsdaten &record() { return m_record; }
    const Bewerbungsdaten &record() const { return m_record; }

private:
    QString m_folder;
    Bewerbungsdaten m_record;
};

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
    // Takes what is typed but not yet stored (the box with the focus, the cell being edited) into
    // the holder. Only a path that ends or replaces the work, or a save, does this; the autosave
    // copies it instead (writeAutosave).
    virtual void commitPending() {}
    // The holder has work that is not in its file, input typed but not yet stored included.
    virtual bool isModified() const { return false; }
    // Writes the work where it belongs.
    [[nodiscard]] virtual FileWritten save() { return {}; }
    // The user chose to go on without the work: it is dropped.
    virtual void discard() {}
    // Puts the work into the autosave `set`, for the recovery offer to bring back: files into
    // set.folder(), what belongs to the record into set.record(). What is typed but not yet
    // stored goes in too, copied, not taken: the box or cell being edited stays as it is, so Esc
    // there still brings back the stored value. A holder with unsaved work writes it whether
    // its own isModified() says so or not; recover() reads what it wrote.
    [[nodiscard]] virtual FileWritten writeAutosave(AutosaveSet &set)
    {
        Q_UNUSED(set);
        return {};
    }
    // The files whose content the holder shows; after a restore replaced one of them, the holder
    // reads it again before anything can write the old content back.
    virtual QStringList shownFiles() const { return {}; }
    virtual void reload() {}
    // Before a restore replaces files: the windows that write into the work, or into another
    // holder's files, as they close (the letter wizard records its application in the table)
    // close now, so that nothing they write lands after the restore.
    virtual void closeWriters() {}
    // Long work that an end would cut off.
    virtual bool isRunning() const { return false; }
    // The window (a name of WindowNames) whose closing would end the work; empty when none
    // does. A path that closes windows passes by the window while its work runs
    // (WorkLedger::isRunning(window)); the paths that end or replace work close it once the
    // ledger settled it.
    virtual QString workWindow() const { return {}; }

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
    // The holders with work not in its file; nothing pending is taken.
    std::vector<WorkHolder *> modified() const;
    // Long work runs: a holder's, or a download's guard in `longWork`. With `window` named: a
    // holder's work that runs in that window.
    bool isRunning() const;
    bool isRunning(const QString &window) const;
    // A restore replaced `paths`: every holder that shows one of them reads it again.
    void reloadReplaced(const QStringList &paths) const;
    // A restore is about to replace files: every holder closes its writers (closeWriters).
    void closeWriters() const;

    // Every holder with unsaved work settles it (WorkHolder::settle), the newest holder first;
    // `leaveOut` is settled by the caller's own question. False as soon as one holder keeps
    // the path from going on.
    bool settle(const QString &title, const WorkHolder *leaveOut = nullptr) const;
    // Every holder puts its work into `set`, pending input copied, nothing committed, the
    // newest holder first. The first failure, after every holder had its turn.
    [[nodiscard]] FileWritten writeAutosave(AutosaveSet &set) const;
    // Every holder takes back what it put into `folder`.
    void recover(const QString &folder) const;

    // A holder that lives as long as the ledger (the application's record and notes); asked
    // after the windows' holders, which join later. `application`: the holder of the application
    // in memory, which the paths with a question of their own leave out of settle(). One holder
    // of each type; adopted<T>() finds it again.
    template <class T>
    T *adopt(std::unique_ptr<T> holder, bool application = false)
    {
        T *adopted = holder.get();
        adoptHolder(std::move(holder), typeid(T), application);
        return adopted;
    }
    // The adopted holder of type `T`; null before it was adopted.
    template <class T>
    T *adopted() const
    {
        return static_cast<T *>(adoptedOf(typeid(T)));
    }
    const WorkHolder *application() const { return m_application; }

    // Work counted by guards (downloads) rather than by a holder.
    LongWork longWork = {};

private:
    // Calls `step` for each holder of `order` (a copy) that is still in the ledger when its turn comes:
    // a holder's step may close a window, and its holder with it.
    template <class Step>
    void eachStill(std::vector<WorkHolder *> order, Step step) const;

    void adoptHolder(std::unique_ptr<WorkHolder> holder, std::type_index type, bool application);
    WorkHolder *adoptedOf(std::type_index type) const;

    std::vector<WorkHolder *> m_holders;
    const WorkHolder *m_application = nullptr;
    std::vector<std::pair<std::type_index, WorkHolder *>> m_adoptedByType;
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
