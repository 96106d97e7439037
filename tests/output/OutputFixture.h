/*
 * Gives output tests an AppContext whose files lie in a temporary folder and whose desktop records
 * calls.
 */
#pragma once

#include "FakePlatform.h"
#include "QueuedAnswers.h"

#include "session/AppContext.h"

#include <QDir>
#include <QTemporaryDir>

namespace kd::test {

// The output window's logic over a temporary folder, with queued answers and dialogs.
struct OutputFixture
{
    OutputFixture()
        : platform(fakePlatform(dir.path()))
    {
        QDir().mkpath(platform.paths.datenOrdner());
        QDir().mkpath(platform.paths.tempOrdner());
        state.AktuellerBenutzer = QStringLiteral("Anna");
        state.FarbeintragGrau = QStringLiteral("\\red210\\green210\\blue210 ;");
    }
    const Paths &paths() const { return platform.paths; }
    RecordingDesktop &desktop() { return static_cast<RecordingDesktop &>(*platform.desktop); }

    // Members are built in the order declared: dir must exist before its path goes to platform,
    // and ctx, made from the others, comes last.
    QTemporaryDir dir;
    ProgramState state;
    WindowRegistry windows;
    QueuedAsker asker;
    QueuedFileDialogs dialogs;
    PlatformServices platform;
    AppContext ctx{state, windows, asker, dialogs, platform};
};

} // namespace kd::test
