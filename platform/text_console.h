// The text console the game writes to and reads keys from: an 80 x 25 colour text screen
// with a 1-based cursor, and the keyboard. All texts are code page 850 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/choices.h"
#include "platform/colour.h"

using Key = std::uint8_t;

void clearScreen();
// Writes at the cursor; after column 80 the cursor goes to column 1 of the next row.
void writeText(std::string_view text);
// Cursor to column 1 of the next row; from row 25 the screen scrolls up.
void endLine();
void writeNumber(int value);
// Ignored when the position is off the screen.
void moveCursor(int column, int row);
// The cursor's row, 1-25: where a prompt just written stands, for its choices' places.
int cursorRow();
// The cursor's column, 1-80: where a prompt's cursor stands, to come back to after writing elsewhere.
int cursorColumn();
// Foreground of later output; the background stays.
void setTextColour(Colour colour);

// Whose keys the following reads take, until it is set again: this device's, or a player's.
void setKeyOwner(KeyOwner owner);
KeyOwner keyOwner();

// Waits for one key, without echo. A key without a character gives 0, and the next
// readKey gives its scan code at once. Any key will do: a click anywhere is Enter.
Key readKey();
// The same at a prompt of choices: a click on one of them types its keys.
Key readChoice(std::span<const Choice> choices);
// Reads an echoed line of at most 126 characters (Backspace edits, Enter ends) into
// `into`, keeping at most `capacity` of them; returns how many were kept.
std::size_t readLine(char* into, std::size_t capacity);
// Reads a line and returns its first character. An empty line gives 13, and one more
// line is then read and discarded. A click on a choice types its keys and Enter.
Key readLineFirstChar(std::span<const Choice> choices);
// Reads a line and discards it; a click anywhere is Enter.
void waitForEnter();
// The moment a pause began, on the host's clock.
struct PauseStart {
    std::int64_t milliseconds;
};
// Shows the screen at once and begins a pause, during which the program may still work;
// pauseDroppingKeys ends it.
PauseStart startPause();
// Shows the screen and waits until about `milliseconds` after `start`, not at all when
// that time has passed; the keys pressed since the start, and a scan code still pending,
// are dropped.
void pauseDroppingKeys(PauseStart start, int milliseconds);

inline constexpr std::size_t LINE_INPUT_LIMIT = 126;

// A number 0-255 as its decimal digits, without leading blanks.
struct NumberText {
    char digits[3];
    std::uint8_t length;
    constexpr std::string_view view() const { return {digits, length}; }
};
NumberText numberToText(int value);

// A one-character text as a number: a digit gives its value and error position 0,
// anything else value 0 and a position above 0.
struct NumberConversion {
    int value;
    int errorPosition;
};
NumberConversion textToNumber(std::string_view text);
