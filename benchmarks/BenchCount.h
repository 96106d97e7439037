#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KD_BENCH_CALLGRIND 1
#else
#define KD_BENCH_CALLGRIND 0
#endif

namespace kdbench {

// Instruction counts, which a loaded machine does not move: a benchmark that fails on a figure
// fails on these, never on wall time. A benchmark function runs itself again in a process of its
// own under callgrind with the instrumentation off (rerunCounted), and that process counts only
// the spans it marks (CountedSpans), at callgrind's speed there alone.

inline bool underCallgrind()
{
#if KD_BENCH_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

inline const char *countFileVariable()
{
    return "KD_BENCH_CALLGRIND_OUT";
}

// Runs the benchmark function `function` of this executable again under callgrind, forwarding
// its output; true where it passed. Where valgrind is missing it says so and fails.
inline bool rerunCounted(const QString &function)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("count"));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(countFileVariable()), out);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral("valgrind"),
                {QStringLiteral("--tool=callgrind"), QStringLiteral("--instr-atstart=no"), QStringLiteral("--quiet"),
                 QStringLiteral("--callgrind-out-file=") + out, QCoreApplication::applicationFilePath(), function});
    if (!child.waitForStarted()) {
        std::fprintf(stderr, "valgrind could not be started: instructions are counted under callgrind\n");
        return false;
    }
    // Callgrind runs some fifty times slower than the process alone.
    child.waitForFinished(30 * 60 * 1000);
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// The spans a process under callgrind counts, one after the other: each start() to its stop().
// Call stop() only after start(): every stop() reads the next of the process's dumps.
class CountedSpans
{
public:
    void start()
    {
#if KD_BENCH_CALLGRIND
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
#endif
    }

    // The instructions since start(), or -1 where they could not be read.
    qint64 stop()
    {
#if KD_BENCH_CALLGRIND
        CALLGRIND_DUMP_STATS;
        CALLGRIND_STOP_INSTRUMENTATION;
#endif
        // Callgrind numbers the dumps of the process, whichever object asked for them.
        static int dumps = 0;
        ++dumps;
        QFile dump(qEnvironmentVariable(countFileVariable()) + u'.' + QString::number(dumps));
        if (!dump.open(QIODevice::ReadOnly))
            return -1;
        while (!dump.atEnd()) {
            const QByteArray line = dump.readLine();
            if (line.startsWith("totals:") || line.startsWith("summary:"))
                return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }
};

// "12.3 M" for an instruction count.
inline QString millions(double instructions)
{
    return QString::number(instructions / 1e6, 'f', 2) + QStringLiteral(" M");
}

} // namespace kdbench
