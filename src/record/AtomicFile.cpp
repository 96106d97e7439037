#include "record/AtomicFile.h"

#include "record/FileErrorText.h"

#include <QFile>
#include <QSaveFile>

namespace kd {

bool AtomicFile::write(const QString &path, QByteArrayView bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = fileErrorText(file.error());
        return false;
    }
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        if (error)
            *error = fileErrorText(file.error());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = fileErrorText(file.error());
        return false;
    }
    return true;
}

std::optional<QByteArray> AtomicFile::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = fileErrorText(file.error());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = fileErrorText(file.error());
        return std::nullopt;
    }
    return bytes;
}

} // namespace kd
