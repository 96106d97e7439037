#pragma once

#include <QLocale>
#include <QProgressBar>
#include <QString>

namespace kd {

// What a download of the update shows while it runs: the bar, and "<what>: 1.234 von 5.678 kB"
// (without a total, a moving bar and the kB so far).
inline QString showDownloadProgress(QProgressBar *bar, const QString &what, qint64 received, qint64 total)
{
    const QLocale german(QLocale::German);
    if (total <= 0) {
        bar->setRange(0, 0);
        return QStringLiteral("%1: %2 kB").arg(what, german.toString(received / 1000));
    }
    bar->setRange(0, 100);
    bar->setValue(int(received * 100 / total));
    return QStringLiteral("%1: %2 von %3 kB").arg(what, german.toString(received / 1000), german.toString(total / 1000));
}

} // namespace kd
