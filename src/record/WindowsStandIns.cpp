#include "record/WindowsStandIns.h"

namespace kd {

QString WindowsStandIns::RegistryLesen(const QString &valuePath)
{
    Q_UNUSED(valuePath);
    return {};
}

bool WindowsStandIns::RegistrySchreiben(const QString &valuePath, const QString &value, const QString &typeName)
{
    Q_UNUSED(valuePath);
    Q_UNUSED(value);
    Q_UNUSED(typeName);
    return false;
}

qint32 WindowsStandIns::LaufwerkSeriennummerAbfrage(const QString &driveLetter)
{
    Q_UNUSED(driveLetter);
    return 0;
}

} // namespace kd
