#include "record/NotesFile.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"

#include <QFile>
#include <QFileInfo>

namespace kd {

std::optional<QString> NotesFile::read(const QString &path, QString *error)
{
    if (error)
        error->clear();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    const std::optional<QByteArray> bytes = AtomicFile::read(path, MaxFileBytes, error);
    if (!bytes)
        return std::nullopt;
    QString text = Cp1252Codec::decode(*bytes);
    if (text.endsWith(u"\r\n"))
        text.chop(2);
    return text;
}

void NotesFile::adopt(const QString &oldPath, const QString &path)
{
    if (oldPath.isEmpty() || path.isEmpty() || oldPath == path || QFileInfo::exists(path) || !QFileInfo(oldPath).isFile())
        return;
    QFile::rename(oldPath, path);
}

bool NotesFile::write(const QString &path, const QString &text, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no notes file name");
        return false;
    }
    const QByteArray bytes = Cp1252Codec::encode(QString(text + u"\r\n"));
    if (bytes.size() > MaxFileBytes) {
        if (error)
            *error = QStringLiteral("Die Notizen sind zu lang (mehr als %1 MB) und werden nicht gespeichert. "
                                    "Bitte kürzen Sie sie.")
                         .arg(MaxFileBytes / (1024 * 1024));
        return false;
    }
    return AtomicFile::write(path, bytes, error);
}

} // namespace kd
