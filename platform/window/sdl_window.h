// The one SDL window of drobbletop-gfx: opened at the desktop's default size, resizable,
// it shows 640 x 480 frames scaled by a whole factor into its own surface, without a GPU.
#pragma once

struct SDL_Window;
struct Frame;

class SdlWindow {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() { close(); }

    // Starts SDL's video and opens the window; false when no display can be opened, with
    // SDL's reason in `reason`. Only SDL_VIDEODRIVER can choose a driver without a display.
    bool open(const char* title, const char*& reason);
    // Closes the window and SDL; nothing when it is not open.
    void close();

    // Draws the frame over the whole window, scaled, and puts it on the screen.
    void show(const Frame& frame);
    void toggleFullscreen();

private:
    SDL_Window* window_ = nullptr;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
};
