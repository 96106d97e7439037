#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace kd {

// The running program's door for the user's other programs of this installation: the updater
// asks through it that the program end before its files are replaced. A local socket beside the
// instance lock, open to its user only. The program decides as at any other end (unsaved work
// is asked about) and answers whether it ends.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    enum class Answer {
        NotRunning, // nobody listens: no program runs (or one without this door)
        Ending,     // the program ends
        Staying,    // the user kept the program open
        NoAnswer,   // the program went without a word (it ended or crashed)
    };

    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;
    InstanceChannel(const InstanceChannel &) = delete;
    InstanceChannel &operator=(const InstanceChannel &) = delete;

    // The door of the program that holds the instance lock `lockFile`.
    static QString pathFor(const QString &lockFile);

    // Opens the door at `path`; the caller holds the instance lock, so a file left there by an
    // ended run is replaced. False when it cannot be opened.
    bool listen(const QString &path);
    // Asked to end: true when the program ends. Questions it asks run while the asker waits.
    std::function<bool()> onEndRequest;

    // Asks the program behind `path` to end; `done` follows from the event loop of `context`'s
    // thread, NoAnswer at the latest after `limitMs` (0: no limit; the user may take his time).
    static void askToEnd(const QString &path, QObject *context, std::function<void(Answer)> done, int limitMs = 0);

private:
    void accept();

    int m_listener = -1;
    QString m_path;
    QSocketNotifier *m_notifier = nullptr;
    bool m_answering = false;
};

} // namespace kd
