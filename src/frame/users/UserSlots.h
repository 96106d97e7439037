#pragma once

#include "platform/Paths.h"
#include "record/AtomicFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kd {

// Why a user's files did not take a new name; nothing moved then.
struct RenameError
{
    enum class Code {
        FilesExist,      // `file`: a file of the new name is there already
        JournalUnwritten, // `write`: the note of the rename under way could not be written
        FileNotMoved,    // `file` did not move
        NamesUnwritten,  // `write`: the new name could not be written
    };
    Code code = Code::FileNotMoved;
    QString from; // the name that stays
    QString to;
    QString file;
    WriteError write;
};
using UserRenamed = Expected<void, RenameError>;

struct ProgramState;

// The five user slots `Benutzer1Name` .. `Benutzer5Name` (held in ProgramState::userCfg) and
// the rules the users window applies to them. Slots are numbered 1 to 5; the used ones are
// kept packed from slot 1 upwards.
class UserSlots
{
public:
    static constexpr int Count = 5;
    static constexpr const char16_t *defaultName = u"Benutzer1";

    explicit UserSlots(ProgramState &state) : m_state(state) {}

    QString name(int slot) const;
    void setName(int slot, const QString &name);
    std::array<QString, Count> names() const;
    bool used(int slot) const { return !name(slot).isEmpty(); }
    int usedCount() const;
    // Keeps "vantor.cfg"'s copy of the names (values 31-35) in step with "user.cfg"'s.
    void mirrorToVantorCfg();

    // The slot that "new user" opens: the first one after the used ones; 0 when all five are
    // used or slot 1 has no name yet.
    int nextFreeSlot() const;
    // Deletes the user of slot 2 to 5: the following users move down one slot each, the last
    // used slot becomes free. The user's files stay on disk under the user's name.
    void remove(int slot);
    // True when another slot than `slot` holds the name (compared without regard to case, as
    // the file names of a case-insensitive disk would).
    bool nameTakenElsewhere(int slot, const QString &name) const;

    // The message that refuses a name, in the interface's language; empty for a usable name.
    static QString problemMessage(Paths::UserNameProblem problem, const QString &name, bool german);
    static QString duplicateMessage(const QString &name, bool german);

    // Moves every file of user `from` to the names of user `to`. Nothing moves when one of the
    // target files exists already or a move fails (the moved ones are moved back); the error
    // then says why (renameErrorText words it). The move is all or nothing across a crash as well: a journal
    // naming both names is written first and stays until the caller has the new names on disk
    // (endMove) or has moved the files back (undoMove); the next start finishes or undoes a
    // move that the journal still names (finishInterruptedMove).
    [[nodiscard]] static UserRenamed moveUserFiles(const Paths &paths, const QString &from, const QString &to);
    // The words for a rename that did not happen, in German.
    static QString renameErrorText(const RenameError &error);
    static void undoMove(const Paths &paths, const QString &from, const QString &to);
    static void endMove(const Paths &paths);
    // The move a killed program left half done, as its journal names it; none when there is none.
    struct Move
    {
        QString from;
        QString to;
    };
    static std::optional<Move> interruptedMove(const Paths &paths);
    // Finishes the interrupted move when `namesOnDisk` give the user the new name, else moves the
    // files back; the journal goes once every file belongs to that one name. The move that was
    // cut off, for the caller's own part (the autosave's owner).
    static std::optional<Move> finishInterruptedMove(const Paths &paths, const std::array<QString, Count> &namesOnDisk);

private:
    ProgramState &m_state;
};

} // namespace kd
