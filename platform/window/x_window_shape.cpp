// The X window's attributes and its screen's visuals, read through Xlib.
#include "platform/window/x_window_shape.h"

#include <X11/Xutil.h>

#include "platform/window/x_window.h"

namespace {

// Reads the X attributes of an SDL window for its size and depth and for a visual search on its
// screen, with a null display or a failed request becoming nullopt here so that neither caller
// uses unfilled attributes.
std::optional<XWindowAttributes> attributesOf(const XWindow& x) {
    XWindowAttributes attributes{};
    if (x.display == nullptr || XGetWindowAttributes(x.display, x.window, &attributes) == 0) return std::nullopt;
    return attributes;
}

}  // namespace

std::optional<XWindowShape> xWindowShape(SDL_Window* window) {
    const auto attributes = attributesOf(xWindowOf(window));
    if (!attributes) return std::nullopt;
    return XWindowShape{attributes->width, attributes->height, attributes->depth};
}

std::optional<unsigned long> eightBitVisualBeside(SDL_Window* window) {
    const XWindow x = xWindowOf(window);
    const auto attributes = attributesOf(x);
    if (!attributes) return std::nullopt;
    XVisualInfo wanted{};
    // The search stays on the window's own screen, which need not be the display's default one.
    wanted.screen = XScreenNumberOfScreen(attributes->screen);
    wanted.c_class = TrueColor;
    wanted.red_mask = 0xFF0000;
    wanted.green_mask = 0x00FF00;
    wanted.blue_mask = 0x0000FF;
    // Xlib compares only the template fields named here; the others, left at zero, do not narrow
    // the search.
    constexpr long MASK =
        VisualScreenMask | VisualClassMask | VisualDepthMask | VisualRedMaskMask | VisualGreenMaskMask | VisualBlueMaskMask;
    for (const int depth : {24, 32}) {
        wanted.depth = depth;
        int count = 0;
        XVisualInfo* found = XGetVisualInfo(x.display, MASK, &wanted, &count);
        if (found == nullptr) continue;
        // The id is copied out first because XFree releases the array that holds it.
        const unsigned long id = found[0].visualid;
        XFree(found);
        if (count > 0) return id;
    }
    return std::nullopt;
}
