// The scratch folder of a target that writes files at each run, removed when the fuzzer ends.
// It lies in memory where the system offers it (/dev/shm): on a disk each run's files and
// folders cost the journal far more time than the code under test takes.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

inline QTemporaryDir &scratchDir()
{
    static QTemporaryDir dir([]() -> QString {
        const QFileInfo memory(QStringLiteral("/dev/shm"));
        return (memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath())
            + QStringLiteral("/kd-fuzz-XXXXXX");
    }());
    if (!dir.isValid())
        std::abort();
    return dir;
}
