/*
 * Tracks which user "Sicherung.kvs" belongs to and moves it to and from that user's numbered held
 * files. The owner's name is kept in a file of its own, as CP1252 text. Files are moved by
 * renaming, and hold() takes only a free number, so a waiting autosave is not replaced.
 */
#include "frame/AutosaveFiles.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace kd::AutosaveFiles {

namespace {

// Replaces `to` by `from` in one step, as a write does.
bool moveOver(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = QStringLiteral("„%1“ konnte nicht nach „%2“ verschoben werden.")
                     .arg(QFileInfo(from).fileName(), QFileInfo(to).fileName());
    return false;
}

// Moves "Sicherung.kvs" to a held autosave of `user` that holds none yet: one that waits is
// never written over.
bool hold(const AppContext &ctx, const QString &user, QString *error)
{
    const Paths &paths = ctx.paths();
    for (int number = 1; number <= Paths::heldAutosaveCount; ++number) {
        const QString held = paths.heldAutosave(user, number);
        // exists() follows links and reports false for a dangling one, so the link test keeps such
        // a name from counting as free. With number 1 taken and 2 free, the file goes to 2.
        if (!QFileInfo::exists(held) && !QFileInfo(held).isSymLink())
            return moveOver(paths.sicherungKvs(), held, error);
    }
    if (error)
        *error = QStringLiteral("Für „%1“ warten schon %2 gesicherte Bewerbungen; „%3“ bleibt, wo es ist.")
                     .arg(user)
                     .arg(Paths::heldAutosaveCount)
                     .arg(QFileInfo(paths.sicherungKvs()).fileName());
    return false;
}

} // namespace

QString owner(const AppContext &ctx)
{
    // When nothing can be read the name is empty, which callers treat as owner unknown.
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
    // Without a known owner there is no user to hold the file for, and the current user's own
    // autosave stays where it is.
    if (of.isEmpty() || of == ctx.state.AktuellerBenutzer || !QFileInfo(ctx.paths().sicherungKvs()).isFile())
        return;
    QString error;
    if (!hold(ctx, of, &error))
        qWarning("Sicherung: %s", qUtf8Printable(error));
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
    // Newest first; files with equal times keep the order of their numbers.
    std::stable_sort(held.begin(), held.end(),
                     [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    QStringList paths;
    for (const QFileInfo &file : std::as_const(held))
        paths << file.filePath();
    return paths;
}

bool takeHeldAutosave(const AppContext &ctx, const QString &held, QString *error)
{
    // The owner is written only after the move has succeeded, so a failed move leaves the old
    // owner in place.
    if (!moveOver(held, ctx.paths().sicherungKvs(), error))
        return false;
    const FileWritten owned = setOwner(ctx, ctx.state.AktuellerBenutzer);
    if (!owned && error)
        *error = fileErrorText(owned.error());
    return owned.has_value();
}

bool holdCurrentAutosave(const AppContext &ctx, QString *error)
{
    return hold(ctx, ctx.state.AktuellerBenutzer, error);
}

void renameOwner(const AppContext &ctx, const QString &from, const QString &to)
{
    // An unknown owner reads as empty too, so an empty old name would match it and wrongly assign
    // the autosave to the new name.
    if (from.isEmpty() || owner(ctx) != from)
        return;
    if (const FileWritten owned = setOwner(ctx, to); !owned)
        qWarning("Sicherung: %s", qUtf8Printable(fileErrorText(owned.error())));
}

} // namespace kd::AutosaveFiles
