// The private Xvfb, the watch for a window's frames and the keys typed into it.
#include "bench/programs/private_display.h"

#include <X11/Xutil.h>
#include <poll.h>

#include <cstdio>
#include <thread>

namespace {

// A window that is not viewable yet answers XGetImage with an error: only a retry later.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Leaves early when the server has no name or the connection fails, so a PrivateDisplay can exist
// without a usable display and has to be asked before use.
PrivateDisplay::PrivateDisplay(const std::string& screen) : server_(screen) {
    if (server_.name().empty()) return;
    display_ = XOpenDisplay(server_.name().c_str());
    if (display_ == nullptr) return;
    // Xlib's default handler ends the process on an error such as a window that is already gone.
    // The handler set here holds for the whole process.
    XSetErrorHandler(ignoreXErrors);
    // Mappings are reported only from here on. The XSync makes sure the server has taken the
    // request before a program can be started.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

// The body runs before the members are destroyed, so the connection closes while server_ still
// exists.
PrivateDisplay::~PrivateDisplay() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

bool PrivateDisplay::becomeTheDisplay(const char* benchmark) const {
    if (!ready()) {
        std::fprintf(stderr, "%s: could not start Xvfb\n", benchmark);
        return false;
    }
    // Programs started after this inherit the variable; the 1 replaces a DISPLAY that is already
    // set.
    setenv("DISPLAY", server_.name().c_str(), 1);
    return true;
}

std::optional<Window> PrivateDisplay::waitForMappedWindow(Clock::time_point deadline) {
    pollfd wait{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
        // The queue is emptied before polling because Xlib may already have read events off the
        // socket, where poll would no longer see them.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return event.xmap.window;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The cast cuts off fractions: with 0.7 ms left, the count is 0 and the wait ends.
        if (left.count() <= 0) return std::nullopt;
        poll(&wait, 1, static_cast<int>(left.count()));
    }
}

// Gives the pixels row by row from the top, or an empty vector when the image could not be
// fetched, which the waiting methods take as a reason to try again.
std::vector<unsigned long> PrivateDisplay::pixels(Window window, Strip strip) {
    std::vector<unsigned long> line;
    XImage* image = XGetImage(display_, window, strip.x, strip.y, static_cast<unsigned>(strip.width),
                              static_cast<unsigned>(strip.height), AllPlanes, ZPixmap);
    if (image == nullptr) return line;
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < strip.width; ++x) line.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return line;
}

// `before` has to be read before the key is sent. The time returned is taken after the fetch, so
// it includes reading the pixels.
std::optional<Clock::time_point> PrivateDisplay::waitForChange(Window window, Strip strip,
                                                               const std::vector<unsigned long>& before,
                                                               Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        const std::vector<unsigned long> now = pixels(window, strip);
        if (!now.empty() && now != before) return Clock::now();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return std::nullopt;
}

bool PrivateDisplay::waitUntilLit(Window window, Strip strip, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        const std::vector<unsigned long> now = pixels(window, strip);
        // Starting from false for an empty read keeps a failed fetch from counting as lit. One
        // black pixel among 640 is enough to go on waiting.
        bool lit = !now.empty();
        for (unsigned long pixel : now) lit = lit && pixel != 0;
        if (lit) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::optional<Clock::time_point> PrivateDisplay::waitForFirstFrame(int (*lineFromTop)(int windowHeight),
                                                                   std::chrono::milliseconds timeout,
                                                                   Window* mapped) {
    // One deadline covers both waits: if mapping takes 1200 of 5000 ms, 3800 ms remain for the
    // frame.
    const auto deadline = Clock::now() + timeout;
    const std::optional<Window> window = waitForMappedWindow(deadline);
    if (!window) return std::nullopt;
    // Set before the frame is awaited, so the caller has the window even when no frame follows.
    if (mapped != nullptr) *mapped = *window;
    const auto [width, height] = size(*window);
    if (width == 0) return std::nullopt;
    const Strip line{0, lineFromTop(height), width};
    // One row of black: a strip of more rows would differ by its length alone.
    const std::vector<unsigned long> black(static_cast<std::size_t>(width), 0);
    while (Clock::now() < deadline) {
        const std::vector<unsigned long> now = pixels(*window, line);
        if (!now.empty() && now != black) return Clock::now();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::nullopt;
}

std::pair<int, int> PrivateDisplay::size(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return {0, 0};
    return {attributes.width, attributes.height};
}

void PrivateDisplay::focus(Window window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    // The server has handled the focus change before keys are typed.
    XSync(display_, False);
}

// Succeeds after three looks in a row, 50 ms apart, find the window in place; one look elsewhere
// resets the count and sends the move again. Success therefore takes at least 150 ms.
bool PrivateDisplay::move(Window window, int x, int y, Clock::time_point deadline) {
    const auto standsThere = [&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) && attributes.x == x && attributes.y == y;
    };
    for (int stayed = 0; stayed < 3;) {
        if (Clock::now() >= deadline) return false;
        if (standsThere()) {
            ++stayed;
        } else {
            stayed = 0;
            XMoveWindow(display_, window, x, y);
            XSync(display_, False);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void PrivateDisplay::type(std::string_view keys) { typeText(display_, keys); }
