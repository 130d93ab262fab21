// The browser host: shows the window's 640 x 480 frame on the page's canvas and takes the
// keys from the page's listeners, waiting for them on a promise (nothing runs meanwhile).
#pragma once

#include <cstdint>

#include "platform/host.h"

class WebHost final : public Host {
public:
    // Reads the text font from the page's data; without it the page says so and stops.
    WebHost();

    void present() override;
    // Gives the browser its turn to put the canvas on the screen.
    void presentNow() override;
    std::int64_t clockMilliseconds() override;
    KeyPress waitForKey(const Prompt& prompt) override;
    void pause(int milliseconds) override;
    // Leaves the last screen in place and lets the page say that the game has ended.
    [[noreturn]] void finish(int exitCode) override;
};
