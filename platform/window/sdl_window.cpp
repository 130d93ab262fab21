// The SDL window: no renderer, no texture, no GPU; the frame is scaled straight into the
// window's surface, which SDL puts on the screen.
#include "platform/window/sdl_window.h"

#include <SDL2/SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/palette.h"
#include "platform/window/display_loss.h"
#include "platform/frame.h"
#include "platform/window/quit_signals.h"
#include "platform/window/scaling.h"
#include "platform/window/wm_fullscreen.h"
#include "platform/window/x_window_shape.h"

namespace {

// Set before SDL makes the window, so that its surface is plain memory and nothing loads
// a GPU driver; a game that waits for a key lets the screen saver run. SDL's own handlers of
// SIGINT and SIGTERM are not wanted: the host takes those signals itself.
void setHints() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

// SDL connects to the session bus as it starts; where none runs, libdbus would launch one
// (dbus-launch), which outlives the game. The game needs none, so it asks for none.
void keepOffAbsentSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0') setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// SDL's drivers that show nothing: they would leave the game waiting for keys that no one
// can type.
constexpr std::array<std::string_view, 3> WINDOWLESS_DRIVERS = {"offscreen", "dummy", "evdev"};

bool isWindowless(std::string_view driver) {
    return std::find(WINDOWLESS_DRIVERS.begin(), WINDOWLESS_DRIVERS.end(), driver) != WINDOWLESS_DRIVERS.end();
}

// Without SDL_VIDEODRIVER, SDL may try every driver, the windowless ones too: it is given
// only those that show a window. Wayland is left out where it cannot connect, as its
// library would say so on standard error. False when SDL_VIDEODRIVER is set but empty,
// which SDL would take as "any driver".
bool chooseVideoDrivers(std::string& problem) {
    if (const char* asked = std::getenv("SDL_VIDEODRIVER")) {
        if (*asked != '\0') return true;
        problem = "SDL_VIDEODRIVER is set but names no video driver";
        return false;
    }
    const char* runtimeDirectory = std::getenv("XDG_RUNTIME_DIR");
    const bool waylandCanConnect = runtimeDirectory != nullptr && runtimeDirectory[0] == '/';
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (isWindowless(name)) continue;
        if (name == "wayland" && !waylandCanConnect) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.empty() ? "none" : drivers.c_str());
    return true;
}

// While SDL connects, the display libraries write their own complaints (a refused
// authorization, a bad XDG_RUNTIME_DIR) to standard error; the program says what went
// wrong in its own one line instead.
class QuietStandardError {
public:
    QuietStandardError() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

SDL_Window* createWindow(const char* title, int scale) {
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FRAME_WIDTH * scale,
                            FRAME_HEIGHT * scale, SDL_WINDOW_RESIZABLE);
}

int startScale() {
    SDL_Rect usable{0, 0, FRAME_WIDTH, FRAME_HEIGHT};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return defaultScale(usable.w, usable.h);
}

std::array<std::uint32_t, 16> paletteIn(const SDL_PixelFormat* format) {
    std::array<std::uint32_t, 16> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = SDL_MapRGB(format, VGA_PALETTE[i].red, VGA_PALETTE[i].green, VGA_PALETTE[i].blue);
    return values;
}

// The surface's pixels, as far as the window shows them.
PixelRows pixelRowsOf(const SDL_Surface* surface, WindowSize shown) {
    return {static_cast<std::uint8_t*>(surface->pixels), surface->pitch, std::min(surface->w, shown.width),
            std::min(surface->h, shown.height)};
}

void blitInto(SDL_Surface* surface, const Frame& frame, WindowSize shown) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const PixelRows rows = pixelRowsOf(surface, shown);
    blitFrame(frame, paletteIn(surface->format), placeFrame(rows.width, rows.height), rows);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// A window surface of fewer than 32 bits a pixel gets the picture through a 32-bit copy.
void blitConverted(SDL_Surface* surface, const Frame& frame, WindowSize shown) {
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (wide == nullptr) return;
    blitInto(wide, frame, shown);
    SDL_BlitSurface(wide, nullptr, surface, nullptr);
    SDL_FreeSurface(wide);
}

}  // namespace

bool SdlWindow::open(const char* title, std::string& problem) {
    setHints();
    keepOffAbsentSessionBus();
    if (!chooseVideoDrivers(problem)) {
        problem = "no display to open a window on: " + problem;
        return false;
    }
    {
        QuietStandardError quiet;
        if (!start(title, problem)) return false;
    }
    fitFrameIntoUsableArea();
    return true;
}

