/*
 * Runs one callable at a time on a fresh QThread and brings its results back to the owner's thread
 * as queued calls. A shared atomic flag carries the cancel to the worker.
 */
#include "platform/BackgroundWork.h"

#include <QThread>

namespace kd {

BackgroundWork::BackgroundWork(QObject *parent)
    : QObject(parent)
{
}

BackgroundWork::~BackgroundWork()
{
    if (m_thread) {
        m_cancelled->store(true);
        m_thread->wait();
        delete m_thread;
    }
}

void BackgroundWork::cancel()
{
    if (m_cancelled)
        m_cancelled->store(true);
}

bool BackgroundWork::start(Work work, std::function<void()> done)
{
    if (m_thread)
        return false;
    // Each piece gets a new flag, so an earlier cancel cannot stop it.
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    const std::shared_ptr<std::atomic_bool> cancelled = m_cancelled;
    // The worker posts to this object only; the destructor joins the worker first, and what it
    // posted goes with this object.
    BackgroundWork *self = this;
    // The flag is tested when posting; a call queued before the cancel still runs.
    const Post post = [self, cancelled](std::function<void()> call) {
        if (!cancelled->load())
            QMetaObject::invokeMethod(self, std::move(call), Qt::QueuedConnection);
    };
    m_thread = QThread::create([work = std::move(work), cancelled, post] { work(*cancelled, post); });
    connect(m_thread, &QThread::finished, this, [this, done = std::move(done)] {
        // The signal comes from the ending thread, so it is joined before deletion.
        m_thread->wait();
        delete m_thread;
        // Cleared before done(), which may therefore start the next piece.
        m_thread = nullptr;
        if (done)
            done();
    });
    m_thread->start();
    return true;
}

} // namespace kd
