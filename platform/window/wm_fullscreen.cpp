// The window's _NET_WM_STATE, read and changed as the window manager's protocol says.
#include "platform/window/wm_fullscreen.h"

#include <X11/Xatom.h>

#include "platform/window/x_window.h"

// Asks the X server whether the window is fullscreen, and asks the window manager to end that
// state. Both functions give up quietly when xWindowOf yields no display. The request is only
// sent, not awaited, so the state read right after it may still be the old one.
bool isFullscreenForWindowManager(SDL_Window* window) {
    const XWindow x = xWindowOf(window);
    if (x.display == nullptr) return false;
    const Atom state = XInternAtom(x.display, "_NET_WM_STATE", False);
    const Atom fullscreen = XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x.display, x.window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                           &data) != Success)
        return false;
    bool found = false;
    // Xlib returns items of format 32 as longs, the size of Atom, even where a long has 64 bits. A
    // window without the property gives format 0 and so counts as not fullscreen.
    if (data != nullptr && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == fullscreen;
    }
    if (data != nullptr) XFree(data);
    return found;
}

void askWindowManagerToLeaveFullscreen(SDL_Window* window) {
    const XWindow x = xWindowOf(window);
    if (x.display == nullptr) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x.window;
    event.xclient.message_type = XInternAtom(x.display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 0;  // remove
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False));
    event.xclient.data.l[3] = 1;  // from an application
    XSendEvent(x.display, DefaultRootWindow(x.display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    // Sends the request out now; otherwise it could wait in Xlib's output buffer.
    XFlush(x.display);
}
