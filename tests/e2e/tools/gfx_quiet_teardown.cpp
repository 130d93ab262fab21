// Opens the window host's window, has another X client destroy it, and ends the way the
// program ends, with the exit code given: the window's teardown then meets X errors about
// the window that is gone, which must leave that exit code as it is.
//
//   gfx_quiet_teardown CODE
//
// Exit code CODE when the teardown kept it; 2 on a bad call.
// The host's header comes first: Xlib's macros (KeyPress among them) would clash with it.
#include "platform/window/window_host.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The window host's one window is SDL's first.
Window theWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GetWindowFromID(1);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (std::string_view(argv[1]) != "0" && std::string_view(argv[1]) != "130")) {
        std::fputs("usage: gfx_quiet_teardown 0|130\n", stderr);
        return 2;
    }
    static WindowHost host;
    const Window window = theWindow();
    Display* other = XOpenDisplay(nullptr);
    if (window == 0 || other == nullptr) {
        std::fputs("gfx_quiet_teardown: no X window to destroy\n", stderr);
        return 2;
    }
    XDestroyWindow(other, window);
    XSync(other, False);
    XCloseDisplay(other);
    host.finish(std::atoi(argv[1]));
}
