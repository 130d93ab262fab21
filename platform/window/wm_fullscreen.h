// Fullscreen as the window manager sees it. SDL knows only the fullscreen it asked for:
// a window that the window manager made fullscreen (a key of its own, a menu) is windowed
// for SDL, so SDL alone cannot tell the window's real state or leave that fullscreen.
#pragma once

struct SDL_Window;

// True when the window manager shows the window fullscreen, whoever asked for it. False
// where the window is not an X window.
bool isFullscreenForWindowManager(SDL_Window* window);

// Asks the window manager to show the window windowed again.
void askWindowManagerToLeaveFullscreen(SDL_Window* window);
