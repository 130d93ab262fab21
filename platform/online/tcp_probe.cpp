// A non-blocking connect to each address of the host, each waited for within the bound.
#include "platform/online/tcp_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Resolves a host and tries its addresses in the resolver's order until one takes a connection;
// each socket is closed again at once, since only the yes or no counts.
bool connects(const addrinfo& address, int boundMilliseconds) {
    const int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return false;
    bool connected = connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    if (!connected) {
        pollfd writable{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        // An attempt that is refused while in progress ends the poll as well, so SO_ERROR is read
        // to tell it from an accepted one.
        connected = poll(&writable, 1, boundMilliseconds) == 1 &&
                    getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    close(fd);
    return connected;
}

}  // namespace

bool tcpAnswers(const std::string& host, std::uint16_t port, int boundMilliseconds) {
    addrinfo hints{};
    // The family stays unspecified, so IPv4 and IPv6 addresses both come back; the type keeps out
    // entries for datagram sockets.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses) != 0) return false;
    bool answered = false;
    for (const addrinfo* a = addresses; a && !answered; a = a->ai_next) answered = connects(*a, boundMilliseconds);
    freeaddrinfo(addresses);
    return answered;
}
