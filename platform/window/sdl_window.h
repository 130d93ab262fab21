// The one SDL window of drobbletop-gfx: opened at the desktop's default size, resizable,
// it shows 640 x 480 frames scaled by a whole factor into its own surface, without a GPU.
#pragma once

#include <optional>
#include <string>

#include "platform/window/scaling.h"

struct SDL_Window;
struct Frame;
struct ChangedRows;

struct WindowSize {
    int width;
    int height;
};

class SdlWindow {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() { close(); }

    // Starts SDL's video and opens a window that can be drawn in; false, with the one line
    // to report in `problem`, when there is no display, only a driver that shows no window,
    // or a window that cannot be drawn in.
    bool open(const char* title, std::string& problem);
    // Closes the window and SDL; nothing when it is not open.
    void close();

    // Draws the frame over the whole window, scaled, and puts it on the screen.
    void show(const Frame& frame);
    // Draws and puts on the screen only the window rows that show the frame's changed rows,
    // where the window shows the rest of the frame already.
    void showRows(const Frame& frame, ChangedRows rows);
    void toggleFullscreen();
    // The frame pixel under window position (x, y), as the window shows the frame now.
    std::optional<FramePoint> framePointAt(int x, int y) const;

private:
    bool start(const char* title, std::string& problem);
    bool makeDrawable(const char* title, int scale, std::string& problem);
    void fitFrameIntoUsableArea();

    SDL_Window* window_ = nullptr;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    bool wasMaximized_ = false;
    // The window's size on the screen when it was last drawn whole.
    WindowSize shown_{0, 0};
};