// Starts SDL's video on a driver that shows windows and opens the window at the largest
// whole scale that fits the usable area, then makes sure the window can be drawn in. The
// quit signals wait from before SDL starts until the host answers them.
bool SdlWindow::start(const char* title, std::string& problem) {
    holdQuitSignals();
    endOnLostDisplay();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        problem = std::string("no display to open a window on: ") + SDL_GetError();
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (isWindowless(driver)) {
        problem = "no display to open a window on: SDL's video driver " + std::string(driver) + " shows no window";
        SDL_Quit();
        return false;
    }
    const int scale = startScale();
    window_ = createWindow(title, scale);
    if (window_ == nullptr) {
        problem = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return false;
    }
    if (!makeDrawable(title, scale, problem)) {
        close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, FRAME_WIDTH, FRAME_HEIGHT);
    answerQuitSignals();
    return true;
}

// SDL draws only in visuals of up to 8 bits a colour: on a deeper screen the window is
// opened again in a visual of 8 bits a colour beside the screen's own, where there is one.
bool SdlWindow::makeDrawable(const char* title, int scale, std::string& problem) {
    if (SDL_GetWindowSurface(window_) != nullptr) return true;
    const std::string refusal = SDL_GetError();
    const auto shape = xWindowShape(window_);
    if (const auto visual = eightBitVisualBeside(window_)) {
        SDL_DestroyWindow(window_);
        SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(*visual).c_str());
        window_ = createWindow(title, scale);
        if (window_ != nullptr && SDL_GetWindowSurface(window_) != nullptr) return true;
    }
    problem = "cannot draw in the window: ";
    if (shape) problem += "SDL has no surface for a screen of depth " + std::to_string(shape->depth) + ": ";
    problem += refusal;
    return false;
}

// The window manager's frame is known once the window is shown and SDL has read the events
// that say so: where the window with its frame would not fit the usable area, the window
// takes the next smaller whole scale.
void SdlWindow::fitFrameIntoUsableArea() {
    SDL_PumpEvents();
    SDL_Rect usable{};
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) != 0) return;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
    const int scale = defaultScale(usable.w - left - right, usable.h - top - bottom);
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (FRAME_WIDTH * scale >= width) return;
    SDL_SetWindowSize(window_, FRAME_WIDTH * scale, FRAME_HEIGHT * scale);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlWindow::close() {
    if (window_ == nullptr) return;
    stopPostingQuitSignals();
    destroyWindowQuietly(window_);
    window_ = nullptr;
    SDL_Quit();
}

void SdlWindow::showRows(const Frame& frame, ChangedRows rows) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    if (surface->format->BytesPerPixel != 4) {
        show(frame);
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const PixelRows shown = pixelRowsOf(surface, shown_);
    const WindowRows band =
        blitFrameRows(frame, paletteIn(surface->format), placeFrame(shown.width, shown.height), shown, rows);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const SDL_Rect rect{0, band.top, shown.width, band.height};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

// Where the picture stands as the window last showed it whole, at the window's real size.
std::optional<FramePoint> SdlWindow::framePointAt(int x, int y) const {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return std::nullopt;
    const PixelRows shown = pixelRowsOf(surface, shown_);
    return ::framePointAt(placeFrame(shown.width, shown.height), x, y);
}

// The picture follows the window's real size, which a full redraw reads anew: SDL's surface
// has SDL's idea of the size, and where SDL asked for a fullscreen that no window manager
// gave, that is the screen's size while the window stays as it was; only the surface's top
// left part shows then.
void SdlWindow::show(const Frame& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const auto real = xWindowShape(window_);
    shown_ = real ? WindowSize{real->width, real->height} : WindowSize{surface->w, surface->h};
    if (surface->format->BytesPerPixel == 4)
        blitInto(surface, frame, shown_);
    else
        blitConverted(surface, frame, shown_);
    SDL_UpdateWindowSurface(window_);
}

// Alt+Enter follows the window's real state. A fullscreen that the window manager made is
// left through the window manager; SDL's own fullscreen is left through SDL, and without a
// window manager to restore the old size, the window gets it again by name; a window that
// was maximized, which SDL forgets in fullscreen, is maximized again.
void SdlWindow::toggleFullscreen() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if ((flags & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window_, 0);
        if (wasMaximized_)
            SDL_MaximizeWindow(window_);
        else
            SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    } else if (isFullscreenForWindowManager(window_)) {
        askWindowManagerToLeaveFullscreen(window_);
    } else {
        wasMaximized_ = (flags & SDL_WINDOW_MAXIMIZED) != 0;
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}
