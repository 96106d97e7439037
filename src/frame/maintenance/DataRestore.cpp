/*
 * Copies a backup back into a data folder file by file and asks only where the target's file
 * differs and is not older. findBackup() picks the folder to read; restore() compares each file,
 * lets the caller's question decide a conflict, copies, and then deals with the notes of a data
 * file. conflictPrompt() and conflictFromAnswer() turn a conflict into a dialog and its answer
 * back into the Conflict that restore() expects. A file that fails is listed and the run goes on;
 * a stop through the progress ends it and leaves what was already restored. summary() puts the
 * result into words.
 */
#include "frame/maintenance/DataRestore.h"

#include "frame/maintenance/BackupFiles.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace kd {

// Three places are tried in turn: the backup folder below `folder`, the former backup, and
// `folder` itself. So "E:/" and "E:/Bewerbungs-Daten" can both lead to the same backup. An empty
// string means that none was found.
QString DataRestore::findBackup(const QString &folder)
{
    // A backup being written, or cut off while it was, is none.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || BackupFiles::isStaging(folder))
        return {};
    const QString inner = QDir(folder).filePath(BackupFiles::backupFolderName());
    if (BackupFiles::dataFileCount(inner) > 0)
        return inner;
    // A backup cut off as it took the place of this one left it under its second name.
    const QString former = QDir(folder).filePath(BackupFiles::formerFolderName());
    // The former backup counts only while no backup folder exists at all; one that exists but
    // lists no data files still rules it out.
    if (!QFileInfo::exists(inner) && BackupFiles::dataFileCount(former) > 0)
        return former;
    if (BackupFiles::dataFileCount(folder) > 0)
        return QDir::cleanPath(folder);
    return {};
}

