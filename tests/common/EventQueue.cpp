#include "EventQueue.h"

#include <QCoreApplication>
#include <QEvent>

namespace kd::test {

void workOffQueue()
{
    // A queued call may queue the next; ten rounds reach further than any chain the program
    // builds. Deferred deletes are sent only when asked for by their type.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace kd::test
