// A broker in memory for the session's tests: retained messages (an empty one takes the kept
// one away), last wills, delivery in order per topic (as MQTT keeps it for QoS 1), and the
// faults a real network brings: a connection cut (its will published), a restart that forgets
// everything it kept, duplicated deliveries, and other topics' deliveries overtaking.
#pragma once

#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "online/chain.h"
#include "online/session.h"

struct FakeDevice {
    Session session{};
    bool connected = false;
    Outgoing will{};
    int lose = 0;  // so many of its next messages are lost on the way to the broker
};

class FakeBroker {
public:
    std::int64_t now = 1000;
    bool duplicateEverything = false;
    bool overtakeAcrossTopics = false;

    explicit FakeBroker(unsigned seed = 1) : random_(seed) {}

    void connect(FakeDevice& device) {
        if (!sessionWantsLink(device.session)) return;
        if (std::find(devices_.begin(), devices_.end(), &device) == devices_.end()) devices_.push_back(&device);
        device.will = sessionWill(device.session);
        device.connected = true;
        sessionConnected(device.session, now);
        for (const auto& [topic, payload] : retained_) queue_.push_back({&device, topic, payload});
    }

    // The connection breaks without a goodbye: the broker publishes its will.
    void cut(FakeDevice& device) {
        drop(device);
        publish(device.will.topic.view(), device.will.payload.view(), true);
    }

    // The broker stops and starts again: every connection gone, nothing kept, no wills.
    void restart() {
        for (FakeDevice* device : devices_) drop(*device);
        retained_.clear();
        queue_.clear();
    }

    // Anyone may publish anything to the broker: the forger of the tests.
    void publish(std::string_view topic, std::string_view payload, bool retain) {
        // An empty retained message takes away what the broker kept on the topic.
        if (retain && payload.empty()) retained_.erase(std::string(topic));
        if (retain && !payload.empty()) retained_[std::string(topic)] = payload;
        for (FakeDevice* device : devices_) {
            if (!device->connected) continue;
            queue_.push_back({device, std::string(topic), std::string(payload)});
            if (duplicateEverything) queue_.push_back({device, std::string(topic), std::string(payload)});
        }
    }

    // One round: every session ticked and its outbox published, every delivery made, then the
    // clock moves on by `step` milliseconds. False when nothing happened and nothing waits.
    bool round(int step = 5) {
        bool busy = false;
        for (FakeDevice* device : devices_) {
            sessionTick(device->session, now);
            Outgoing out;
            while (device->connected && nextOutgoing(device->session, now, out)) {
                if (device->lose > 0) {
                    --device->lose;
                } else {
                    publish(out.topic.view(), out.payload.view(), out.retained);
                }
                busy = true;
            }
        }
        while (!queue_.empty()) {
            deliverOne();
            busy = true;
        }
        now += step;
        for (FakeDevice* device : devices_) busy = busy || wakeTime(device->session).has_value();
        return busy;
    }

    // Rounds until all is quiet (or a bound, for sessions that wait on a deadline).
    void settle(int step = 5, int rounds = 100000) {
        for (int i = 0; i < rounds && round(step); ++i) {
        }
    }

    const std::map<std::string, std::string>& retained() const { return retained_; }

private:
    struct Delivery {
        FakeDevice* device;
        std::string topic;
        std::string payload;
    };

    void drop(FakeDevice& device) {
        if (!device.connected) return;
        device.connected = false;
        sessionConnectionLost(device.session, now);
        std::erase_if(queue_, [&](const Delivery& d) { return d.device == &device; });
    }

    // The first delivery, or with overtaking any whose topic has nothing earlier for its device.
    void deliverOne() {
        std::size_t pick = 0;
        if (overtakeAcrossTopics) {
            std::vector<std::size_t> heads;
            for (std::size_t i = 0; i < queue_.size(); ++i) {
                bool first = true;
                for (std::size_t j = 0; j < i && first; ++j) {
                    first = !(queue_[j].device == queue_[i].device && queue_[j].topic == queue_[i].topic);
                }
                if (first) heads.push_back(i);
            }
            pick = heads[std::uniform_int_distribution<std::size_t>(0, heads.size() - 1)(random_)];
        }
        const Delivery d = queue_[pick];
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(pick));
        if (d.device->connected) sessionMessage(d.device->session, d.topic, d.payload, now);
    }

    std::vector<FakeDevice*> devices_;
    std::map<std::string, std::string> retained_;
    std::deque<Delivery> queue_;
    std::mt19937 random_;
};
