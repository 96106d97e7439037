/*
 * Keeps the five user names in ProgramState and moves a user's files on disk when a name changes.
 * Reads and writes of a name go through slotName, so an empty string is the mark of a free slot
 * throughout. A file move has a fixed order: check the targets, write a journal naming both users,
 * rename the files, and leave the journal for the caller to end with endMove or undoMove. At a
 * later start finishInterruptedMove reads a leftover journal and completes or reverses the move,
 * depending on which name was saved.
 */
#include "frame/users/UserSlots.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/FileErrorText.h"
#include "session/ProgramState.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kd {

namespace {

// Maps a slot number to its field in the configuration. The result points into `cfg`, so writing
// through it changes the configuration directly; a number outside 1 to 5 gives null, which callers
// must test.
QString *slotName(UserCfg &cfg, int slot)
{
    switch (slot) {
    case 1: return &cfg.Benutzer1Name;
    case 2: return &cfg.Benutzer2Name;
    case 3: return &cfg.Benutzer3Name;
    case 4: return &cfg.Benutzer4Name;
    case 5: return &cfg.Benutzer5Name;
    default: return nullptr;
    }
}

// The first character of `name` that Windows-1252 lacks, a pair of surrogates whole.
QString firstUnstorable(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A character beyond U+FFFF takes two UTF-16 units, and half of one would not print in the
        // message. For a name of three letters and an emoji the size is 5, and at i = 3 both units
        // are returned.
        if (name[i].isHighSurrogate() && i + 1 < name.size())
            return name.mid(i, 2);
        if (Cp1252Codec::byteFor(name[i].unicode()) < 0)
            return name.mid(i, 1);
    }
    // Empty means that Windows-1252 can hold the whole name.
    return {};
}

} // namespace

QString UserSlots::name(int slot) const
{
    // `m_state` is a reference, so this const method may still pass a modifiable configuration. A
    // slot outside 1 to 5 reads as an empty name, which `used` then reports as free.
    const QString *value = slotName(m_state.userCfg, slot);
    return value ? *value : QString();
}

// Changes only the name in memory and ignores a slot outside 1 to 5. It moves no files, writes
// nothing to disk and leaves the copy in `vantorCfg` as it was until mirrorToVantorCfg runs.
void UserSlots::setName(int slot, const QString &name)
{
    if (QString *value = slotName(m_state.userCfg, slot))
        *value = name;
}

std::array<QString, UserSlots::Count> UserSlots::names() const
{
    std::array<QString, Count> all;
    // Slots count from 1 and the array from 0, so slot 1 lands at index 0 and slot 5 at index 4.
    // Free slots stay in the array as empty strings.
    for (int slot = 1; slot <= Count; ++slot)
        all[size_t(slot - 1)] = name(slot);
    return all;
}

int UserSlots::usedCount() const
{
    int count = 0;
    for (int slot = 1; slot <= Count; ++slot)
        count += used(slot) ? 1 : 0;
    return count;
}

// Copies in one direction, from `userCfg` to `vantorCfg`, free slots included, so a deleted name
// is cleared in the copy too. It has to run after the last setName or remove of a change.
void UserSlots::mirrorToVantorCfg()
{
    VantorCfg &v = m_state.vantorCfg;
    v.Benutzer1Name = name(1);
    v.Benutzer2Name = name(2);
    v.Benutzer3Name = name(3);
    v.Benutzer4Name = name(4);
    v.Benutzer5Name = name(5);
}

int UserSlots::nextFreeSlot() const
{
    if (used(5))
        return 0;
    // Searching downwards finds the highest used slot, and the new user goes right behind it. With
    // slots 1 and 2 used, the loop stops at 2 and returns 3.
    for (int slot = 4; slot >= 1; --slot) {
        if (used(slot))
            return slot + 1;
    }
    return 0;
}

void UserSlots::remove(int slot)
{
    if (slot < 2 || slot > Count)
        return;
    // Ascending order matters: each name is read before the next step overwrites it. Removing slot
    // 2 from A, B, C, D gives A, C, D, and slot 4 takes the empty name of slot 5.
    for (int k = slot; k < Count; ++k)
        setName(k, name(k + 1));
    // The loop ends at slot 4, so a full list would otherwise hold its last name twice.
    setName(Count, QString());
}

