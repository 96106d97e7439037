#include "UnknownNamesLog.h"

#include "session/UnknownNames.h"

#include <QMutex>
#include <QString>

#include <cstring>
#include <utility>

namespace kd::test::UnknownNamesLog {

namespace {

QMutex mutex;
QStringList noted;
QtMessageHandler previous = nullptr;
bool watching = false;

void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString prefix = QStringLiteral("unknown name: ");
    if (context.category && std::strcmp(context.category, UnknownNames::categoryName) == 0 && message.startsWith(prefix)) {
        const QMutexLocker lock(&mutex);
        noted << message.mid(prefix.size());
    }
    // The offscreen platform says this at every raise and size hint: in a failing test's output
    // it buries the failure.
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (previous)
        previous(type, context, message);
}

} // namespace

void watch()
{
    const QMutexLocker lock(&mutex);
    if (std::exchange(watching, true))
        return;
    previous = qInstallMessageHandler(&keep);
}

QStringList take()
{
    const QMutexLocker lock(&mutex);
    return std::exchange(noted, QStringList());
}

} // namespace kd::test::UnknownNamesLog
