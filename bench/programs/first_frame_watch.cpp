// The private Xvfb and the watch for a window's first frame.
#include "bench/programs/first_frame_watch.h"

#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A window that is not viewable yet answers XGetImage with an error: only a retry later.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// Reads the display number that Xvfb writes on `fd` once it accepts clients.
bool readDisplayNumber(int fd, char* name, std::size_t size) {
    // Zeroed, and filled with at most 7 characters, so the text stays terminated.
    char digits[8] = {};
    std::size_t length = 0;
    pollfd wait{fd, POLLIN, 0};
    // The 10 seconds apply to each byte, not to the whole number; a timeout or a poll error ends
    // the loop.
    while (length + 1 < sizeof digits && poll(&wait, 1, 10000) == 1) {
        char ch;
        // A read of 0 means the writing end is closed, as when Xvfb could not start.
        if (read(fd, &ch, 1) != 1 || ch == '\n') break;
        digits[length++] = ch;
    }
    if (length == 0) return false;
    std::snprintf(name, size, ":%s", digits);
    return true;
}

}  // namespace

// Any failure returns early with display_ still null, which ready() reports; the destructor copes
// with each of these partial states.
PrivateDisplay::PrivateDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    server_ = fork();
    if (server_ == 0) {
        close(pipeFds[0]);
        char fd[12];
        std::snprintf(fd, sizeof fd, "%d", pipeFds[1]);
        freopen("/dev/null", "w", stderr);
        // The pipe's writing end stays open across exec, so Xvfb can use the descriptor number
        // passed as text.
        execlp("Xvfb", "Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-br", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // _exit skips the exit handlers and stdio buffers copied from the parent.
        _exit(127);
    }
    // Must come before the reading: with this copy open, the pipe would never report its end if
    // Xvfb died.
    close(pipeFds[1]);
    const bool named = server_ > 0 && readDisplayNumber(pipeFds[0], name_, sizeof name_);
    close(pipeFds[0]);
    if (!named) return;
    display_ = XOpenDisplay(name_);
    if (display_ == nullptr) return;
    XSetErrorHandler(ignoreXErrors);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // Waits until the server has handled the selection, so a program started afterwards cannot map
    // its window unnoticed.
    XSync(display_, False);
}

PrivateDisplay::~PrivateDisplay() {
    // Closed while the server still runs, since Xlib by default ends the process when its
    // connection breaks.
    if (display_ != nullptr) XCloseDisplay(display_);
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

std::optional<Window> PrivateDisplay::waitForMappedWindow(Clock::time_point deadline) {
    pollfd wait{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
        // Events already in Xlib's queue do not wake poll, so the queue is emptied before each
        // sleep.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return event.xmap.window;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Also keeps a negative timeout from poll, which would wait without end.
        if (left.count() <= 0) return std::nullopt;
        poll(&wait, 1, static_cast<int>(left.count()));
    }
}

bool PrivateDisplay::lineIsLit(Window window, int y, int width) {
    XImage* line = XGetImage(display_, window, 0, y, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (line == nullptr) return false;
    bool lit = false;
    // Only the 24 colour bits count; the first pixel that is not black ends the scan.
    for (int x = 0; x < width && !lit; ++x) lit = (XGetPixel(line, x, 0) & 0xFFFFFF) != 0;
    XDestroyImage(line);
    return lit;
}

std::optional<Clock::time_point> PrivateDisplay::waitForFirstFrame(int (*lineFromTop)(int windowHeight),
                                                                   std::chrono::milliseconds timeout) {
    // One deadline covers both waits: if mapping takes 2 of 5 seconds, 3 remain for the line.
    const auto deadline = Clock::now() + timeout;
    const std::optional<Window> window = waitForMappedWindow(deadline);
    if (!window) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, *window, &attributes)) return std::nullopt;
    const int y = lineFromTop(attributes.height);
    while (Clock::now() < deadline) {
        // Taken after the line was read, so the time includes that read and up to one pause.
        if (lineIsLit(*window, y, attributes.width)) return Clock::now();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::nullopt;
}
