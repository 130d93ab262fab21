// The window host of drobbletop-gfx, on SDL2: one window that shows the text screen or the
// graphics screen.
#pragma once

#include "platform/host.h"

class WindowHost final : public Host {
public:
    // Opens the window; without a display, or without the text font, it writes one line
    // to standard error and exits with code 1.
    WindowHost();
    ~WindowHost() override;

    void present() override;
    KeyPress waitForKey() override;
    [[noreturn]] void finish(int exitCode) override;
};
