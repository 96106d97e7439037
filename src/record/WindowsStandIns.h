#pragma once

#include <QString>

namespace kd {

// Answers for the Windows-only queries that have nothing to read on this system: the registry
// and the serial number of a drive. Callers get the neutral results they already handle.
namespace WindowsStandIns {

// Always the empty text, the answer for a value that does not exist.
QString RegistryLesen(const QString &valuePath);

// Always false: nothing is written.
bool RegistrySchreiben(const QString &valuePath, const QString &value, const QString &typeName);

// Always 0, the answer for a drive whose serial cannot be read, so that nothing sent from this
// computer identifies it.
qint32 LaufwerkSeriennummerAbfrage(const QString &driveLetter);

} // namespace WindowsStandIns

} // namespace kd
