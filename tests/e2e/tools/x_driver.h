// The one X driver of the window's end-to-end tests and benchmarks: a private Xvfb, and keys
// typed into the focused window through the XTest extension as a keyboard would.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

// An Xvfb of its own, with a black root window, on a display number it picks free, and
// stopped again at the end. Its messages go to this process's standard error, or nowhere.
class PrivateServer {
public:
    // `screen` as Xvfb's -screen takes it (WIDTHxHEIGHTxDEPTH); `extra` are further arguments.
    explicit PrivateServer(const std::string& screen = "1280x1024x24", const std::vector<std::string>& extra = {},
                           bool keepMessages = false);
    ~PrivateServer();
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    // ":N" once the server accepts clients; empty when it did not start.
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

// Presses and releases a key combination named as xdotool names them ("e", "Return",
// "alt+Return", "shift+adiaeresis", "dead_acute"): the modifiers are held around the key.
// A key that the keyboard map lacks is put on a spare key code for the press. False when a
// name is no key.
bool pressKeys(Display* display, std::string_view combination);

// Moves the pointer to (x, y) of the root window and clicks the left button there `count`
// times in a row, as fast as the server takes them (a double click for 2).
bool clickAt(Display* display, int x, int y, int count = 1);

// Types each character of `text` (UTF-8; '\r' for Enter) with Shift where the character
// needs it, on a spare key code where the keyboard map has none. False at a character it
// cannot type.
bool typeText(Display* display, std::string_view text);
