// The window host of drobbletop-gfx, on SDL2: one window that shows the text screen or the
// graphics screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/host.h"

class WindowHost final : public Host {
public:
    // Opens the window; without a display, or without either font, it writes one line to
    // standard error and exits with code 1.
    WindowHost();
    ~WindowHost() override;

    void present() override;
    void presentNow() override;
    std::int64_t clockMilliseconds() override;
    std::optional<KeyPress> takeKey() override;
    void awaitInput(const Prompt& prompt) override;
    void pause(int milliseconds) override;
    // With a code other than 0 the text screen's rows also go to standard error, since the
    // window that showed them is gone.
    [[noreturn]] void finish(int exitCode) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};
