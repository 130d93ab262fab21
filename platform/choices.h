// What a wait for input offers the pointer. Where the game reads a key it says which keys
// the prompt takes and where the screen shows each (a menu entry, a colour, a column of the
// board), or that any key will do; the window and the page turn a click or tap on a choice
// into its keys, and the page also shows the choices as buttons. The terminal takes no clicks.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/colour.h"
#include "platform/frame.h"
#include "platform/key_queue.h"

// A rectangle of the 640 x 480 frame, edges included; empty when left > right.
struct FrameArea {
    int left = 0, top = 0, right = -1, bottom = -1;
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    constexpr bool empty() const { return left > right || top > bottom; }
    friend constexpr bool operator==(const FrameArea&, const FrameArea&) = default;
};

// The frame pixels of `width` text cells from column 1-80 on row 1-25, as the frame shows
// the text screen; nothing for a row off the screen.
constexpr FrameArea textCellsArea(int column, int row, int width) {
    if (row < 1 || row > SCREEN_ROWS || width <= 0) return {};
    return {(column - 1) * CELL_WIDTH, TEXT_TOP + (row - 1) * CELL_HEIGHT, (column - 1 + width) * CELL_WIDTH - 1,
            TEXT_TOP + row * CELL_HEIGHT - 1};
}

struct Choice {
    std::string_view keys;   // what a click or tap on it types, code page 850
    FrameArea area;          // where the screen shows it; empty where it shows nowhere
    std::string_view label;  // its words on the screen, for a button: code page 850, the
                             // underscores that mark a key left out where shown
    Colour colour = LIGHT_GRAY;  // the colour the screen writes it in
};

enum class PromptKind : std::uint8_t {
    // One key; a click on a choice types its keys, elsewhere nothing.
    Choices,
    // Any key, or Enter, will do: a click anywhere on the picture is Enter.
    AnyKey,
    // A typed line, a name: clicks type nothing (the page opens its keyboard).
    Line,
    // A typed line judged by its first character: a click on a choice types its keys and Enter.
    LineChoices,
};

// Whose keys a prompt takes: this device's own (the front door, a result, the replay answer,
// the same-name warning), or those of player 1 or player 2, wherever that player sits. At one
// keyboard every prompt takes the keyboard's keys; in a game shared with another device the
// keys of the other device's player come from the network.
enum class KeyOwner : std::uint8_t { Device, Player1, Player2 };

constexpr KeyOwner keyOwnerOf(std::uint8_t player) { return player == 1 ? KeyOwner::Player1 : KeyOwner::Player2; }

struct Prompt {
    PromptKind kind = PromptKind::AnyKey;
    std::span<const Choice> choices{};
    KeyOwner owner = KeyOwner::Device;
};

inline constexpr Prompt ANY_KEY{PromptKind::AnyKey, {}};

// Queues what a click at frame pixel (x, y) types at the prompt, and says whether it typed
// anything.
bool typeClick(const Prompt& prompt, int x, int y, KeyQueue& keys);
// Queues what choosing choice `index` of the prompt types (a button of the page's), and says
// whether there was such a choice.
bool typeChoice(const Prompt& prompt, std::size_t index, KeyQueue& keys);
