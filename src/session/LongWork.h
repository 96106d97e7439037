#pragma once

namespace kd {

// Counts the long work running asynchronously (downloads). While any runs the program does not
// end: the window that started it is still waiting for its result.
class LongWork
{
public:
    LongWork() = default;
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    bool isRunning() const { return m_running > 0; }

    // Held while one piece of work runs; it ends with the guard (with its window, too).
    class Guard
    {
    public:
        explicit Guard(LongWork &work) : m_work(work) { ++m_work.m_running; }
        ~Guard() { --m_work.m_running; }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

    private:
        LongWork &m_work;
    };

private:
    int m_running = 0;
};

} // namespace kd