bool UserSlots::nameTakenElsewhere(int slot, const QString &name) const
{
    for (int k = 1; k <= Count; ++k) {
        // Leaving out `slot` itself lets a user change only the case of the own name. With "Anna"
        // in slot 2, "ANNA" is taken for slot 3 but not for slot 2.
        if (k != slot && used(k) && this->name(k).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString UserSlots::problemMessage(Paths::UserNameProblem problem, const QString &name, bool german)
{
    using P = Paths::UserNameProblem;
    switch (problem) {
    case P::None:
        // Callers may read an empty result as "name accepted", as the closing of the users window
        // does.
        return {};
    case P::Empty:
        return german ? QStringLiteral("Bitte einen Namen eingeben") : QStringLiteral("Please enter a name");
    case P::TooLong:
        return german ? QStringLiteral("Der Name ist zu lang. Bitte höchstens %1 Zeichen eingeben.").arg(Paths::maxUserNameLength)
                      : QStringLiteral("The name is too long. Please enter at most %1 characters.").arg(Paths::maxUserNameLength);
    case P::Separator:
        return german ? QStringLiteral("Der Name darf keines dieser Zeichen enthalten: / \\ : * ? < > |")
                      : QStringLiteral("The name must not contain any of these characters: / \\ : * ? < > |");
    case P::DotDot:
        return german ? QStringLiteral("Der Name darf nicht nur aus einem Punkt bestehen und keine zwei Punkte hintereinander enthalten.")
                      : QStringLiteral("The name must not be a single dot or contain two dots in a row.");
    case P::Control:
        return german ? QStringLiteral("Der Name darf keine Steuerzeichen oder Zeilenumbrüche enthalten.")
                      : QStringLiteral("The name must not contain control characters or line breaks.");
    case P::Quote:
        return german ? QStringLiteral("Der Name darf keine Anführungszeichen (\" oder ') enthalten.")
                      : QStringLiteral("The name must not contain quotation marks (\" or ').");
    case P::Unstorable: {
        // The problem code does not say which character is at fault, so the name is searched again
        // to quote it.
        const QString letter = firstUnstorable(name);
        return german ? QStringLiteral("Der Name enthält das Zeichen „%1“. Ein Benutzername darf nur Buchstaben des deutschen "
                                       "und westeuropäischen Alphabets enthalten, denn frühere Versionen des Programms "
                                       "fänden die Dateien des Benutzers sonst nicht.")
                            .arg(letter)
                      : QStringLiteral("The name contains the character \"%1\". A user name may only hold letters of the "
                                       "Western European alphabet, or earlier versions of the program would not find "
                                       "the user's files.")
                            .arg(letter);
    }
    case P::Reserved:
        return german ? QStringLiteral("Der Name „%1“ ist für Dateien des Programms reserviert. Bitte einen anderen Namen wählen.").arg(name)
                      : QStringLiteral("The name \"%1\" is reserved for the program's own files. Please choose another name.").arg(name);
    }
    return {};
}

QString UserSlots::duplicateMessage(const QString &name, bool german)
{
    return german ? QStringLiteral("Den Benutzer „%1“ gibt es bereits. Bitte einen anderen Namen wählen.").arg(name)
                  : QStringLiteral("The user \"%1\" exists already. Please choose another name.").arg(name);
}

namespace {

// Moves each file of user `from` whose name under user `to` is free; stops at the first file that
// does not move and names it.
std::optional<QString> moveFree(const Paths &paths, const QString &from, const QString &to)
{
    // Both lists are walked by one index, so perUserFiles must give the same files in the same
    // order for either name.
    const QStringList sources = paths.perUserFiles(from);
    const QStringList targets = paths.perUserFiles(to);
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QFileInfo target(targets[i]);
        // Skipping a missing source lets the same call run again after a partial move, since files
        // already moved are no longer found under `from`. The separate link test is needed because
        // `exists` is false for a link whose destination is missing. A skipped file does not count
        // as a failure.
        if (sources[i] == targets[i] || !QFileInfo::exists(sources[i]) || target.exists() || target.isSymLink())
            continue;
        if (!QFile::rename(sources[i], targets[i]))
            return sources[i];
    }
    return std::nullopt;
}

} // namespace

UserRenamed UserSlots::moveUserFiles(const Paths &paths, const QString &from, const QString &to)
{
    const auto refused = [&](RenameError::Code code, const QString &file, const WriteError &write = {}) {
        return Unexpected<RenameError>{RenameError{code, from, to, file, write}};
    };
    const QStringList sources = paths.perUserFiles(from);
    const QStringList targets = paths.perUserFiles(to);
    // The targets are checked before anything on disk changes, so a refusal here needs no undoing.
    // Only files that `from` really has can cause a conflict.
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (sources[i] == targets[i] || !QFileInfo::exists(sources[i]))
            continue;
        if (QFileInfo::exists(targets[i]) || QFileInfo(targets[i]).isSymLink())
            return refused(RenameError::Code::FilesExist, targets[i]);
    }
    // The journal has to be on disk before the first rename; otherwise a crash between two renames
    // would leave the files split with no record of either name. It holds `from` and `to`, each
    // ending in CR LF.
    const FileWritten journal = AtomicFile::write(paths.benutzerUmbenennung(), Cp1252Codec::encode(QString(from + u"\r\n" + to + u"\r\n")));
    if (!journal)
        return refused(RenameError::Code::JournalUnwritten, paths.benutzerUmbenennung(), journal.error());
    const std::optional<QString> failed = moveFree(paths, from, to);
    // Success leaves the journal in place on purpose: until the new name is saved, a restart must
    // still be able to move the files back.
    if (!failed)
        return {};
    undoMove(paths, from, to);
    return refused(RenameError::Code::FileNotMoved, *failed);
}

QString UserSlots::renameErrorText(const RenameError &error)
{
    const QString file = QFileInfo(error.file).fileName();
    switch (error.code) {
    case RenameError::Code::FilesExist:
        // Passing both values in one `arg` call fills the places in a single pass, so a "%2"
        // inside a user name stays plain text.
        return QStringLiteral("Unter dem Namen „%1“ sind bereits Dateien gespeichert (%2). Bitte einen anderen Namen wählen.")
            .arg(error.to, file);
    case RenameError::Code::JournalUnwritten:
        return QStringLiteral("Die Umbenennung kann nicht begonnen werden (%1). Der Name bleibt „%2“.")
            .arg(fileErrorText(error.write), error.from);
    case RenameError::Code::NamesUnwritten:
        return QStringLiteral("Der neue Name konnte nicht gespeichert werden (%1). Der Name bleibt „%2“.")
            .arg(fileErrorText(error.write), error.from);
    case RenameError::Code::FileNotMoved:
        break;
    }
    return QStringLiteral("Die Datei „%1“ konnte nicht umbenannt werden. Der Name bleibt „%2“.").arg(file, error.from);
}

void UserSlots::undoMove(const Paths &paths, const QString &from, const QString &to)
{
    // The journal goes only when no file failed to move back. Otherwise it stays, and
    // finishInterruptedMove can try again.
    if (!moveFree(paths, to, from))
        endMove(paths);
}

void UserSlots::endMove(const Paths &paths)
{
    QFile::remove(paths.benutzerUmbenennung());
}

std::optional<UserSlots::Move> UserSlots::interruptedMove(const Paths &paths)
{
    const std::optional<QByteArray> bytes = AtomicFile::read(paths.benutzerUmbenennung(), 4096);
    if (!bytes)
        return std::nullopt;
    const QStringList lines = Cp1252Codec::decode(*bytes).split(QStringLiteral("\r\n"));
    // A complete journal such as "Anna", "Ben" splits into three parts, the last one empty after
    // the final CR LF. Two equal names would mean nothing to move, so they count as no move.
    if (lines.size() < 2 || lines[0].isEmpty() || lines[1].isEmpty() || lines[0] == lines[1])
        return std::nullopt;
    return Move{lines[0], lines[1]};
}

std::optional<UserSlots::Move> UserSlots::finishInterruptedMove(const Paths &paths, const std::array<QString, Count> &namesOnDisk)
{
    const std::optional<Move> cut = interruptedMove(paths);
    if (!cut) {
        endMove(paths); // an unreadable journal names no move
        return std::nullopt;
    }
    // The names on disk decide: the files go where the next start looks for them.
    const bool renamed = std::find(namesOnDisk.begin(), namesOnDisk.end(), cut->to) != namesOnDisk.end();
    // For a journal from Anna to Ben, "Ben" among the saved names means the move is carried on as
    // Anna to Ben. If only "Anna" was saved, the pair is swapped and the files go back from Ben to
    // Anna.
    const Move done = renamed ? *cut : Move{cut->to, cut->from};
    // After a failed file the journal stays for another attempt. The caller gets the direction of
    // the move in either case.
    if (const std::optional<QString> failed = moveFree(paths, done.from, done.to))
        qWarning("Benutzer: %s kann nicht umbenannt werden", qUtf8Printable(*failed));
    else
        endMove(paths);
    return done;
}

} // namespace kd
