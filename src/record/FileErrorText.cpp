#include "record/FileErrorText.h"

#include <QDir>

#include <cerrno>
#include <cstring>

namespace kd {

QString fileErrorText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        return {};
    case QFileDevice::ReadError:
        return QStringLiteral("die Datei kann nicht gelesen werden");
    case QFileDevice::WriteError:
        return QStringLiteral("die Datei kann nicht geschrieben werden, vielleicht ist der Datenträger voll");
    case QFileDevice::OpenError:
        return QStringLiteral("die Datei kann nicht geöffnet werden: sie fehlt, der Ordner fehlt oder die Rechte fehlen");
    case QFileDevice::PermissionsError:
        return QStringLiteral("die Zugriffsrechte fehlen");
    case QFileDevice::ResourceError:
        return QStringLiteral("es fehlt an Speicherplatz oder Systemmitteln");
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return QStringLiteral("die Datei kann nicht ersetzt werden");
    case QFileDevice::AbortError:
        return QStringLiteral("der Vorgang wurde abgebrochen");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Zeitüberschreitung");
    case QFileDevice::FatalError:
    case QFileDevice::PositionError:
    case QFileDevice::ResizeError:
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("Dateifehler");
}

QString systemErrorText(int systemError)
{
    switch (systemError) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Kein Speicherplatz mehr auf dem Datenträger");
    case ENOENT:
        return QStringLiteral("Der Ordner existiert nicht");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case EISDIR:
        return QStringLiteral("Hier steht ein Ordner");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang");
    default:
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = 1024 * kb;
    return bytes >= mb ? QStringLiteral("%1 MB").arg(bytes / mb)
           : bytes >= kb ? QStringLiteral("%1 KB").arg(bytes / kb)
                         : QStringLiteral("%1 Bytes").arg(bytes);
}

QString fileErrorText(const ReadError &error)
{
    const QString &path = error.path;
    switch (error.code) {
    case ReadError::Code::Missing:
        return QStringLiteral("%1: Die Datei existiert nicht").arg(path);
    case ReadError::Code::NotRegular:
        return QStringLiteral("%1 ist keine gewöhnliche Datei").arg(path);
    case ReadError::Code::TooLarge:
        return QStringLiteral("Die Datei \"%1\" ist zu groß (mehr als %2) und wird nicht gelesen.")
            .arg(QDir::toNativeSeparators(path), sizeText(error.limit));
    case ReadError::Code::Denied:
    case ReadError::Code::Failed:
        break;
    }
    return QStringLiteral("%1: %2").arg(path, systemErrorText(error.systemError));
}

QString unreadableFileText(const ReadError &error)
{
    if (error.code == ReadError::Code::TooLarge)
        return fileErrorText(error);
    return u"Die Datei konnte nicht gelesen werden:\r\n" + fileErrorText(error);
}

QString fileErrorText(const WriteError &error)
{
    const QString &path = error.path;
    switch (error.code) {
    case WriteError::Code::NotRegular:
        return QStringLiteral("%1 ist keine gewöhnliche Datei").arg(path);
    case WriteError::Code::Missing:
        return QStringLiteral("%1: Die Datei existiert nicht").arg(path);
    case WriteError::Code::Damaged:
        return QStringLiteral("%1 ist beschädigt und wird nicht überschrieben").arg(path);
    case WriteError::Code::NoName:
        return QStringLiteral("Es fehlt der Name der Datei, in die gespeichert wird.");
    case WriteError::Code::TooLarge:
        return QStringLiteral("Der Text ist zu lang (mehr als %1) und wird nicht gespeichert. Bitte kürzen Sie ihn.")
            .arg(sizeText(error.limit));
    case WriteError::Code::Cancelled:
        return QStringLiteral("abgebrochen");
    case WriteError::Code::Failed:
        break;
    }
    return QStringLiteral("%1: %2").arg(path, systemErrorText(error.systemError));
}

QString englishFileErrorText(const WriteError &error)
{
    const QString &path = error.path;
    switch (error.code) {
    case WriteError::Code::NotRegular:
        return QStringLiteral("%1 is not a regular file").arg(path);
    case WriteError::Code::Missing:
        return QStringLiteral("%1: The file does not exist").arg(path);
    case WriteError::Code::Damaged:
        return QStringLiteral("%1 is damaged and is not overwritten").arg(path);
    case WriteError::Code::NoName:
        return QStringLiteral("The name of the file to save to is missing.");
    case WriteError::Code::TooLarge:
        return QStringLiteral("The text is too long (more than %1) and is not saved. Please shorten it.")
            .arg(sizeText(error.limit));
    case WriteError::Code::Cancelled:
        return QStringLiteral("cancelled");
    case WriteError::Code::Failed:
        break;
    }
    switch (error.systemError) {
    case EACCES:
    case EPERM:
        return QStringLiteral("%1: Access denied").arg(path);
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("%1: No space left on the disk").arg(path);
    case ENOENT:
        return QStringLiteral("%1: The folder does not exist").arg(path);
    case EROFS:
        return QStringLiteral("%1: The disk is write-protected").arg(path);
    case EISDIR:
        return QStringLiteral("%1: A folder stands there").arg(path);
    default:
        break;
    }
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error.systemError)));
}

} // namespace kd
