// Xlib's error handlers of drobbletop-gfx.
#include "platform/window/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <string_view>

namespace {

[[noreturn]] void endWith(std::string_view message) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message.data(), message.size());
    _exit(1);
}

int onIoError(Display*) { endWith("drobbletop-gfx: lost the connection to the display\n"); }

int onProtocolError(Display*, XErrorEvent*) { endWith("drobbletop-gfx: lost the window\n"); }

}  // namespace

void endOnLostDisplay() {
    XSetIOErrorHandler(onIoError);
    XSetErrorHandler(onProtocolError);
}
