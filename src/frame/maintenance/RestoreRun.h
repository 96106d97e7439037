#pragma once

#include "frame/maintenance/DataRestore.h"
#include "platform/Paths.h"

#include <QObject>

#include <atomic>
#include <future>
#include <mutex>

class QThread;

namespace kd {

// A restore (DataRestore::restore) beside the thread that starts it, so that the window stays
// responsive, shows the progress and can stop it. The conflict questions are asked on the
// starting thread, while the restore waits for the answer.
class RestoreRun : public QObject
{
    Q_OBJECT

public:
    explicit RestoreRun(QObject *parent = nullptr);
    // Stops a run and waits for the file it is at, which stays as it was.
    ~RestoreRun() override;

    // Starts a run; progressed() follows as it goes and finished() once at its end. False while
    // a run goes.
    [[nodiscard]] bool start(const QString &source, const QString &target, const Paths &paths,
                             DataRestore::ConflictQuestion ask);
    bool isRunning() const { return m_thread != nullptr; }
    // Stops the run after the piece it is at; finished() tells what was restored until then.
    void stop() { m_stop = true; }

Q_SIGNALS:
    void progressed(qint64 done, qint64 total);
    void finished(const kd::DataRestore::Result &result);

private:
    // Gives a waiting restore its answer; nothing when none waits.
    void answer(DataRestore::Conflict conflict);

    QThread *m_thread = nullptr;
    DataRestore::Result m_result;
    std::atomic<bool> m_stop = false;
    std::mutex m_mutex;
    std::promise<DataRestore::Conflict> *m_waiting = nullptr; // the restore's open question
};

} // namespace kd
