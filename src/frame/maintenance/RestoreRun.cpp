/*
 * Runs a restore on a worker thread and links it to the owner's thread by queued calls. At a
 * conflict the worker blocks on a promise until answer() fulfils it, so the owner's event loop has
 * to keep running. m_mutex guards m_waiting, and m_result is read only after the thread has ended.
 */
#include "frame/maintenance/RestoreRun.h"

#include <QThread>

namespace kd {

RestoreRun::RestoreRun(QObject *parent)
    : QObject(parent)
{
}

RestoreRun::~RestoreRun()
{
    // Set before the answer: a worker about to ask sees it under the lock and gives up its
    // question, so wait() is not left blocked on a reply.
    m_stop = true;
    // A question still open is not asked any more: the target's file stays.
    answer(DataRestore::Conflict::KeepTarget);
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void RestoreRun::answer(DataRestore::Conflict conflict)
{
    const std::lock_guard lock(m_mutex);
    if (m_waiting)
        m_waiting->set_value(conflict);
    m_waiting = nullptr;
}

bool RestoreRun::start(const QString &source, const QString &target, const Paths &paths, DataRestore::ConflictQuestion ask)
{
    if (m_thread)
        return false;
    m_stop = false;
    m_thread = QThread::create([this, source, target, paths, ask = std::move(ask)] {
        const auto askThere = [this, &ask](const QString &to, const QString &from) {
            std::promise<DataRestore::Conflict> question;
            std::future<DataRestore::Conflict> reply = question.get_future();
            {
                const std::lock_guard lock(m_mutex);
                if (m_stop)
                    return DataRestore::Conflict::KeepTarget;
                m_waiting = &question;
            }
            QMetaObject::invokeMethod(
                this, [this, ask, to, from] { answer(ask(to, from)); }, Qt::QueuedConnection);
            return reply.get();
        };
        const auto progress = [this](qint64 done, qint64 total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { Q_EMIT progressed(done, total); }, Qt::QueuedConnection);
            return !m_stop;
        };
        m_result = DataRestore::restore(source, target, paths, askThere, progress);
    });
    connect(m_thread, &QThread::finished, this, [this] {
        m_thread->wait();
        delete m_thread;
        // Cleared before finished() goes out, so that a slot can start the next run.
        m_thread = nullptr;
        Q_EMIT finished(m_result);
    });
    m_thread->start();
    return true;
}

} // namespace kd
