#include "frame/files/AutosaveFiles.h"

#include "frame/files/ApplicationWork.h"

#include "platform/FolderSetup.h"

#include "record/AtomicFile.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

namespace kd::AutosaveFiles {

namespace {

// The seal in the side folder: the fingerprint of the record the folder belongs to, and the
// record's owner, a line each.
const QString kSeal = QStringLiteral("/Satz.txt");
// A side folder being put together, and the one it replaces while the two change places.
const QString kNext = QStringLiteral(".neu");
const QString kFormer = QStringLiteral(".alt");

struct Seal
{
    QByteArray print;
    QString owner;
};

QByteArray fingerprint(const QByteArray &record)
{
    return QCryptographicHash::hash(record, QCryptographicHash::Sha256).toHex();
}

std::optional<QByteArray> fingerprintOf(const QString &record)
{
    const FileBytes bytes = AtomicFile::read(record, DataFileReader::MaxFileBytes);
    if (!bytes)
        return std::nullopt;
    return fingerprint(*bytes);
}

std::optional<Seal> sealOf(const QString &side)
{
    const FileBytes bytes = AtomicFile::read(side + kSeal, 64 * 1024);
    if (!bytes)
        return std::nullopt;
    const QList<QByteArray> lines = bytes->split('\n');
    return Seal{lines.value(0).trimmed(), QString::fromUtf8(lines.value(1)).trimmed()};
}

FileWritten writeSeal(const QString &side, const Seal &seal)
{
    const QByteArray bytes = seal.print + '\n' + seal.owner.toUtf8() + '\n';
    return AtomicFile::write(side + kSeal, bytes);
}

bool renamed(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Brings the set at `path` back to its one form after a write or a move that a killed program
// cut off: of the side folders only the one whose seal fits the record stays, as the side
// folder.
void settle(const QString &path)
{
    const QString side = ApplicationWork::sideFolder(path);
    const QStringList candidates{side + kNext, side, side + kFormer};
    const std::optional<QByteArray> print = QFileInfo(path).isFile() ? fingerprintOf(path) : std::nullopt;
    QString fitting;
    for (const QString &candidate : candidates) {
        const std::optional<Seal> seal = print ? sealOf(candidate) : std::nullopt;
        if (seal && seal->print == *print) {
            fitting = candidate;
            break;
        }
    }
    for (const QString &candidate : candidates) {
        if (candidate != fitting && QFileInfo::exists(candidate))
            QDir(candidate).removeRecursively();
    }
    if (!fitting.isEmpty() && fitting != side)
        renamed(fitting, side);
}

// The side folder `next`, complete, takes the place of the set's side folder.
void changePlaces(const QString &path, const QString &next, const std::function<void()> &stepDone)
{
    const QString side = ApplicationWork::sideFolder(path);
    if (QFileInfo::exists(side)) {
        renamed(side, side + kFormer);
        stepDone();
    }
    renamed(next, side);
    stepDone();
    QDir(side + kFormer).removeRecursively();
}

bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QString &file : source.entryList(QDir::Files | QDir::Hidden)) {
        if (!QFile::copy(source.filePath(file), to + u'/' + file))
            return false;
    }
    return true;
}

// Moves the set at `from` over `to`: the side folder is copied beside `to` first, so that a move
// cut off leaves one whole set, at one of the two places.
Moved moveSet(const QString &from, const QString &to)
{
    settle(from);
    const QString fromSide = ApplicationWork::sideFolder(from);
    const QString next = ApplicationWork::sideFolder(to) + kNext;
    const Unexpected<MoveError> notMoved{MoveError{MoveError::Code::NotMoved, from, to, {}}};
    QDir(next).removeRecursively();
    if (QFileInfo(fromSide).isDir() && !copyFolder(fromSide, next)) {
        QDir(next).removeRecursively();
        return notMoved;
    }
    if (!renamed(from, to)) {
        QDir(next).removeRecursively();
        return notMoved;
    }
    QDir(fromSide).removeRecursively();
    settle(to);
    return {};
}

// Moves "Sicherung.kvs" to a held autosave of `user` that holds none yet, while fewer than
// `most` wait for the user: one that waits is never written over.
Moved hold(const AppContext &ctx, const QString &user, int most)
{
    const Paths &paths = ctx.paths();
    QString free;
    int waiting = 0;
    for (int number = 1; number <= Paths::heldAutosavePlaces; ++number) {
        const QString held = paths.heldAutosave(user, number);
        if (QFileInfo::exists(held) || QFileInfo(held).isSymLink())
            ++waiting;
        else if (free.isEmpty())
            free = held;
    }
    if (waiting >= most || free.isEmpty())
        return Unexpected<MoveError>{MoveError{MoveError::Code::SlotsFull, paths.sicherungKvs(), {}, user}};
    return moveSet(paths.sicherungKvs(), free);
}

// The seal of the set at `path` names `user` as its owner.
void sealFor(const QString &path, const QString &user)
{
    const QString side = ApplicationWork::sideFolder(path);
    const std::optional<Seal> seal = sealOf(side);
    if (!seal || seal->owner == user)
        return;
    if (const FileWritten owned = writeSeal(side, {seal->print, user}); !owned)
        qWarning("Sicherung: %s", qUtf8Printable(fileErrorText(owned.error())));
}

} // namespace

QString errorText(const MoveError &error)
{
    switch (error.code) {
    case MoveError::Code::NotMoved:
        return QStringLiteral("„%1“ konnte nicht nach „%2“ verschoben werden.")
            .arg(QFileInfo(error.from).fileName(), QFileInfo(error.to).fileName());
    case MoveError::Code::SlotsFull:
        return QStringLiteral("Für „%1“ warten schon %2 gesicherte Bewerbungen; „%3“ bleibt, wo es ist.")
            .arg(error.user)
            .arg(Paths::heldAutosaveCount)
            .arg(QFileInfo(error.from).fileName());
    }
    return {};
}

