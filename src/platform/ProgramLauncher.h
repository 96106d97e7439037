#pragma once

#include <QString>

#include <functional>

namespace kd {

// Starts a program the program downloaded itself (the remote-support tool). The callers have
// verified the file's signature before; this is the one place a downloaded file is run, so
// tests replace it and nothing is ever started by them.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    // Starts the file as a program of its own, detached; false when it could not be started.
    [[nodiscard]] virtual bool startProgram(const QString &path) = 0;
    // As startProgram; `ended` runs from the event loop once the program has ended, so that
    // what it ran from can be cleared away. This default cannot see the end and never calls it.
    [[nodiscard]] virtual bool startWatched(const QString &path, std::function<void()> ended)
    {
        (void)ended;
        return startProgram(path);
    }
};

// Marks the file executable for its owner and starts it detached, in its own folder.
class SystemProgramLauncher : public ProgramLauncher
{
public:
    bool startProgram(const QString &path) override;
    // The program stays detached (it outlives this process); its end is noticed by asking
    // for its process every second.
    bool startWatched(const QString &path, std::function<void()> ended) override;

private:
    bool start(const QString &path, qint64 *pid);
};

} // namespace kd
