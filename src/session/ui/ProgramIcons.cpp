#include "session/ui/ProgramIcons.h"

#include <QFile>
#include <QSize>

// Resources of a static library are registered when first asked for: nothing else would link them in.
static void registerProgramIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace kd::ProgramIcons {

QIcon icon(const QString &name)
{
    static const bool registered = (registerProgramIcons(), true);
    Q_UNUSED(registered);
    QIcon icon;
    if (name.isEmpty())
        return icon;
    for (const int size : {16, 22, 32}) {
        const QString file = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace kd::ProgramIcons
