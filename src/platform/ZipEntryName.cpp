// Built into the program and into the ZIP module alike: both check the names they take.
#include "platform/ZipArchive.h"

#include <QStringList>

namespace kd {

bool ZipArchive::isSafeEntryName(const QString &name)
{
    QString normalised = name;
    normalised.replace(u'\\', u'/');
    if (normalised.isEmpty() || normalised.startsWith(u'/') || normalised.contains(QChar(0)))
        return false;
    // "c:" and the like would be absolute on the system that made the archive.
    if (normalised.size() >= 2 && normalised[1] == u':')
        return false;
    const QStringList parts = normalised.split(u'/');
    for (const QString &part : parts) {
        if (part == u"..")
            return false;
    }
    return true;
}

} // namespace kd
