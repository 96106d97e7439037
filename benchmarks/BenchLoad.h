#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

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

// How a figure grows with its input, from its values at several sizes: the least-squares line's
// growth per 1,000 units and its fixed part, and the growth per 1,000 units of each step from one
// size to the next (linear: all equal; quadratic: twice as much at each doubling). A fixed cost,
// however large, falls out of both.
inline QString growthText(const QList<int> &sizes, const QList<double> &values, const QString &unit,
                          const QString &measure = QStringLiteral("ms"))
{
    const qsizetype n = std::min(sizes.size(), values.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    QStringList at;
    for (qsizetype i = 0; i < n; ++i) {
        const double x = sizes.at(i) / 1000.0;
        sx += x;
        sy += values.at(i);
        sxx += x * x;
        sxy += x * values.at(i);
        at << QStringLiteral("%1 %2 %3 %4").arg(sizes.at(i)).arg(unit).arg(values.at(i), 0, 'f', 1).arg(measure);
    }
    const double slope = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
    const double fixed = n > 0 ? (sy - slope * sx) / n : 0;
    QStringList steps;
    for (qsizetype i = 1; i < n; ++i)
        steps << QString::number((values.at(i) - values.at(i - 1)) * 1000 / (sizes.at(i) - sizes.at(i - 1)), 'f', 2);
    return QString::number(slope, 'f', 2) + u' ' + measure + u" per 1,000 " + unit + u" (fixed part "
        + QString::number(fixed, 'f', 1) + u' ' + measure + u"); each step's per 1,000 " + unit + u": "
        + steps.join(QStringLiteral(", ")) + u' ' + measure + u" (linear: equal); at " + at.join(QStringLiteral(", "))
        + u"; load " + QString::number(machineLoad(), 'f', 1);
}

} // namespace kdbench
