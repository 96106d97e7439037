// Built into the program and into the mail module alike: both hold lines (the program the one a
// cancel reaches, the module its own where none is given).
#include "platform/MailTransport.h"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>

namespace kd {

void MailLine::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    // Wakes curl from any wait on the connection; the socket stays curl's to close.
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
}

bool MailLine::isCancelled() const
{
    const std::lock_guard lock(m_mutex);
    return m_cancelled;
}

void MailLine::opened(int socket)
{
    const std::lock_guard lock(m_mutex);
    m_socket = socket;
    if (m_cancelled)
        ::shutdown(socket, SHUT_RDWR);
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
