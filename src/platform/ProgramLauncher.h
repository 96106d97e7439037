#pragma once

#include <QString>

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
};

// Marks the file executable for its owner and starts it detached, in its own folder.
class SystemProgramLauncher : public ProgramLauncher
{
public:
    bool startProgram(const QString &path) override;
};

} // namespace kd
