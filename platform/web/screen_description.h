// What the page tells a screen reader about the screen at a wait: lines of UTF-8 text, each
// with its part. The page names the picture by all of them and says aloud what is new.
// Pure, so that it is tested natively; kept in place, so that describing never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/choices.h"
#include "platform/graphics_texts.h"
#include "platform/text_screen.h"

enum class LinePart : char {
    Screen = 'S',   // a line the screen shows: said when it was not there before
    Picture = 'P',  // a line of the picture's summary only, never said (the board's columns)
    Event = 'E',    // what just happened (a coin dropped): said every time it comes
};

// Lines of "<part><text>\n"; a line that no longer fits is cut at a character's end.
struct ScreenDescription {
    std::array<char, 32 * 1024> text{};
    std::size_t length = 0;
    // Whether leaving the page now would lose a game under way.
    bool gameUnderWay = false;

    void clear() {
        length = 0;
        gameUnderWay = false;
    }
    std::string_view view() const { return {text.data(), length}; }
    // A line is begun, filled piece by piece, and ended.
    void begin(LinePart part);
    void addUtf8(std::string_view utf8);
    // Code page 850, each byte as the screen shows it.
    void addCp850(std::string_view text);
    void end();
};

// Each row of the text screen that shows something, as its text: the cells inside the areas
// `leftOut` are left out (a drawing described otherwise), box-drawing and block characters
// stand for blanks, runs of blanks are one, and the underscores that mark a key ("_s_tart")
// are dropped.
void describeTextScreen(const TextScreen& screen, std::span<const FrameArea> leftOut, ScreenDescription& description);
// The graphics screen's texts, those on the same pixel row as one line.
void describeGraphicsTexts(const GraphicsTexts& texts, ScreenDescription& description);

// Describes the screen at a wait for a key (`prompt` what the game waits for), at a pause and
// at the end (`prompt` null): what the browser host asks at each of them.
using ScreenDescriber = void (*)(const Prompt* prompt, ScreenDescription& description);

// The screen's own lines: the text screen's rows, or the graphics screen's texts.
void describeScreenAlone(const Prompt* prompt, ScreenDescription& description);
