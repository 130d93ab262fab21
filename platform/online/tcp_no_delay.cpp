// The sockets are found through /proc/self/fd, the one list of a process's descriptors.
#include "platform/online/tcp_no_delay.h"

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdlib>

namespace {

// Goes through the process's open descriptors, picks the stream sockets whose peer has the given
// port, over IPv4 or IPv6, and turns Nagle's algorithm off on them. Only the port number is
// compared, not the peer's address.
bool isTcpTo(int fd, std::uint16_t port) {
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) return false;
    sockaddr_storage peer{};
    length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return false;
    if (peer.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port) == port;
    if (peer.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port) == port;
    return false;
}

}  // namespace

void sendAtOnceToPort(std::uint16_t port) {
    DIR* descriptors = opendir("/proc/self/fd");
    if (!descriptors) return;
    while (const dirent* entry = readdir(descriptors)) {
        const int fd = std::atoi(entry->d_name);
        // The listing also holds the descriptor that opendir itself uses, hence the dirfd test.
        // The names "." and ".." become 0 in atoi and so fall out with the standard streams.
        if (fd <= 2 || fd == dirfd(descriptors) || !isTcpTo(fd, port)) continue;
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    closedir(descriptors);
}
