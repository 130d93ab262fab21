// The proxy: one thread, poll over the listener and every pair of sockets.
#include "tests/online/soak/cutting_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <vector>

#include "tests/online/link/test_broker.h"

namespace {

using Clock = std::chrono::steady_clock;

// A device's connection and the proxy's own to the broker, and when it is cut.
struct Carried {
    // Both sockets belong to this entry: they are opened for one connection and closeBoth always
    // closes them together.
    int device, broker;
    std::optional<Clock::time_point> cutAt;
};

// Moves what is there from one socket to the other; false when the connection ended.
bool carry(int from, int to) {
    // One read per call is enough: poll reports a socket again in the next round while bytes
    // remain in it.
    char bytes[16384];
    const ssize_t got = read(from, bytes, sizeof bytes);
    if (got <= 0) return false;
    // A write may take only part of the bytes, so the rest is sent before the next read overwrites
    // the buffer.
    for (ssize_t sent = 0; sent < got;) {
        const ssize_t n = write(to, bytes + sent, static_cast<std::size_t>(got - sent));
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}

void closeBoth(const Carried& c) {
    close(c.device);
    close(c.broker);
}

}  // namespace

CuttingProxy::CuttingProxy(int brokerPort, int cutPercent, std::uint64_t seed) : brokerPort_(brokerPort) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    sockaddr_in address = loopback(0);
    bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(listener_, 256);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (pipe(stopPipe_) != 0) stopPipe_[0] = stopPipe_[1] = -1;
    // The thread starts last because run reads the listener and the stop pipe, which must be set
    // by then.
    thread_ = std::thread([this, cutPercent, seed] { run(cutPercent, seed); });
}

CuttingProxy::~CuttingProxy() {
    const char stop = 0;
    if (write(stopPipe_[1], &stop, 1) != 1) close(listener_);
    thread_.join();
    close(stopPipe_[0]);
    close(stopPipe_[1]);
    close(listener_);
}

void CuttingProxy::run(int cutPercent, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<Carried> carried;
    for (;;) {
        // The stop pipe and the listener hold slots 0 and 1, then each pair takes two: pair 1 has
        // its device in slot 4 and its broker side in slot 5.
        std::vector<pollfd> wakes = {{stopPipe_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Carried& c : carried) {
            wakes.push_back({c.device, POLLIN, 0});
            wakes.push_back({c.broker, POLLIN, 0});
        }
        // The 50 ms limit lets a due cut happen on a silent connection too, at most about that
        // much late.
        poll(wakes.data(), wakes.size(), 50);
        if (wakes[0].revents != 0) break;
        const Clock::time_point now = Clock::now();
        std::vector<Carried> kept;
        for (std::size_t i = 0; i < carried.size(); ++i) {
            const Carried& c = carried[i];
            const short fromDevice = wakes[2 + 2 * i].revents, fromBroker = wakes[3 + 2 * i].revents;
            const bool cut = c.cutAt && now >= *c.cutAt;
            // Hang-ups and errors also set revents, and the read in carry then reports the end.
            // Once the first direction fails, the second is not tried.
            const bool ended = (fromDevice != 0 && !carry(c.device, c.broker)) || (fromBroker != 0 && !carry(c.broker, c.device));
            if (cut) ++cuts_;
            if (cut || ended) closeBoth(c);
            else kept.push_back(c);
        }
        carried.swap(kept);
        if (wakes[1].revents == 0) continue;
        // One connection is accepted per round; others wait in the backlog and wake the next poll
        // at once.
        const int device = accept(listener_, nullptr, nullptr);
        const int broker = device >= 0 ? connectToLoopback(brokerPort_) : -1;
        if (broker < 0) {
            if (device >= 0) close(device);
            continue;
        }
        Carried c{device, broker, std::nullopt};
        // The draw is 0 to 99, so 15 cuts on 0 to 14, 0 cuts none and 100 cuts every connection.
        if (std::uniform_int_distribution<int>(0, 99)(random) < cutPercent)
            c.cutAt = now + std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 3000)(random));
        carried.push_back(c);
    }
    for (const Carried& c : carried) closeBoth(c);
}
