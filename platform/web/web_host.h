// The browser host: shows the window's 640 x 480 frame on the page's canvas and takes the
// keys from the page's listeners, waiting for them on a promise (nothing runs meanwhile).
// At every wait it hands the page what the game waits for (the page's buttons) and what the
// screen says (the page's screen reader text).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host.h"
#include "platform/web/screen_description.h"

class WebHost final : public Host {
public:
    // Reads both fonts from the page's data; without either the page says so in both
    // languages and nothing starts.
    explicit WebHost(ScreenDescriber describer = describeScreenAlone);

    void present() override;
    // Gives the browser its turn to put the canvas on the screen.
    void presentNow() override;
    std::int64_t clockMilliseconds() override;
    std::optional<KeyPress> takeKey() override;
    // Hands the page the prompt's choices and the screen's description, then awaits its input.
    void awaitInput(const Prompt& prompt) override;
    void pause(int milliseconds) override;
    // Leaves the last screen in place and lets the page say that the game has ended.
    [[noreturn]] void finish(int exitCode) override;
};
