#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace kd {

// One piece of work at a time on a thread of its own, so that the window that started it stays
// responsive and never waits in a nested event loop. What the work tells its owner (progress,
// its result) goes through `post`, which runs the call on this object's thread; after a cancel
// nothing more is posted. Destroying the object cancels a running piece and waits for it: the
// work must look at its cancel flag often.
class BackgroundWork : public QObject
{
    Q_OBJECT

public:
    using Post = std::function<void(std::function<void()> call)>;
    using Work = std::function<void(const std::atomic_bool &cancelled, const Post &post)>;

    explicit BackgroundWork(QObject *parent = nullptr);
    ~BackgroundWork() override;

    bool isRunning() const { return m_thread != nullptr; }
    // Starts `work`; `done` runs on this object's thread once it ended, after everything it
    // posted, also when it was cancelled. False when a piece runs already.
    bool start(Work work, std::function<void()> done);
    void cancel();

private:
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelled;
};

} // namespace kd
