// The X window's attributes, read through Xlib.
#include "platform/window/x_window_shape.h"

#include "platform/window/x_window.h"

std::optional<XWindowShape> xWindowShape(SDL_Window* window) {
    const XWindow x = xWindowOf(window);
    XWindowAttributes attributes{};
    if (x.display == nullptr || XGetWindowAttributes(x.display, x.window, &attributes) == 0) return std::nullopt;
    return XWindowShape{attributes.width, attributes.height, attributes.depth};
}
