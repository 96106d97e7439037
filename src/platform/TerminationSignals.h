#pragma once

#include <QObject>

class QSocketNotifier;

namespace kd {

// The requests to end that reach the program from outside while it runs: the end of the
// desktop session or a shutdown (SIGTERM, SIGHUP) and Ctrl+C in a terminal (SIGINT). Each
// arrives as `received` on the thread that created this object, once its event loop runs, so
// that the program can end as its own close does. One instance per process; while it exists
// these signals no longer end the process at once.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // False when the signals could not be taken over (a second instance, no socket pair).
    bool isActive() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace kd
