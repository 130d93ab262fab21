// The yardstick of the graphics benchmarks: the least an SDL2 program does to put a picture
// on the screen and answer keys, with the same software path and window size as
// drobbletop-gfx. It fills its window light gray, repaints it in the other of two grays at
// every key press, and waits until it is closed or interrupted.
#include <SDL2/SDL.h>

#include <algorithm>

namespace {

void fill(SDL_Window* window, Uint8 gray) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, gray, gray, gray));
    SDL_UpdateWindowSurface(window);
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Rect usable{0, 0, 640, 480};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int scale = std::max(1, std::min(usable.w / 640, usable.h / 480));
    SDL_Window* window = SDL_CreateWindow("trivial", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          640 * scale, 480 * scale, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return 1;
    bool light = true;
    fill(window, 0xAA);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type != SDL_KEYDOWN) continue;
        light = !light;
        fill(window, light ? 0xAA : 0x55);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
