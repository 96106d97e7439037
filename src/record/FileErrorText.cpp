#include "record/FileErrorText.h"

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

} // namespace kd
