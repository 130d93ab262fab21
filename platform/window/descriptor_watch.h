// Wakes the window's SDL event wait when a descriptor becomes readable (the network of a game
// shared with another device): SDL can wait for its own events only. A thread polls the
// descriptor and pushes one user event; it polls again only once the program has looked, so
// that a descriptor that stays readable until the program reads it gives one event, not a
// flood.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

class DescriptorWatch {
public:
    // Before each wait: watches `descriptor` (from the first call on; -1 watches nothing) and
    // lets the thread poll again.
    void rearm(int descriptor);
    // Whether an event is this watch's.
    bool isWake(std::uint32_t eventType) const { return eventType == eventType_ && eventType_ != 0; }

private:
    void run();

    std::mutex lock_;
    std::condition_variable armed_;
    int descriptor_ = -1;
    bool polling_ = false;
    bool started_ = false;
    std::uint32_t eventType_ = 0;
};
