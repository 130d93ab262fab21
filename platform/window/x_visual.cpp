// Looking through the screen's visuals with Xlib.
#include "platform/window/x_visual.h"

#include <X11/Xutil.h>

#include "platform/window/x_window.h"

// Takes the X display and window behind the SDL window, reads the window's screen from its
// attributes and asks Xlib for a matching visual there, giving nothing when the window cannot be
// read or no visual matches.
std::optional<unsigned long> eightBitVisualBeside(SDL_Window* window) {
    const XWindow x = xWindowOf(window);
    XWindowAttributes attributes{};
    if (x.display == nullptr || XGetWindowAttributes(x.display, x.window, &attributes) == 0) return std::nullopt;
    XVisualInfo wanted{};
    wanted.screen = XScreenNumberOfScreen(attributes.screen);
    wanted.c_class = TrueColor;
    wanted.red_mask = 0xFF0000;
    wanted.green_mask = 0x00FF00;
    wanted.blue_mask = 0x0000FF;
    // Xlib matches the depth exactly, so each depth needs its own query; 32 is tried only after 24
    // finds nothing.
    for (const int depth : {24, 32}) {
        wanted.depth = depth;
        int count = 0;
        XVisualInfo* found = XGetVisualInfo(x.display,
                                            VisualScreenMask | VisualClassMask | VisualDepthMask | VisualRedMaskMask |
                                                VisualGreenMaskMask | VisualBlueMaskMask,
                                            &wanted, &count);
        if (found == nullptr) continue;
        const unsigned long id = found[0].visualid;
        XFree(found);
        if (count > 0) return id;
    }
    return std::nullopt;
}
