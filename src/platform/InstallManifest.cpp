#include "platform/InstallManifest.h"

#include "record/AtomicFile.h"

#include <QDir>

namespace kd::InstallManifest {

QString path(const QString &prefix)
{
    return QDir(prefix).filePath(relativePath());
}

QString prefixOfProgramFolder(const QString &programFolder)
{
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("..")));
}

bool add(const QString &prefix, const QStringList &entries, QString *error)
{
    const QString file = path(prefix);
    const std::optional<QByteArray> bytes = AtomicFile::read(file, 4 * 1024 * 1024, error);
    if (!bytes)
        return false;
    QStringList listed;
    for (const QByteArray &line : bytes->split('\n'))
        listed << QString::fromUtf8(line).trimmed();
    QByteArray text = *bytes;
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    bool added = false;
    for (const QString &entry : entries) {
        if (entry.isEmpty() || listed.contains(entry))
            continue;
        listed << entry;
        text += entry.toUtf8() + '\n';
        added = true;
    }
    return !added || AtomicFile::write(file, text, error);
}

} // namespace kd::InstallManifest
