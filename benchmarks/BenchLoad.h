#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <algorithm>

namespace kdbench {

// The machine's load over the last minute, printed beside wall-clock figures: on a shared
// machine they are only comparable at a like load.
inline double machineLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().split(' ').value(0).toDouble();
}

// Whether this process is the one that QTest runs under callgrind (the benchmark started with
// -callgrind): it counts the instructions of the QBENCHMARK blocks, and rounds timed by the
// clock would only slow it down fifty-fold.
inline bool countingInstructions()
{
    return QCoreApplication::arguments().contains(QStringLiteral("-callgrindchild"));
}

// The median and the 90th percentile of samples.
struct Spread
{
    double median = 0;
    double p90 = 0;
};

inline Spread spread(QList<double> samples)
{
    if (samples.isEmpty())
        return {};
    std::sort(samples.begin(), samples.end());
    return {samples.at(samples.size() / 2), samples.at(std::min(samples.size() - 1, samples.size() * 9 / 10))};
}

} // namespace kdbench
