// What an online game asks of its link to the broker, natively (Paho) or in the pages (the
// page's MQTT client): to take in what came and publish what waits, and when to look again.
#pragma once

#include <cstdint>
#include <optional>

class OnlineLink {
public:
    virtual ~OnlineLink() = default;
    // Hands what arrived to the session, connects again when due, publishes the outbox.
    virtual void service() = 0;
    // Readable while something has arrived (-1: the link wakes its host in its own way).
    virtual int wakeDescriptor() const = 0;
    virtual std::optional<std::int64_t> wakeTime() const = 0;
    // Publishes that this device left, then disconnects, waiting at most `boundMilliseconds`.
    virtual void close(int boundMilliseconds) = 0;
};