QString DataRestore::keepBothName(const QString &target)
{
    const QFileInfo info(target);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    // Only the last suffix is split off, so the file keeps its type: for "Liste.2.kvf" the tries
    // are "Liste.2 (Sicherung).kvf", then "Liste.2 (Sicherung 2).kvf" and so on.
    const QString base = info.path() + u'/' + info.completeBaseName();
    for (int n = 1;; ++n) {
        const QString tag = n == 1 ? QStringLiteral(" (Sicherung)") : QStringLiteral(" (Sicherung %1)").arg(n);
        const QString candidate = base + tag + suffix;
        // exists() follows links and is false for one whose destination is gone, yet the name is
        // taken; hence the second check.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

Prompt DataRestore::conflictPrompt(const QString &target, const QString &backup, const Paths &paths)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto stamp = [&german](const QString &path) {
        return german.toString(QFileInfo(path).lastModified(), QStringLiteral("dd.MM.yyyy HH:mm"));
    };
    Prompt prompt;
    prompt.title = QStringLiteral("Daten wiederherstellen");
    prompt.icon = Prompt::Icon::Question;
    prompt.buttons = Prompt::Buttons::YesNoCancel;
    const QString name = QFileInfo(target).fileName();
    // restore() works this name out again after the answer, so the two match as long as no other
    // file takes the name meanwhile.
    const QString both = QFileInfo(keepBothName(target)).fileName();
    // For notes, `target` is still the data file they belong to while `backup` is the notes file
    // itself, so the target's date has to be read from the file notizenDatei() names.
    if (BackupFiles::isNotesInBackup(backup)) {
        prompt.text = QStringLiteral("Die Notizen zu „%1“ sind im Zielordner neuer als in der Sicherung "
                                     "(Zielordner: %2, Sicherung: %3).\n\n"
                                     "Ja: durch die Notizen aus der Sicherung ersetzen\n"
                                     "Nein: beide behalten (die Sicherung wird als „%4“ mit ihren Notizen abgelegt)\n"
                                     "Abbrechen: die Notizen im Zielordner behalten")
                          .arg(name, stamp(paths.notizenDatei(target)), stamp(backup), both);
        return prompt;
    }
    // One arg() call fills all the places in a single pass, so a file name that itself contains
    // "%2" is left as it is.
    prompt.text = QStringLiteral("Die Datei „%1“ ist im Zielordner neuer als in der Sicherung "
                                 "(Zielordner: %2, Sicherung: %3).\n\n"
                                 "Ja: durch die Datei aus der Sicherung ersetzen\n"
                                 "Nein: beide behalten (die Sicherung wird als „%4“ abgelegt)\n"
                                 "Abbrechen: die Datei im Zielordner behalten")
                      .arg(name, stamp(target), stamp(backup), both);
    return prompt;
}

DataRestore::Conflict DataRestore::conflictFromAnswer(Prompt::Answer answer)
{
    switch (answer) {
    case Prompt::Answer::Yes:
    case Prompt::Answer::Ok:
        return Conflict::Replace;
    case Prompt::Answer::No:
        return Conflict::KeepBoth;
    case Prompt::Answer::Cancel:
        // Cancel keeps this one file in the target and does not stop the restore, which goes on
        // with the next file.
        break;
    }
    return Conflict::KeepTarget;
}

QString DataRestore::Result::summary() const
{
    const auto listed = [](const QStringList &names) {
        // With 11 names, 8 are listed and the last line reads "und 3 weitere".
        constexpr qsizetype shown = 8;
        QString text = u"\n- " + names.mid(0, shown).join(QStringLiteral("\n- "));
        if (names.size() > shown)
            text += QStringLiteral("\n- und %1 weitere").arg(names.size() - shown);
        return text;
    };
    // Files kept beside newer ones appear in `restored` under their new names. The failures are
    // not part of this text.
    QStringList parts;
    // The target holds all the backup holds only when nothing was kept back, refused or left.
    if (restored.isEmpty() && notesRestored.isEmpty())
        parts << (ok() && keptTarget == 0
                      ? QStringLiteral("Es wurde nichts verändert: Der Zielordner enthält schon alles, was die Sicherung enthält.")
                      : QStringLiteral("Es wurde nichts verändert."));
    if (!restored.isEmpty())
        parts << QStringLiteral("Wiederhergestellt (%1):").arg(restored.size()) + listed(restored);
    if (!notesRestored.isEmpty())
        parts << QStringLiteral("Notizen wiederhergestellt zu (%1):").arg(notesRestored.size()) + listed(notesRestored);
    if (unchanged > 0)
        parts << QStringLiteral("Schon gleich im Zielordner: %1").arg(unchanged);
    if (keptTarget > 0)
        parts << QStringLiteral("Im Zielordner behalten: %1").arg(keptTarget);
    return parts.join(QStringLiteral("\n\n"));
}

namespace {

// The progress of a restore: every file counts twice its size, once for the comparison and once
// for the copy, whichever of them it takes. What it tells never goes back (a data file kept
// beside a newer one for its notes is copied on top of its share).
class Meter
{
public:
    Meter(const DataRestore::Progress &progress, qint64 total) : m_progress(progress), m_total(total) {}

    // The progress of a step `offset` bytes into the current file.
    BackupFiles::Progress at(qint64 offset)
    {
        // The starting point is fixed when the callback is made. With 400 done and a file of 100
        // bytes, the comparison at offset 0 tells 400 to 500 and the copy at offset 100 tells 500
        // to 600. The callback points to this Meter and must not outlive it.
        return [this, from = m_done + offset](qint64 bytes) { return tell(from + bytes); };
    }
    void fileDone(qint64 size)
    {
        // Both shares are added even where neither step ran, so a skipped file moves the progress
        // as far as a copied one.
        m_done += 2 * size;
        tell(m_done);
    }
    bool stopped() const { return m_stopped; }

private:
    bool tell(qint64 at)
    {
        // The lower bound keeps the value from going back, the upper one keeps a file that grew
        // during the run from passing the total.
        m_told = std::clamp(at, m_told, m_total);
        // A stop is final: once the progress has returned false it is not asked again, and every
        // later step gets false.
        if (!m_stopped && m_progress && !m_progress(m_told, m_total))
            m_stopped = true;
        return !m_stopped;
    }

    const DataRestore::Progress &m_progress;
    qint64 m_total = 0;
    qint64 m_done = 0;
    qint64 m_told = 0;
    bool m_stopped = false;
};

} // namespace

DataRestore::Result DataRestore::restore(const QString &source, const QString &target, const Paths &paths,
                                         const ConflictQuestion &ask, const Progress &progress)
{
    Result result;
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        result.failures << QStringLiteral("Die Sicherung wurde nicht gefunden.");
        return result;
    }
    if (target.isEmpty() || !QDir().mkpath(target)) {
        result.failures << QStringLiteral("Der Zielordner „%1“ kann nicht angelegt werden.").arg(target);
        return result;
    }
    // Compared as cleaned absolute paths, so that a relative spelling or one with ".." is
    // recognised too.
    if (QDir::cleanPath(QFileInfo(source).absoluteFilePath()) == QDir::cleanPath(QFileInfo(target).absoluteFilePath())) {
        result.failures << QStringLiteral("Sicherung und Zielordner sind derselbe Ordner.");
        return result;
    }
    const QDir from(source);
    const QDir into(target);
    const QStringList files = BackupFiles::filesBelow(source);
    qint64 total = 0;
    for (const QString &file : files)
        total += 2 * QFileInfo(from.filePath(file)).size();
    Meter meter(progress, total);
    const QString notesFolder = from.filePath(BackupFiles::notesFolderName());
    // Copies a file of the backup; the step's progress starts half way through the file's share.
    const auto wrote = [&result](const QString &path) {
        // Takes each path written, new files as well as overwritten ones, and those of the notes
        // too.
        result.replaced << QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    };
    const auto copy = [&](const QString &backup, const QString &to) {
        const FileCopied copied = BackupFiles::copyFile(backup, to, meter.at(QFileInfo(backup).size()));
        if (copied)
            wrote(to);
        return copied;
    };
    // A file in the target that differs from the backup's: the backup's replaces an older one;
    // for a newer one (or as old) the question decides. The target's name to write, or none.
    const auto resolve = [&](const QString &backup, const QString &to, const QString &existing) -> std::optional<QString> {
        if (!QFileInfo::exists(existing))
            return to;
        // Equal content is settled before the dates are looked at, so a file that differs only in
        // its time raises no question.
        if (BackupFiles::sameContent(backup, existing, meter.at(0))) {
            ++result.unchanged;
            return std::nullopt;
        }
        // After a stop nothing is asked any more; a name is returned, but the callers check for
        // the stop before they write. Otherwise a target of 14:00 gives way to a backup of 15:00
        // unasked, while equal times lead to the question.
        if (meter.stopped() || QFileInfo(existing).lastModified() < QFileInfo(backup).lastModified())
            return to;
        switch (ask(to, backup)) {
        case Conflict::Replace:
            return to;
        case Conflict::KeepBoth:
            ++result.keptBoth;
            return keepBothName(to);
        case Conflict::KeepTarget:
            break;
        }
        ++result.keptTarget;
        return std::nullopt;
    };

    for (const QString &file : files) {
        const QString backup = from.filePath(file);
        if (BackupFiles::isSameOrBelow(QFileInfo(backup).path(), notesFolder))
            continue; // they go with their data files below
        const qint64 size = QFileInfo(backup).size();
        QString to = into.filePath(file);
        const QFileInfo existing(to);
        // A link on the way leads out of the target folder: nothing is written through it.
        if (BackupFiles::linkOnTheWay(target, file)) {
            result.failures << QStringLiteral("„%1“ wurde nicht wiederhergestellt: ein Ordner auf dem Weg dorthin ist im "
                                              "Zielordner eine Verknüpfung.").arg(file);
            meter.fileDone(size);
            continue;
        }
        // Checked before `resolve`, since exists() follows a link and the comparison would read
        // the file it leads to.
        if (existing.isSymLink() || existing.isDir()) {
            result.failures << QStringLiteral("„%1“ wurde nicht wiederhergestellt: im Zielordner steht dort keine Datei.").arg(file);
            meter.fileDone(size);
            continue;
        }
        const std::optional<QString> written = resolve(backup, to, to);
        // `resolve` returns a name after a stop too, so this check must come before the copy.
        if (meter.stopped())
            break;
        if (written) {
            // When the data file could not be copied, `continue` also passes over its notes, so
            // that none are written for a file that did not arrive.
            if (const FileCopied copied = copy(backup, *written); !copied) {
                if (!meter.stopped())
                    result.failures << QStringLiteral("„%1“ wurde nicht wiederhergestellt (%2).")
                                           .arg(file, BackupFiles::errorText(copied.error()));
                meter.fileDone(size);
                if (meter.stopped())
                    break;
                continue;
            }
            ++result.copied;
            // From here on `to` is the name really written, such as "Liste (Sicherung).kvf", and
            // the path of the notes is derived from it.
            to = *written;
            result.restored << into.relativeFilePath(to);
        }
        meter.fileDone(size);
        if (meter.stopped())
            break;

        // The data file's notes follow it to wherever it landed; where it stayed as it is, they
        // are restored as a file of their own.
        const QString notes = from.filePath(BackupFiles::notesInBackup(file));
        const QString notesTarget = paths.notizenDatei(to);
        if (!BackupFiles::isDataFile(file) || !QFileInfo(notes).isFile() || notesTarget.isEmpty())
            continue;
        const qint64 notesSize = QFileInfo(notes).size();
        // The data file whose notes are to be written; no value means that none are.
        std::optional<QString> notesOf = to;
        if (!written) {
            // The data file stayed as it was, so its notes are compared and asked about on their
            // own. Notes are found by their data file's path, so keeping both sets needs a second
            // data file: `resolve` then returns a name other than `to`, and the backup's data file
            // is copied there before the notes.
            notesOf = resolve(notes, to, notesTarget);
            const FileCopied copied = notesOf && *notesOf != to ? copy(backup, *notesOf) : FileCopied();
            if (!copied) {
                result.failures << QStringLiteral("„%1“ wurde nicht wiederhergestellt (%2).")
                                       .arg(file, BackupFiles::errorText(copied.error()));
                notesOf.reset();
            } else if (notesOf && *notesOf != to) {
                result.restored << into.relativeFilePath(*notesOf);
            }
        } else if (QFileInfo::exists(notesTarget) && BackupFiles::sameContent(notes, notesTarget, meter.at(0))) {
            // Where the data file was written, its notes follow without a question of their own;
            // only notes that hold the same bytes already are left alone.
            notesOf.reset();
        }
        if (notesOf && !meter.stopped()) {
            const FileCopied copied = BackupFiles::copyFile(notes, paths.notizenDatei(*notesOf), meter.at(notesSize));
            if (copied) {
                // The list names the data file the notes belong to, not the notes file.
                result.notesRestored << into.relativeFilePath(*notesOf);
                wrote(paths.notizenDatei(*notesOf));
            }
            else if (!meter.stopped())
                result.failures << QStringLiteral("Die Notizen zu „%1“ wurden nicht wiederhergestellt (%2).")
                                       .arg(file, BackupFiles::errorText(copied.error()));
        }
        meter.fileDone(notesSize);
        if (meter.stopped())
            break;
    }
    // Each `break` in the loop follows a stop, so a run that went through all files is not marked
    // as cancelled unless the last step was stopped.
    result.cancelled = meter.stopped();
    return result;
}

} // namespace kd
