#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kd {

// A timer of a window: started with an interval, it calls onTimeout after every interval until
// stopped. One-shot timers stop themselves in their handler. The program runs them on QTimer;
// tests run them on a manual clock, so a 30-second rule is checked without waiting.
class IntervalTimer
{
public:
    virtual ~IntervalTimer() = default;

    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;

    std::function<void()> onTimeout;
};

// Creates the timers of the windows.
class TimerSource
{
public:
    virtual ~TimerSource() = default;
    virtual std::unique_ptr<IntervalTimer> create(const QString &name) = 0;
};

// Timers on the event loop (QTimer).
class QtTimerSource : public TimerSource
{
public:
    std::unique_ptr<IntervalTimer> create(const QString &name) override;
};

} // namespace kd
