/*
 * Lets tests run timer code without real waiting. Each Timer enters itself in the source's list
 * when made and leaves it when destroyed; start() sets its due time from the source's clock, and
 * advance() walks that clock from one due time to the next, calling onTimeout on the way. The
 * source holds plain pointers and the timers a reference to it, so it must outlive them.
 */
#pragma once

#include "session/IntervalTimer.h"

#include <QList>

#include <algorithm>
#include <memory>

namespace kd::test {

// Timers on a manual clock: advance() moves the clock and fires every timer that falls due, in
// the order of their due times, as often as it falls due.
class ManualTimerSource : public TimerSource
{
public:
    class Timer : public IntervalTimer
    {
    public:
        Timer(ManualTimerSource &source, QString name) : m_source(source), m_name(std::move(name))
        {
            m_source.m_timers << this;
        }
        ~Timer() override { m_source.m_timers.removeAll(this); }
        void start(int intervalMs) override
        {
            m_interval = intervalMs;
            // At least 1 ms: with a step of 0 the due time would not move on, and advance() would
            // loop without end.
            m_due = m_source.m_now + std::max(1, intervalMs);
            m_active = true;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }
        int interval() const override { return m_interval; }
        QString name() const { return m_name; }

    private:
        friend class ManualTimerSource;
        ManualTimerSource &m_source;
        QString m_name;
        int m_interval = 0;
        qint64 m_due = 0;
        bool m_active = false;
    };

    std::unique_ptr<IntervalTimer> create(const QString &name) override
    {
        return std::make_unique<Timer>(*this, name);
    }

    void advance(qint64 ms)
    {
        const qint64 end = m_now + ms;
        for (;;) {
            Timer *next = nullptr;
            for (Timer *timer : std::as_const(m_timers)) {
                // With equal due times the strict comparison keeps the timer created first.
                if (timer->m_active && timer->m_due <= end && (!next || timer->m_due < next->m_due))
                    next = timer;
            }
            if (!next)
                break;
            m_now = next->m_due;
            // Set before the callback runs, so that a stop() or start() made there prevails. A
            // timer started at 0 with interval 30 fires at 30, 60 and 90 in advance(100).
            next->m_due = m_now + std::max(1, next->m_interval);
            if (next->onTimeout)
                next->onTimeout();
        }
        m_now = end;
    }

    Timer *find(const QString &name) const
    {
        for (Timer *timer : m_timers) {
            if (timer->name() == name)
                return timer;
        }
        return nullptr;
    }

private:
    QList<Timer *> m_timers;
    qint64 m_now = 0;
};

} // namespace kd::test
