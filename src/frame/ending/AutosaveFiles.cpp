/*
 * Moves autosaves between the one working place, "Sicherung.kvs", and the numbered held places of
 * each user, and keeps the owner's name in a small file beside it. Holding and taking back both go
 * through one rename helper, which carries the side folder along. Who owns the working autosave is
 * known only from the owner file, so taking a held one back also rewrites that file. Failures come
 * back as a MoveError or are only logged.
 */
#include "frame/ending/AutosaveFiles.h"

#include "frame/files/ApplicationWork.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace kd::AutosaveFiles {

namespace {

// Replaces `to` by `from` in one step, as a write does; the work beside `from` goes with it,
// and what was beside `to` goes.
Moved moveOver(const QString &from, const QString &to)
{
    // std::rename replaces an existing target, which QFile::rename refuses to do. The file goes
    // first: when this fails, neither side folder has been touched.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return Unexpected<MoveError>{MoveError{MoveError::Code::NotMoved, from, to, {}, {}}};
    const QString fromSide = ApplicationWork::sideFolder(from);
    const QString toSide = ApplicationWork::sideFolder(to);
    // Must go before the rename below, since a folder cannot be renamed onto one that has content.
    // It goes even when `from` has no side folder, or the old work would lie beside a different
    // autosave.
    QDir(toSide).removeRecursively();
    // A failure here is only logged, because the autosave itself has already moved; the caller
    // still gets success.
    if (QFileInfo(fromSide).isDir()
        && std::rename(QFile::encodeName(fromSide).constData(), QFile::encodeName(toSide).constData()) != 0)
        qWarning("Sicherung: %s", qUtf8Printable(errorText(MoveError{MoveError::Code::NotMoved, fromSide, toSide, {}, {}})));
    return {};
}

// Moves "Sicherung.kvs" to a held autosave of `user` that holds none yet: one that waits is
// never written over.
Moved hold(const AppContext &ctx, const QString &user)
{
    const Paths &paths = ctx.paths();
    for (int number = 1; number <= Paths::heldAutosaveCount; ++number) {
        const QString held = paths.heldAutosave(user, number);
        // exists() follows links and is false for a dangling one, so isSymLink() keeps that place
        // from counting as free. With place 1 taken and 2 free, the autosave goes to 2.
        if (!QFileInfo::exists(held) && !QFileInfo(held).isSymLink())
            return moveOver(paths.sicherungKvs(), held);
    }
    return Unexpected<MoveError>{MoveError{MoveError::Code::SlotsFull, paths.sicherungKvs(), {}, user, {}}};
}

} // namespace

QString errorText(const MoveError &error)
{
    switch (error.code) {
    case MoveError::Code::NotMoved:
        // Both names go in with one arg() call, so a "%2" inside the first file name is not
        // replaced.
        return QStringLiteral("„%1“ konnte nicht nach „%2“ verschoben werden.")
            .arg(QFileInfo(error.from).fileName(), QFileInfo(error.to).fileName());
    case MoveError::Code::SlotsFull:
        return QStringLiteral("Für „%1“ warten schon %2 gesicherte Bewerbungen; „%3“ bleibt, wo es ist.")
            .arg(error.user)
            .arg(Paths::heldAutosaveCount)
            .arg(QFileInfo(error.from).fileName());
    case MoveError::Code::NoOwner:
        return fileErrorText(error.write);
    }
    return {};
}

QString owner(const AppContext &ctx)
{
    // A missing, unreadable or blank file all give an empty name, which callers treat as owner
    // unknown.
    const std::optional<QByteArray> bytes = AtomicFile::read(ctx.paths().sicherungBenutzer(), 64 * 1024);
    return bytes ? Cp1252Codec::decode(*bytes).trimmed() : QString();
}

FileWritten setOwner(const AppContext &ctx, const QString &user)
{
    return AtomicFile::write(ctx.paths().sicherungBenutzer(), Cp1252Codec::encode(user));
}

void holdOtherUsersAutosave(const AppContext &ctx)
{
    const QString of = owner(ctx);
    // With an unknown owner the autosave stays put, as there is no user to hold it for.
    if (of.isEmpty() || of == ctx.state.AktuellerBenutzer || !QFileInfo(ctx.paths().sicherungKvs()).isFile())
        return;
    if (const Moved held = hold(ctx, of); !held)
        qWarning("Sicherung: %s", qUtf8Printable(errorText(held.error())));
}

QStringList heldAutosaves(const AppContext &ctx)
{
    const QString &user = ctx.state.AktuellerBenutzer;
    if (user.isEmpty())
        return {};
    QList<QFileInfo> held;
    for (int number = 1; number <= Paths::heldAutosaveCount; ++number) {
        const QFileInfo file(ctx.paths().heldAutosave(user, number));
        if (file.isFile())
            held << file;
    }
    // Place numbers say nothing about age, since a freed low number is used again. Files 1 from
    // 10:00 and 2 from 12:00 come out as 2, 1; callers take the last entry as the oldest.
    std::stable_sort(held.begin(), held.end(),
                     [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    QStringList paths;
    for (const QFileInfo &file : std::as_const(held))
        paths << file.filePath();
    return paths;
}

Moved takeHeldAutosave(const AppContext &ctx, const QString &held)
{
    if (const Moved moved = moveOver(held, ctx.paths().sicherungKvs()); !moved)
        return moved;
    // Runs after the move, so on NoOwner the set is already in "Sicherung.kvs" and `held` no
    // longer names it.
    if (const FileWritten owned = setOwner(ctx, ctx.state.AktuellerBenutzer); !owned)
        return Unexpected<MoveError>{MoveError{MoveError::Code::NoOwner, held, ctx.paths().sicherungKvs(), {}, owned.error()}};
    return {};
}

Moved holdCurrentAutosave(const AppContext &ctx)
{
    // The owner file is not consulted: the caller must know that the autosave is the current
    // user's.
    return hold(ctx, ctx.state.AktuellerBenutzer);
}

void renameOwner(const AppContext &ctx, const QString &from, const QString &to)
{
    // Without the empty check, an empty `from` would match an unknown owner and give that autosave
    // to `to`.
    if (from.isEmpty() || owner(ctx) != from)
        return;
    if (const FileWritten owned = setOwner(ctx, to); !owned)
        qWarning("Sicherung: %s", qUtf8Printable(fileErrorText(owned.error())));
}

} // namespace kd::AutosaveFiles
