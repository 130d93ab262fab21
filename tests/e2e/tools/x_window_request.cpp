// Does to a window what a window manager or another X client may do to it:
//
//   x_window_request WINDOW_ID close       as the title bar's close button (WM_DELETE_WINDOW)
//   x_window_request WINDOW_ID destroy     destroys it from outside
//   x_window_request WINDOW_ID fullscreen  asks the window manager to make it fullscreen
//   x_window_request WINDOW_ID maximize    asks the window manager to maximize it
//   x_window_request WINDOW_ID cover       covers it with a white window for half a second
//
// Exit code 0 when the request was sent, 2 on a bad call or without a display.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void sendToWindow(Display* display, Window window, const char* protocol) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

// The window manager's way: a _NET_WM_STATE message to the root window, "add" these states.
void addState(Display* display, Window window, const char* first, const char* second) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, first, False));
    event.xclient.data.l[2] = second != nullptr ? static_cast<long>(XInternAtom(display, second, False)) : 0;
    event.xclient.data.l[3] = 1;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
}

void cover(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
    XSetWindowAttributes settings{};
    settings.override_redirect = True;
    settings.background_pixel = WhitePixel(display, DefaultScreen(display));
    const Window cover = XCreateWindow(display, attributes.root, x, y, attributes.width, attributes.height, 0,
                                       CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &settings);
    XMapRaised(display, cover);
    XSync(display, False);
    usleep(500000);
    XDestroyWindow(display, cover);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: x_window_request WINDOW_ID close|destroy|fullscreen|maximize|cover\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("x_window_request: cannot open the display\n", stderr);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const char* action = argv[2];
    if (std::strcmp(action, "close") == 0) {
        sendToWindow(display, window, "WM_DELETE_WINDOW");
    } else if (std::strcmp(action, "destroy") == 0) {
        XDestroyWindow(display, window);
    } else if (std::strcmp(action, "fullscreen") == 0) {
        addState(display, window, "_NET_WM_STATE_FULLSCREEN", nullptr);
    } else if (std::strcmp(action, "maximize") == 0) {
        addState(display, window, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
    } else if (std::strcmp(action, "cover") == 0) {
        cover(display, window);
    } else {
        std::fprintf(stderr, "x_window_request: unknown request %s\n", action);
        return 2;
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
