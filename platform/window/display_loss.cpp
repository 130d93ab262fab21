// Xlib's error handlers of drobbletop-gfx.
#include "platform/window/display_loss.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <string_view>

#include "platform/window/x_window.h"

namespace {

// Uses write and _exit because they run no exit handlers and flush no streams.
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
    // Fetched first, since `window` is no longer valid after SDL_DestroyWindow.
    Display* display = xWindowOf(window).display;
    ending = true;
    SDL_DestroyWindow(window);
    // XSync waits for the server's replies, so errors from the destruction reach onProtocolError
    // here, with `ending` already set.
    if (display != nullptr) XSync(display, False);
}
