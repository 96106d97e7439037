/*
 * Carries one question and one answer, a line each, over a local socket between two programs of
 * the same user. On the answering side listen() binds the socket, and its notifier calls accept(),
 * which reads the question, runs onEndRequest and writes the answer. On the asking side askToEnd()
 * connects, sends the question and leaves the socket to an Asking object, which waits in the event
 * loop and reports once. Without onEndRequest set, the answer is "staying".
 */
#include "platform/InstanceChannel.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kd {

namespace {

constexpr char kEnd[] = "end\n";
constexpr char kEnding[] = "ending\n";
constexpr char kStaying[] = "staying\n";

bool addressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray encoded = QFile::encodeName(path);
    // sun_path needs room for a closing zero: of its 108 bytes on Linux a path may fill 107, and a
    // longer one is refused rather than cut short.
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path)
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

void writeAll(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        // With MSG_NOSIGNAL a peer that has closed its end yields an error here instead of a
        // SIGPIPE, which would end the program.
        const ssize_t n = ::send(fd, text, left, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

// One question on its way: the socket and what it has read so far.
class Asking : public QObject
{
public:
    Asking(int fd, QObject *context, std::function<void(InstanceChannel::Answer)> done, int limitMs)
        : QObject(context)
        , m_fd(fd)
        , m_done(std::move(done))
        , m_notifier(new QSocketNotifier(fd, QSocketNotifier::Read, this))
    {
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { read(); });
        if (limitMs > 0)
            QTimer::singleShot(limitMs, this, [this] { finish(InstanceChannel::Answer::NoAnswer); });
    }
    ~Asking() override { ::close(m_fd); }

private:
    void read()
    {
        char buffer[64];
        // The socket itself is blocking, so MSG_DONTWAIT keeps a wake-up without data from
        // stalling the event loop.
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0) {
            finish(InstanceChannel::Answer::NoAnswer);
            return;
        }
        m_read.append(buffer, n);
        // An answer may arrive in pieces, "end" and then "ing", so it is judged at the newline;
        // more than 32 bytes without one give NoAnswer.
        if (m_read.contains('\n') || m_read.size() > 32)
            finish(m_read.startsWith(kEnding)    ? InstanceChannel::Answer::Ending
                   : m_read.startsWith(kStaying) ? InstanceChannel::Answer::Staying
                                                 : InstanceChannel::Answer::NoAnswer);
    }
    void finish(InstanceChannel::Answer answer)
    {
        if (!m_done)
            return;
        m_notifier->setEnabled(false);
        // done() may destroy the context and with it this object, so it runs from a local variable
        // as the last step. The emptied m_done makes a later timeout do nothing.
        const auto done = std::move(m_done);
        m_done = nullptr;
        deleteLater();
        done(answer);
    }

    int m_fd;
    std::function<void(InstanceChannel::Answer)> m_done;
    QSocketNotifier *m_notifier;
    QByteArray m_read;
};

} // namespace

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
{
}

InstanceChannel::~InstanceChannel()
{
    if (m_listener < 0)
        return;
    ::close(m_listener);
    ::unlink(QFile::encodeName(m_path).constData());
}

QString InstanceChannel::pathFor(const QString &lockFile)
{
    QString path = lockFile;
    if (path.endsWith(u".lock"))
        path.chop(5);
    return path + u".door";
}

bool InstanceChannel::listen(const QString &path)
{
    sockaddr_un address;
    if (m_listener >= 0 || !addressOf(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    ::unlink(address.sun_path);
    // Only the user may knock: the socket is made with no rights for anyone else.
    const mode_t mask = ::umask(0077);
    // bind() creates the file and would fail if one were there, hence the unlink. The mask applies
    // to the whole process, so it is put back right after.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_path = path;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceChannel::accept);
    return true;
}

void InstanceChannel::accept()
{
    const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    // Another program of the same user only.
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::geteuid()) {
        ::close(client);
        return;
    }
    // The question is one short line, sent at once with the connection.
    pollfd wait{client, POLLIN, 0};
    char line[16] = {};
    // Waits at most two seconds, which block this thread. The last byte of line stays zero and
    // ends the text; a caller that sends nothing or something else gets no answer.
    const bool asked = ::poll(&wait, 1, 2000) == 1 && ::recv(client, line, sizeof line - 1, 0) > 0
                       && std::strncmp(line, kEnd, sizeof kEnd - 1) == 0;
    if (!asked) {
        ::close(client);
        return;
    }
    // A second question while the first one's answer is awaited gets "staying": the first decides.
    bool ends = false;
    // onEndRequest may run an event loop for its questions, from which the notifier can call
    // accept() again; that inner call finds m_answering set.
    if (!m_answering && onEndRequest) {
        m_answering = true;
        ends = onEndRequest();
        m_answering = false;
    }
    writeAll(client, ends ? kEnding : kStaying);
    ::close(client);
}

void InstanceChannel::askToEnd(const QString &path, QObject *context, std::function<void(Answer)> done, int limitMs)
{
    // Queued, so that done does not run inside askToEnd(). It moves done away and can be used
    // once, so each use is followed by a return.
    const auto answerLater = [context, &done](Answer answer) {
        QMetaObject::invokeMethod(context, [done = std::move(done), answer] { done(answer); }, Qt::QueuedConnection);
    };
    sockaddr_un address;
    if (!addressOf(path, address)) {
        answerLater(Answer::NotRunning);
        return;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A missing file and a leftover file without a listener both fail here and count as
    // NotRunning.
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        answerLater(Answer::NotRunning);
        return;
    }
    writeAll(fd, kEnd);
    // Becomes a child of context, so the call belongs in context's thread. It closes fd and
    // deletes itself after the answer; if context goes first, done is not called.
    new Asking(fd, context, std::move(done), limitMs);
}

} // namespace kd
