/*
 * Implements IntervalTimer on QTimer, passing each timeout to whatever handler onTimeout holds at
 * that moment.
 */
#include "session/IntervalTimer.h"

#include <QTimer>

namespace kd {

namespace {

class QtIntervalTimer : public IntervalTimer
{
public:
    explicit QtIntervalTimer(const QString &name)
    {
        m_timer.setObjectName(name);
        // The timer is also the context object, so the connection that captures this ends with it.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            // Calling an empty std::function would throw.
            if (onTimeout)
                onTimeout();
        });
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<IntervalTimer> QtTimerSource::create(const QString &name)
{
    return std::make_unique<QtIntervalTimer>(name);
}

} // namespace kd
