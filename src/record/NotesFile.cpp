#include "record/NotesFile.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"

#include <QFile>
#include <QFileInfo>

namespace kd {

Expected<QString, ReadError> NotesFile::read(const QString &path)
{
    if (path.isEmpty())
        return Unexpected<ReadError>{ReadError{ReadError::Code::Missing, path, 0, 0}};
    const FileBytes bytes = AtomicFile::read(path, MaxFileBytes);
    if (!bytes)
        return Unexpected<ReadError>{bytes.error()};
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

FileWritten NotesFile::write(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return Unexpected<WriteError>{WriteError{WriteError::Code::NoName, path, 0, 0}};
    const QByteArray bytes = Cp1252Codec::encode(QString(text + u"\r\n"));
    if (bytes.size() > MaxFileBytes)
        return Unexpected<WriteError>{WriteError{WriteError::Code::TooLarge, path, MaxFileBytes, 0}};
    return AtomicFile::write(path, bytes);
}

} // namespace kd
