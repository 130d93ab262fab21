// Xlib's error handlers of drobbletop-gfx.
#include "platform/window/display_loss.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <string_view>

namespace {

[[noreturn]] void endWith(std::string_view message) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message.data(), message.size());
    _exit(1);
}

int onIoError(Display*) { endWith("drobbletop-gfx: lost the connection to the display\n"); }

bool ending = false;

int onProtocolError(Display*, XErrorEvent*) {
    if (ending) return 0;
    endWith("drobbletop-gfx: lost the window\n");
}

}  // namespace

void endOnLostDisplay() {
    XSetIOErrorHandler(onIoError);
    XSetErrorHandler(onProtocolError);
}

void destroyWindowQuietly(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const bool x11 = SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
    ending = true;
    SDL_DestroyWindow(window);
    if (x11) XSync(info.info.x11.display, False);
}
