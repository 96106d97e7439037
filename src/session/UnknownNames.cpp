#include "session/UnknownNames.h"

#include <QDebug>

#include <utility>

namespace kd::UnknownNames {

namespace {

QStringList &noted()
{
    static QStringList list;
    return list;
}

void note(const QString &entry)
{
    noted().append(entry);
    qWarning().noquote() << QStringLiteral("unknown name:") << entry;
}

} // namespace

void noteControl(const QString &window, const QString &control)
{
    note(window + u'.' + control);
}

void noteWindow(const QString &name)
{
    note(QStringLiteral("window ") + name);
}

QStringList take()
{
    return std::exchange(noted(), QStringList());
}

} // namespace kd::UnknownNames
