// Watching and driving a program's window from outside: a private Xvfb, the mapping of a new
// top-level window, the first time a line of that window is not black, keys typed into it,
// and the moment a strip of it changes. The server and the keys are the X driver's, which
// the end-to-end tests drive the window with too.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/tools/x_driver.h"

using Clock = std::chrono::steady_clock;

// A strip of a window, in the window's own pixels: one row unless it says otherwise.
struct Strip {
    int x, y, width;
    int height = 1;
};

// An Xvfb of its own (a black screen, 1280 x 1024 unless told, on a display number it picks
// free) and a connection to it that sees every top-level window being mapped.
class PrivateDisplay {
public:
    // `screen` as Xvfb's -screen takes it (WIDTHxHEIGHTxDEPTH).
    explicit PrivateDisplay(const std::string& screen = "1280x1024x24");
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool ready() const { return display_ != nullptr; }
    // Makes it the DISPLAY of the programs this process starts; when it did not start, says
    // so on standard error in the name of `benchmark` and gives false.
    bool becomeTheDisplay(const char* benchmark) const;
    // ":N", for the programs' DISPLAY.
    const char* name() const { return server_.name().c_str(); }

    // The next top-level window to be mapped, or nothing by `deadline`.
    std::optional<Window> waitForMappedWindow(Clock::time_point deadline);
    // Waits for the next top-level window to be mapped and then for the line `lineFromTop`
    // (in the window's own pixels, chosen by the caller from the window's height) to show
    // anything but black. The time it saw that, or nothing within `timeout`; the window in
    // `mapped` when it is not null.
    std::optional<Clock::time_point> waitForFirstFrame(int (*lineFromTop)(int windowHeight),
                                                       std::chrono::milliseconds timeout,
                                                       Window* mapped = nullptr);

    // The window's width and height.
    std::pair<int, int> size(Window window);
    // Gives the window the keyboard.
    void focus(Window window);
    // Moves the window's top-left corner to (x, y) of the screen, again when the program
    // placed it anew meanwhile (SDL centres a window it has just shown), until it stays there
    // a moment; false when it did not by `deadline`.
    bool move(Window window, int x, int y, Clock::time_point deadline);
    // Presses and releases the key of each character (Enter for '\r') on the focused window.
    void type(std::string_view keys);
    // The pixels of the strip now (empty when it cannot be read).
    std::vector<unsigned long> pixels(Window window, Strip strip);
    // Waits until the strip differs from `before`; the time it saw that, or nothing by `deadline`.
    std::optional<Clock::time_point> waitForChange(Window window, Strip strip, const std::vector<unsigned long>& before,
                                                   Clock::time_point deadline);
    // Waits until every pixel of the strip satisfies `lit`: not black.
    bool waitUntilLit(Window window, Strip strip, Clock::time_point deadline);

private:
    PrivateServer server_;
    Display* display_ = nullptr;
};
