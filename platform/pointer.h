// Clicks on the board's columns: while the game waits for a move key, a click (or a tap) in
// one of the seven column areas of the frame acts as that column's digit key. The editions'
// views say where their columns lie; the hosts that have a pointer map its position to frame
// pixels and ask here which key, if any, the click gives. Clicks anywhere else, and at every
// other prompt, give nothing.
#pragma once

#include <array>
#include <optional>

#include "platform/host.h"
#include "platform/text_console.h"

// A rectangle of the 640 x 480 frame, edges included.
struct FrameArea {
    int left, top, right, bottom;
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The areas of columns 1 to 7, in order.
using ColumnAreas = std::array<FrameArea, 7>;

// Reads a key as readKey does; while it waits, a click in column n's area is the key '0' + n.
// Without areas it is readKey.
Key readMoveKey(const ColumnAreas* areas);

// The key a click at frame pixel (x, y) gives now: a column's digit while readMoveKey waits
// and the click is in that column's area, otherwise none.
std::optional<KeyPress> clickedKey(int x, int y);
