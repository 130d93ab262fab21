// The thread that turns a readable descriptor into one SDL user event per look.
#include "platform/window/descriptor_watch.h"

#include <SDL2/SDL.h>
#include <poll.h>

#include <thread>

void DescriptorWatch::rearm(int descriptor) {
    if (descriptor < 0) return;
    std::lock_guard<std::mutex> hold(lock_);
    if (!started_) {
        eventType_ = SDL_RegisterEvents(1);
        if (eventType_ == static_cast<std::uint32_t>(-1)) return;
        descriptor_ = descriptor;
        started_ = true;
        // It lives as long as the process, which ends without waiting for it.
        std::thread([this] { run(); }).detach();
    }
    polling_ = true;
    armed_.notify_one();
}

void DescriptorWatch::run() {
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(lock_);
            armed_.wait(hold, [this] { return polling_; });
        }
        pollfd watched{descriptor_, POLLIN, 0};
        if (poll(&watched, 1, -1) <= 0) continue;
        {
            std::lock_guard<std::mutex> hold(lock_);
            polling_ = false;
        }
        SDL_Event event{};
        event.type = eventType_;
        SDL_PushEvent(&event);
    }
}
