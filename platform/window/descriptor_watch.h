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
    // What the thread shares with the program. The thread lives as long as the process, which
    // ends without waiting for it; so is this: destroying a condition variable that the thread
    // waits on would hold up the exit.
    struct Shared {
        std::mutex lock;
        std::condition_variable armed;
        int descriptor = -1;
        bool polling = false;
        std::uint32_t eventType = 0;
    };
    static void run(Shared& shared);

    Shared* shared_ = nullptr;
    std::uint32_t eventType_ = 0;
};
