// The SDL window: no renderer, no texture, no GPU; the frame is scaled straight into the
// window's surface, which SDL puts on the screen.
#include "platform/window/sdl_window.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/window/frame.h"
#include "platform/palette.h"
#include "platform/window/scaling.h"

namespace {

// Set before SDL makes the window, so that its surface is plain memory and nothing loads
// a GPU driver; a game that waits for a key lets the screen saver run.
void setHints() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

// Without a display SDL would fall back to drivers that show nothing (offscreen, dummy):
// those are for tests, and only where SDL_VIDEODRIVER asks for them. Wayland is left out
// where it cannot connect, as its library would say so on standard error.
void chooseVideoDrivers() {
    if (std::getenv("SDL_VIDEODRIVER") != nullptr) return;
    const bool waylandCanConnect = std::getenv("XDG_RUNTIME_DIR") != nullptr;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !waylandCanConnect) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.empty() ? "none" : drivers.c_str());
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

void blitInto(SDL_Surface* surface, const Frame& frame) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    blitFrame(frame, paletteIn(surface->format), placeFrame(surface->w, surface->h),
              PixelRows{static_cast<std::uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h});
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// A window surface of fewer than 32 bits a pixel gets the picture through a 32-bit copy.
void blitConverted(SDL_Surface* surface, const Frame& frame) {
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (wide == nullptr) return;
    blitInto(wide, frame);
    SDL_BlitSurface(wide, nullptr, surface, nullptr);
    SDL_FreeSurface(wide);
}

}  // namespace

bool SdlWindow::open(const char* title, const char*& reason) {
    setHints();
    chooseVideoDrivers();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    const int scale = startScale();
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FRAME_WIDTH * scale,
                               FRAME_HEIGHT * scale, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        reason = SDL_GetError();
        SDL_Quit();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, FRAME_WIDTH, FRAME_HEIGHT);
    return true;
}

void SdlWindow::close() {
    if (window_ == nullptr) return;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
}

void SdlWindow::show(const Frame& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    if (surface->format->BytesPerPixel == 4)
        blitInto(surface, frame);
    else
        blitConverted(surface, frame);
    SDL_UpdateWindowSurface(window_);
}

// Back from fullscreen the window gets its old size again by name: without a window manager
// to answer the fullscreen request, SDL would otherwise keep the screen's size for it.
void SdlWindow::toggleFullscreen() {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    }
}
