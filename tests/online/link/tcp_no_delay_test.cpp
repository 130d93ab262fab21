// Nagle's algorithm is turned off on the sockets to the broker's port, and only there.
#include "platform/online/tcp_no_delay.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A listening socket on a free port of 127.0.0.1 and a client connected to it.
struct Connection {
    int server = socket(AF_INET, SOCK_STREAM, 0);
    int client = socket(AF_INET, SOCK_STREAM, 0);
    std::uint16_t port = 0;

    Connection() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(server, 1);
        socklen_t length = sizeof address;
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~Connection() {
        close(client);
        close(server);
    }
};

int noDelay(int fd) {
    int value = -1;
    socklen_t length = sizeof value;
    getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &value, &length);
    return value;
}

TEST(TcpNoDelay, TheSocketsToThePortSendAtOnceAndNoOthers) {
    Connection broker, other;
    ASSERT_EQ(noDelay(broker.client), 0);
    sendAtOnceToPort(broker.port);
    EXPECT_EQ(noDelay(broker.client), 1);
    EXPECT_EQ(noDelay(other.client), 0);
}

}  // namespace
