// The online soak's TCP proxy between the devices and the broker, on a free port of
// 127.0.0.1: it carries each connection both ways and cuts some of them at a random moment,
// as a dropped Wi-Fi would, so that the links must connect again and the games go on.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

class CuttingProxy {
public:
    // Cuts `cutPercent` of the connections, each after 0.2-3 s.
    CuttingProxy(int brokerPort, int cutPercent, std::uint64_t seed);
    ~CuttingProxy();
    CuttingProxy(const CuttingProxy&) = delete;
    CuttingProxy& operator=(const CuttingProxy&) = delete;

    int port() const { return port_; }
    std::uint64_t cuts() const { return cuts_.load(); }

private:
    void run(int cutPercent, std::uint64_t seed);

    int brokerPort_;
    int listener_ = -1;
    int port_ = 0;
    int stopPipe_[2] = {-1, -1};
    std::atomic<std::uint64_t> cuts_{0};
    std::thread thread_;
};
