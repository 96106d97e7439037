#include "frame/DataRestore.h"

#include "frame/BackupFiles.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace kd {

QString DataRestore::findBackup(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    const QString inner = QDir(folder).filePath(BackupFiles::backupFolderName());
    if (BackupFiles::dataFileCount(inner) > 0)
        return inner;
    if (BackupFiles::dataFileCount(folder) > 0)
        return QDir::cleanPath(folder);
    return {};
}

QString DataRestore::keepBothName(const QString &target)
{
    const QFileInfo info(target);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString base = info.path() + u'/' + info.completeBaseName();
    for (int n = 1;; ++n) {
        const QString tag = n == 1 ? QStringLiteral(" (Sicherung)") : QStringLiteral(" (Sicherung %1)").arg(n);
        const QString candidate = base + tag + suffix;
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

Prompt DataRestore::conflictPrompt(const QString &target, const QString &backup)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto stamp = [&german](const QString &path) {
        return german.toString(QFileInfo(path).lastModified(), QStringLiteral("dd.MM.yyyy HH:mm"));
    };
    Prompt prompt;
    prompt.title = QStringLiteral("Daten wiederherstellen");
    prompt.icon = Prompt::Icon::Question;
    prompt.buttons = Prompt::Buttons::YesNoCancel;
    prompt.text = QStringLiteral("Die Datei „%1“ ist im Zielordner neuer als in der Sicherung "
                                 "(Zielordner: %2, Sicherung: %3).\n\n"
                                 "Ja: durch die Datei aus der Sicherung ersetzen\n"
                                 "Nein: beide behalten (die Sicherung wird als „%4“ abgelegt)\n"
                                 "Abbrechen: die Datei im Zielordner behalten")
                      .arg(QFileInfo(target).fileName(), stamp(target), stamp(backup),
                           QFileInfo(keepBothName(target)).fileName());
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
        break;
    }
    return Conflict::KeepTarget;
}

DataRestore::Result DataRestore::restore(const QString &source, const QString &target, const Paths &paths, const ConflictQuestion &ask)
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
    if (QDir::cleanPath(QFileInfo(source).absoluteFilePath()) == QDir::cleanPath(QFileInfo(target).absoluteFilePath())) {
        result.failures << QStringLiteral("Sicherung und Zielordner sind derselbe Ordner.");
        return result;
    }
    const QString notesFolder = QDir(source).filePath(BackupFiles::notesFolderName());
    for (const QString &file : BackupFiles::filesBelow(source)) {
        const QString from = QDir(source).filePath(file);
        if (BackupFiles::isSameOrBelow(QFileInfo(from).path(), notesFolder))
            continue; // they go with their data files below
        QString to = QDir(target).filePath(file);
        const QFileInfo existing(to);
        if (existing.isSymLink() || existing.isDir()) {
            result.failures << QStringLiteral("„%1“ wurde nicht wiederhergestellt: im Zielordner steht dort keine Datei.").arg(file);
            continue;
        }
        bool replaced = true;
        if (existing.exists()) {
            if (BackupFiles::sameContent(from, to)) {
                ++result.unchanged;
                replaced = false;
            } else if (existing.lastModified() >= QFileInfo(from).lastModified()) {
                switch (ask(to, from)) {
                case Conflict::Replace:
                    break;
                case Conflict::KeepBoth:
                    to = keepBothName(to);
                    ++result.keptBoth;
                    break;
                case Conflict::KeepTarget:
                    ++result.keptTarget;
                    replaced = false;
                    break;
                }
            }
        }
        QString error;
        if (replaced) {
            if (BackupFiles::copyFile(from, to, &error)) {
                ++result.copied;
            } else {
                result.failures << QStringLiteral("„%1“ wurde nicht wiederhergestellt (%2).").arg(file, error);
                continue;
            }
        }
        // The data file's notes follow it to wherever it landed; a kept file keeps its own notes.
        const QString notes = QDir(source).filePath(BackupFiles::notesInBackup(file));
        const QString notesTarget = paths.notizenDatei(to);
        if (!BackupFiles::isDataFile(file) || !QFileInfo(notes).isFile() || notesTarget.isEmpty())
            continue;
        if (!replaced && QFileInfo::exists(notesTarget))
            continue;
        if (!BackupFiles::copyFile(notes, notesTarget, &error))
            result.failures << QStringLiteral("Die Notizen zu „%1“ wurden nicht wiederhergestellt (%2).").arg(file, error);
    }
    return result;
}

} // namespace kd
