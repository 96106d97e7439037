#pragma once

#include <QString>

#include <functional>
#include <optional>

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
    // What a watched program ended with: its exit status, or nullopt when it did not end by
    // itself (it crashed or was killed).
    using Ended = std::function<void(std::optional<int> exitStatus)>;
    // As startProgram; `ended` runs from the event loop once the program has ended, so that
    // its outcome can be told and what it ran from cleared away. This default cannot see the
    // end and never calls it.
    [[nodiscard]] virtual bool startWatched(const QString &path, Ended ended)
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
    // The program runs as a child of this process, which waits for it: its exit status is
    // known only so.
    bool startWatched(const QString &path, Ended ended) override;

private:
    static bool prepare(const QString &path);
};

} // namespace kd
