#include "frame/AutosaveFiles.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "session/AppContext.h"

#include <QFile>
#include <QFileInfo>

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

} // namespace

QString owner(const AppContext &ctx)
{
    const std::optional<QByteArray> bytes = AtomicFile::read(ctx.paths().sicherungBenutzer(), 64 * 1024);
    return bytes ? Cp1252Codec::decode(*bytes).trimmed() : QString();
}

bool setOwner(const AppContext &ctx, const QString &user, QString *error)
{
    return AtomicFile::write(ctx.paths().sicherungBenutzer(), Cp1252Codec::encode(user), error);
}

void holdOtherUsersAutosave(const AppContext &ctx)
{
    const Paths &paths = ctx.paths();
    const QString of = owner(ctx);
    if (of.isEmpty() || of == ctx.state.AktuellerBenutzer || !QFileInfo(paths.sicherungKvs()).isFile())
        return;
    QString error;
    if (!moveOver(paths.sicherungKvs(), paths.heldAutosave(of), &error))
        qWarning("Sicherung: %s", qUtf8Printable(error));
}

bool takeHeldAutosave(const AppContext &ctx, bool ownAutosaveLeft)
{
    const Paths &paths = ctx.paths();
    const QString &user = ctx.state.AktuellerBenutzer;
    const QString held = paths.heldAutosave(user);
    if (user.isEmpty() || !QFileInfo(held).isFile())
        return false;
    if (ownAutosaveLeft) {
        QFile::remove(held);
        return false;
    }
    QString error;
    if (!moveOver(held, paths.sicherungKvs(), &error) || !setOwner(ctx, user, &error)) {
        qWarning("Sicherung: %s", qUtf8Printable(error));
        return false;
    }
    return true;
}

bool holdCurrentAutosave(const AppContext &ctx, QString *error)
{
    const Paths &paths = ctx.paths();
    return moveOver(paths.sicherungKvs(), paths.heldAutosave(ctx.state.AktuellerBenutzer), error);
}

void renameOwner(const AppContext &ctx, const QString &from, const QString &to)
{
    QString error;
    if (!from.isEmpty() && owner(ctx) == from && !setOwner(ctx, to, &error))
        qWarning("Sicherung: %s", qUtf8Printable(error));
}

} // namespace kd::AutosaveFiles
