#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace kdbench {

// Notes when each of the named top-level windows is first painted on screen (a widget of it
// painted while it is visible; a window painted off screen does not count), stamped once that
// paint and its flush are done, and when one of them is first hidden ("<name>-hidden"). Qt
// Widgets only, so that the bare window's process uses it too. Once every wanted stamp is there,
// they are printed as "name=milliseconds since the epoch" lines and the process ends at once:
// what it would do after is not measured. Under callgrind each stamp dumps the instructions since
// the one before, named after it (bench_start counts them so).
class PaintStamps : public QObject
{
public:
    PaintStamps(QStringList windows, QStringList wanted, std::function<void()> beforeEnd = {})
        : m_windows(std::move(windows))
        , m_wanted(std::move(wanted))
        , m_beforeEnd(std::move(beforeEnd))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint && event->type() != QEvent::Hide)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        const QString name = widget->window()->objectName();
        if (!m_windows.contains(name))
            return false;
        if (event->type() == QEvent::Hide) {
            if (widget->isWindow())
                stamp(name + QStringLiteral("-hidden"));
        } else if (widget->isVisible() && !m_painting.contains(name)) {
            m_painting << name;
            QTimer::singleShot(0, this, [this, name] { stamp(name); });
        }
        return false;
    }

private:
    void stamp(const QString &name)
    {
        if (m_stamps.contains(name))
            return;
        m_stamps.insert(name, QDateTime::currentMSecsSinceEpoch());
        CALLGRIND_DUMP_STATS_AT(qPrintable(name));
        for (const QString &wanted : m_wanted) {
            if (!m_stamps.contains(wanted))
                return;
        }
        if (m_beforeEnd)
            m_beforeEnd();
        for (auto it = m_stamps.cbegin(); it != m_stamps.cend(); ++it)
            std::printf("%s=%lld\n", qPrintable(it.key()), it.value());
        std::fflush(stdout);
        std::_Exit(0);
    }

    QStringList m_windows;
    QStringList m_wanted;
    std::function<void()> m_beforeEnd;
    QStringList m_painting;
    QHash<QString, qint64> m_stamps;
};

} // namespace kdbench
