// Built into the program and into the mail module alike: both hold lines (the program the one a
// cancel reaches, the module its own where none is given).
#include "platform/MailTransport.h"

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>

namespace kd {

bool MailLine::cancel()
{
    const std::lock_guard lock(m_mutex);
    if (!m_cancelled && m_socket >= 0) {
        // The reset drops what the system has not sent yet, and the end of the message is the
        // last of what curl writes: it can be out only once curl has the whole message and
        // nothing is left unsent.
        int unsent = 0;
        const bool known = ::ioctl(m_socket, SIOCOUTQNSD, &unsent) == 0;
        m_endMayHaveLeft = m_handedOver && (!known || unsent == 0);
        reset(m_socket);
    }
    m_cancelled = true;
    return m_endMayHaveLeft;
}

bool MailLine::isCancelled() const
{
    const std::lock_guard lock(m_mutex);
    return m_cancelled;
}

bool MailLine::endMayHaveLeft() const
{
    const std::lock_guard lock(m_mutex);
    return m_endMayHaveLeft;
}

void MailLine::messageHandedOver()
{
    const std::lock_guard lock(m_mutex);
    m_handedOver = true;
}

bool MailLine::opened(int socket)
{
    const std::lock_guard lock(m_mutex);
    // Cancelled before the connection: the server never hears of the attempt.
    if (m_cancelled)
        return false;
    m_socket = socket;
    return true;
}

void MailLine::reset(int socket)
{
    // A close without lingering resets instead of sending what is queued.
    const linger drop{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &drop, sizeof drop);
    // Dissolving the connection resets it now and drops its queue, and ends every wait of
    // curl on it; the socket stays curl's to close. A shutdown for writing would send the
    // queue first, the end of the message included.
    sockaddr unspecified = {};
    unspecified.sa_family = AF_UNSPEC;
    if (::connect(socket, &unspecified, sizeof unspecified) != 0)
        ::shutdown(socket, SHUT_RD);
}

void MailLine::closing(int socket)
{
    // Closed under the lock: a cancel never shuts a number the system has given out anew.
    const std::lock_guard lock(m_mutex);
    if (m_socket == socket) {
        // The connection's last count stays: the outcome is judged after curl closed it.
        m_lastAcknowledged = acknowledgedOn(socket);
        m_socket = -1;
    }
    ::close(socket);
}

std::optional<qint64> MailLine::bytesAcknowledged() const
{
    const std::lock_guard lock(m_mutex);
    return m_socket < 0 ? m_lastAcknowledged : acknowledgedOn(m_socket);
}

std::optional<qint64> MailLine::acknowledgedOn(int socket)
{
    tcp_info info = {};
    socklen_t size = sizeof info;
    if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0
        || size < socklen_t(offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked))
        return std::nullopt;
    return qint64(info.tcpi_bytes_acked);
}

} // namespace kd
