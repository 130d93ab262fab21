// The end of the program when its window or its X connection is lost: the server ended,
// the window's client was killed, or the window was destroyed from outside.
#pragma once

// Call before SDL starts. Xlib's default handlers print several lines and call exit(),
// whose clean-up then may wait for ever on the dead connection or the missing window. These
// write one line and end at once with exit code 1; there is no window left to release. SDL
// puts its own handler in front of them, which passes the errors on, and gives them back
// as it quits, so that they also take the errors that arrive on any of SDL's connections
// while it quits. The handlers SDL sets for a moment around requests that may fail still
// come first.
void endOnLostDisplay();

struct SDL_Window;

// Destroys the window as the program ends. SDL may still send its wake-up message to the
// window it has just destroyed, on a connection of its own whose errors arrive only as SDL
// quits: from here on every X error is ignored, so that the exit code stays the one the
// program chose.
void destroyWindowQuietly(SDL_Window* window);