FileWritten write(const AppContext &ctx, const std::function<FileWritten(AutosaveSet &)> &fill,
                  const std::function<void()> &stepDone)
{
    const std::function<void()> step = stepDone ? stepDone : [] {};
    const QString path = ctx.paths().sicherungKvs();
    const QString next = ApplicationWork::sideFolder(path) + kNext;
    settle(path);
    // Another user's set that waits there is never written over.
    if (!holdOtherUsersAutosave(ctx))
        return Unexpected<WriteError>{WriteError{WriteError::Code::Failed, path, 0, EEXIST}};
    QDir(next).removeRecursively();
    FileWritten written;
    if (const int why = FolderSetup::makePath(next))
        written = Unexpected<WriteError>{WriteError{WriteError::Code::Failed, next, 0, why}};
    AutosaveSet set(next, ctx.state.record);
    if (written) {
        written = fill(set);
        step();
    }
    const QByteArray record = DataFileWriter::toBytes(set.record(), DataFileLayout::Data);
    if (written) {
        written = writeSeal(next, {fingerprint(record), ctx.state.AktuellerBenutzer});
        step();
    }
    // From here the set is the new one: the side folder that fits it is found by its seal.
    if (written) {
        written = AtomicFile::write(path, record);
        step();
    }
    if (!written) {
        QDir(next).removeRecursively();
        return written;
    }
    changePlaces(path, next, step);
    return {};
}

void drop(const AppContext &ctx)
{
    if (holdOtherUsersAutosave(ctx))
        remove(ctx.paths().sicherungKvs());
}

QString owner(const AppContext &ctx)
{
    const QString path = ctx.paths().sicherungKvs();
    settle(path);
    const std::optional<Seal> seal = sealOf(ApplicationWork::sideFolder(path));
    return seal ? seal->owner : QString();
}

bool isCurrentUsers(const AppContext &ctx)
{
    const QString of = owner(ctx);
    return of.isEmpty() || of == ctx.state.AktuellerBenutzer;
}

bool holdOtherUsersAutosave(const AppContext &ctx)
{
    if (isCurrentUsers(ctx) || !QFileInfo(ctx.paths().sicherungKvs()).isFile())
        return true;
    const Moved held = hold(ctx, owner(ctx), Paths::heldAutosavePlaces);
    if (!held)
        qWarning("Sicherung: %s", qUtf8Printable(errorText(held.error())));
    return bool(held);
}

QStringList heldAutosaves(const AppContext &ctx)
{
    return heldAutosaves(ctx, ctx.state.AktuellerBenutzer);
}

QStringList heldAutosaves(const AppContext &ctx, const QString &user)
{
    if (user.isEmpty())
        return {};
    QList<QFileInfo> held;
    for (int number = 1; number <= Paths::heldAutosavePlaces; ++number) {
        const QString path = ctx.paths().heldAutosave(user, number);
        settle(path);
        if (const QFileInfo file(path); file.isFile())
            held << file;
    }
    std::stable_sort(held.begin(), held.end(),
                     [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    QStringList paths;
    for (const QFileInfo &file : std::as_const(held))
        paths << file.filePath();
    return paths;
}

QStringList setsOf(const AppContext &ctx, const QString &user)
{
    QStringList sets = heldAutosaves(ctx, user);
    if (!user.isEmpty() && user != ctx.state.AktuellerBenutzer && owner(ctx) == user
        && QFileInfo(ctx.paths().sicherungKvs()).isFile())
        sets.prepend(ctx.paths().sicherungKvs());
    return sets;
}

QString describe(const QString &path)
{
    // A set that cannot be read leaves the names out.
    Bewerbungsdaten record;
    (void)DataFileReader::readFile(path, record);
    const QString applicant = QStringList{record.Vorname, record.NName}.join(u' ').trimmed();
    QString text = applicant.isEmpty() ? QStringLiteral("Bewerbung ohne Namen") : u"Bewerbung von " + applicant;
    if (const QString employer = record.Firmenname.trimmed(); !employer.isEmpty())
        text += u" an " + employer;
    const QString file = ApplicationWork::fileOfAutosave(path);
    text += file.isEmpty() ? QStringLiteral(", noch in keiner Datei gespeichert")
                           : u", Datei „" + QFileInfo(file).fileName() + u"“";
    const QLocale german(QLocale::German, QLocale::Germany);
    return text + u", gesichert am "
        + german.toString(QFileInfo(path).lastModified(), QStringLiteral("dd.MM.yyyy 'um' HH:mm 'Uhr'"));
}

Moved takeHeldAutosave(const AppContext &ctx, const QString &held)
{
    Moved taken = moveSet(held, ctx.paths().sicherungKvs());
    // A set held under a name its user had before a rename is the user's under the new one.
    if (taken)
        sealFor(ctx.paths().sicherungKvs(), ctx.state.AktuellerBenutzer);
    return taken;
}

Moved holdCurrentAutosave(const AppContext &ctx)
{
    return hold(ctx, ctx.state.AktuellerBenutzer, Paths::heldAutosaveCount);
}

void remove(const QString &path)
{
    QFile::remove(path);
    // Without its record every side folder goes.
    settle(path);
}

void renameOwner(const AppContext &ctx, const QString &from, const QString &to)
{
    if (from.isEmpty() || owner(ctx) != from)
        return;
    sealFor(ctx.paths().sicherungKvs(), to);
}

} // namespace kd::AutosaveFiles
