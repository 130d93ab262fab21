// Watching an X display from outside for a program's first frame: a private Xvfb, the
// mapping of a new top-level window, and the first time a line of that window is not black.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <optional>

using Clock = std::chrono::steady_clock;

// An Xvfb of its own (a black 1280 x 1024 screen on a display number it picks free) and a
// connection to it that sees every top-level window being mapped.
class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool ready() const { return display_ != nullptr; }
    // ":N", for the programs' DISPLAY.
    const char* name() const { return name_; }

    // Waits for the next top-level window to be mapped and then for the line `lineFromTop`
    // (in the window's own pixels, chosen by the caller from the window's height) to show
    // anything but black. The time it saw that, or nothing within `timeout`.
    std::optional<Clock::time_point> waitForFirstFrame(int (*lineFromTop)(int windowHeight),
                                                       std::chrono::milliseconds timeout);

private:
    std::optional<Window> waitForMappedWindow(Clock::time_point deadline);
    bool lineIsLit(Window window, int y, int width);

    pid_t server_ = -1;
    Display* display_ = nullptr;
    char name_[16] = {};
};
