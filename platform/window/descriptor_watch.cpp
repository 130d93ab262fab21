// The thread that turns a readable descriptor into one SDL user event per look.
#include "platform/window/descriptor_watch.h"

#include <SDL2/SDL.h>
#include <poll.h>

#include <thread>

// The first call with a descriptor registers the event type and starts the thread; later calls
// only set `polling` again and check no more than their descriptor's sign.
void DescriptorWatch::rearm(int descriptor) {
    if (descriptor < 0) return;
    if (shared_ == nullptr) {
        eventType_ = SDL_RegisterEvents(1);
        if (eventType_ == static_cast<std::uint32_t>(-1)) {
            // Back to 0, so that isWake matches nothing; the next call tries again.
            eventType_ = 0;
            return;
        }
        shared_ = new Shared;  // never freed: see Shared
        shared_->descriptor = descriptor;
        shared_->eventType = eventType_;
        std::thread([shared = shared_] { run(*shared); }).detach();
    }
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->polling = true;
    shared_->armed.notify_one();
}

void DescriptorWatch::run(Shared& shared) {
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(shared.lock);
            shared.armed.wait(hold, [&shared] { return shared.polling; });
        }
        pollfd watched{shared.descriptor, POLLIN, 0};
        // An interrupted poll leaves `polling` true, so the next round polls again without a
        // rearm.
        if (poll(&watched, 1, -1) <= 0) continue;
        {
            // Cleared before the push: the rearm that follows the event comes later, so its
            // `polling = true` is not overwritten.
            std::lock_guard<std::mutex> hold(shared.lock);
            shared.polling = false;
        }
        SDL_Event event{};
        event.type = shared.eventType;
        SDL_PushEvent(&event);
    }
}
