// SDL's window-manager information, read for its X11 display and window.
#include "platform/window/x_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

XWindow xWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}
