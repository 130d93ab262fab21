// The window host's pure parts: the composed 640 x 480 frame, its placement and scaling in
// a window of any size, the key translation and the text screen written to standard error.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "platform/frame.h"
#include "platform/window/key_translation.h"
#include "platform/window/printable.h"
#include "platform/window/scaling.h"

namespace {

// A font where only 'A' and the cursor-test glyph 0xDB have pixels; every row of 'A' differs,
// so a glyph drawn shifted, flipped or mirrored is seen.
constexpr std::array<std::uint8_t, 16> GLYPH_A = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01,
                                                  0xFF, 0x00, 0xAA, 0x55, 0xF0, 0x0F, 0x81, 0x18};
Font testFont() {
    Font font;
    font.height = 16;
    for (int y = 0; y < 16; ++y) {
        font.rows['A' * 16 + y] = GLYPH_A[y];
        font.rows[0xDB * 16 + y] = 0xFF;
    }
    return font;
}

// Frames are 300 KB: kept off the stack.
std::unique_ptr<Frame> composedText(const TextScreen& screen, bool showCursor) {
    auto frame = std::make_unique<Frame>();
    composeTextFrame(screen, testFont(), showCursor, *frame);
    return frame;
}

int cellLeft(int column) { return (column - 1) * 8; }
int cellTop(int row) { return 40 + (row - 1) * 16; }

TEST(TextFrame, DrawsEachGlyphPixelInItsCellsColours) {
    TextScreen screen;
    cellAt(screen, 3, 2) = ScreenCell{'A', 0x1E};    // yellow on blue
    cellAt(screen, 80, 25) = ScreenCell{'A', 0xC0};  // black on light red, the last cell
    auto frame = composedText(screen, false);
    struct Placed { int column, row; std::uint8_t ink, paper; };
    for (Placed cell : {Placed{3, 2, YELLOW, BLUE}, Placed{80, 25, BLACK, LIGHT_RED}})
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool set = GLYPH_A[y] & (0x80 >> x);
                ASSERT_EQ(frame->at(cellLeft(cell.column) + x, cellTop(cell.row) + y), set ? cell.ink : cell.paper)
                    << "cell " << cell.column << "," << cell.row << " pixel " << x << "," << y;
            }
    // The neighbours keep the start colours: a blank in light gray on black.
    EXPECT_EQ(frame->at(cellLeft(4), cellTop(2)), BLACK);
    EXPECT_EQ(frame->at(cellLeft(3) + 7, cellTop(3)), BLACK);
}

TEST(TextFrame, SitsBetweenFortyBlackRowsAboveAndBelow) {
    TextScreen screen;
    for (ScreenCell& cell : screen.cells) cell = ScreenCell{' ', 0x40};  // red background
    auto frame = composedText(screen, false);
    for (int x : {0, 319, 639}) {
        EXPECT_EQ(frame->at(x, 0), BLACK);
        EXPECT_EQ(frame->at(x, 39), BLACK);
        EXPECT_EQ(frame->at(x, 40), RED);
        EXPECT_EQ(frame->at(x, 439), RED);
        EXPECT_EQ(frame->at(x, 440), BLACK);
        EXPECT_EQ(frame->at(x, 479), BLACK);
    }
}

// The cursor is the two lowest pixel rows of its cell in that cell's foreground, whatever
// colour later output would use, and only while it is asked for.
TEST(TextFrame, UnderlineCursorMarksTheCursorCellOnly) {
    struct Case { int column, row; };
    for (Case at : {Case{1, 1}, Case{41, 13}, Case{80, 25}}) {
        TextScreen screen;
        cellAt(screen, at.column, at.row) = ScreenCell{' ', 0x1C};  // light red on blue
        screen.cursorColumn = at.column;
        screen.cursorRow = at.row;
        screen.attribute = GREEN;
        auto frame = composedText(screen, true);
        const int left = cellLeft(at.column), top = cellTop(at.row);
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(frame->at(left + x, top + 13), BLUE) << at.column << "," << at.row;
            EXPECT_EQ(frame->at(left + x, top + 14), LIGHT_RED) << at.column << "," << at.row;
            EXPECT_EQ(frame->at(left + x, top + 15), LIGHT_RED) << at.column << "," << at.row;
        }
        const int otherColumn = at.column == 1 ? 2 : at.column - 1;
        EXPECT_EQ(frame->at(cellLeft(otherColumn), top + 15), BLACK);

        auto without = composedText(screen, false);
        EXPECT_EQ(without->at(left, top + 15), BLUE);
    }
}

// Over a glyph that already fills its lowest rows the cursor is drawn in the same ink.
TEST(TextFrame, CursorOverAFullBlockKeepsItsInk) {
    TextScreen screen;
    cellAt(screen, 10, 5) = ScreenCell{0xDB, 0x0E};
    screen.cursorColumn = 10;
    screen.cursorRow = 5;
    auto frame = composedText(screen, true);
    for (int y = 0; y < 16; ++y) EXPECT_EQ(frame->at(cellLeft(10) + 3, cellTop(5) + y), YELLOW);
}

TEST(GraphicsFrame, IsTheGraphicsScreenPixelForPixel) {
    auto screen = std::make_unique<Framebuffer>();
    auto frame = std::make_unique<Frame>();
    frame->pixels.fill(WHITE);  // whatever the text screen left
    struct Pixel { int x, y; std::uint8_t colour; };
    const std::array<Pixel, 4> pixels = {{{0, 0, BLUE}, {639, 0, GREEN}, {0, 479, CYAN}, {639, 479, YELLOW}}};
    for (Pixel p : pixels) screen->pixels[p.y * 640 + p.x] = p.colour;
    composeGraphicsFrame(*screen, *frame);
    for (Pixel p : pixels) EXPECT_EQ(frame->at(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(frame->at(1, 0), BLACK);
    EXPECT_EQ(frame->at(320, 240), BLACK);
}

// A composition over the frame it replaces names exactly the rows that differ: those of a
// changed cell, and those of the cursor's old and new cell.
TEST(ChangedRows, TheTextFrameNamesTheRowsThatDiffer) {
    TextScreen screen;
    screen.cursorColumn = 3;
    screen.cursorRow = 5;
    auto frame = std::make_unique<Frame>();
    frame->pixels.fill(WHITE);
    EXPECT_EQ(composeTextFrame(screen, testFont(), true, *frame), (ChangedRows{0, 479}));
    EXPECT_FALSE(composeTextFrame(screen, testFont(), true, *frame).any());

    cellAt(screen, 70, 12) = ScreenCell{'A', LIGHT_GRAY};
    EXPECT_EQ(composeTextFrame(screen, testFont(), true, *frame), (ChangedRows{cellTop(12), cellTop(12) + 15}));
    screen.cursorRow = 7;
    EXPECT_EQ(composeTextFrame(screen, testFont(), true, *frame), (ChangedRows{cellTop(5) + 14, cellTop(7) + 15}));
    EXPECT_EQ(composeTextFrame(screen, testFont(), false, *frame), (ChangedRows{cellTop(7) + 14, cellTop(7) + 15}));
}

TEST(ChangedRows, TheGraphicsFrameNamesTheRowsThatDiffer) {
    auto screen = std::make_unique<Framebuffer>();
    auto frame = std::make_unique<Frame>();
    EXPECT_FALSE(composeGraphicsFrame(*screen, *frame).any());
    screen->pixels[200 * 640 + 600] = RED;
    screen->pixels[100 * 640 + 3] = BLUE;
    EXPECT_EQ(composeGraphicsFrame(*screen, *frame), (ChangedRows{100, 200}));
    EXPECT_EQ(frame->at(600, 200), RED);
    EXPECT_FALSE(composeGraphicsFrame(*screen, *frame).any());
}

TEST(Placement, LargestWholeScaleThatFitsCentred) {
    struct Case { int width, height; Placement expected; };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
        {1280, 1024, {0, 32, 1280, 960}},     // fullscreen on a 5:4 screen: bands above and below
        {1000, 700, {180, 110, 640, 480}},
        {1279, 959, {319, 239, 640, 480}},    // one pixel short of 2x stays at 1x
        {1920, 1080, {320, 60, 1280, 960}},
        {2560, 1440, {320, 0, 1920, 1440}},
        {3000, 1000, {860, 20, 1280, 960}},   // the height limits
    };
    for (const Case& c : cases) EXPECT_EQ(placeFrame(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

// A window smaller than the frame in either direction shows the whole frame, shrunk to the
// largest size of its shape that fits, centred; never a cut-out of it.
TEST(Placement, SmallerWindowShowsTheWholeFrameShrunk) {
    struct Case { int width, height; Placement expected; };
    const Case cases[] = {
        {320, 240, {0, 0, 320, 240}},
        {600, 400, {33, 0, 533, 400}},   // the height limits
        {639, 1000, {0, 260, 639, 479}}, // the width limits, though the height is ample
        {1000, 479, {181, 0, 638, 479}},
        {1, 1, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(placeFrame(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(Placement, DefaultScaleFillsTheUsableAreaAtLeastOnce) {
    struct Case { int width, height, scale; };
    const Case cases[] = {
        {1280, 1024, 2}, {1920, 1040, 2}, {2560, 1400, 2}, {2560, 1440, 3},
        {3840, 2120, 4}, {800, 600, 1}, {1024, 768, 1}, {600, 400, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(defaultScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

// A window buffer whose rows are padded, as window surfaces' rows may be.
struct WindowPixels {
    int width, height, pitch;
    std::vector<std::uint32_t> memory;
    WindowPixels(int w, int h) : width(w), height(h), pitch((w + 3) * 4), memory(static_cast<std::size_t>(h) * (w + 3), 0xDEADBEEF) {}
    PixelRows rows() { return {reinterpret_cast<std::uint8_t*>(memory.data()), pitch, width, height}; }
    std::uint32_t at(int x, int y) const { return memory[static_cast<std::size_t>(y) * (pitch / 4) + x]; }
};

// Palette values that are easy to tell apart; entry 0 is what "black" is in this window.
constexpr std::array<std::uint32_t, 16> PALETTE = {0xFF000000, 0xFF000011, 0xFF000022, 0xFF000033,
                                                   0xFF000044, 0xFF000055, 0xFF000066, 0xFF000077,
                                                   0xFF000088, 0xFF000099, 0xFF0000AA, 0xFF0000BB,
                                                   0xFF0000CC, 0xFF0000DD, 0xFF0000EE, 0xFF0000FF};

std::unique_ptr<Frame> markedFrame() {
    auto frame = std::make_unique<Frame>();
    frame->pixels[0] = 1;                      // top left
    frame->pixels[639] = 2;                    // top right
    frame->pixels[479 * 640] = 3;              // bottom left
    frame->pixels[479 * 640 + 639] = 4;        // bottom right
    frame->pixels[240 * 640 + 320] = 5;        // middle
    return frame;
}

TEST(Blit, EachFramePixelBecomesAScaleByScaleBlockAndTheRestIsBlack) {
    WindowPixels window(1300, 1000);  // scale 2, frame at (10, 20)
    auto frame = markedFrame();
    const Placement placement = placeFrame(window.width, window.height);
    ASSERT_EQ(placement, (Placement{10, 20, 1280, 960}));
    blitFrame(*frame, PALETTE, placement, window.rows());

    struct Block { int frameX, frameY; std::uint32_t value; };
    for (Block b : {Block{0, 0, PALETTE[1]}, Block{639, 0, PALETTE[2]}, Block{0, 479, PALETTE[3]},
                    Block{639, 479, PALETTE[4]}, Block{320, 240, PALETTE[5]}, Block{1, 1, PALETTE[0]}})
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(window.at(10 + b.frameX * 2 + dx, 20 + b.frameY * 2 + dy), b.value)
                    << b.frameX << "," << b.frameY << " +" << dx << "," << dy;
    // Neighbours of the marked pixels, and the borders on all four sides.
    EXPECT_EQ(window.at(10 + 2, 20), PALETTE[0]);
    EXPECT_EQ(window.at(10 + 1280, 20), PALETTE[0]);
    for (int y : {500, 501})
        for (int x : {0, 9, 1290, 1299}) EXPECT_EQ(window.at(x, y), PALETTE[0]) << x << "," << y;
    for (int y : {0, 19, 980, 999}) EXPECT_EQ(window.at(650, y), PALETTE[0]) << y;
    // The padding after each row is not the window's and stays as it was.
    EXPECT_EQ(window.memory[1300], 0xDEADBEEF);
}

// At half size every other frame pixel shows: the four corners land on the window's corners.
TEST(Blit, ShowsTheWholeFrameInAWindowSmallerThanIt) {
    WindowPixels window(320, 240);
    auto frame = markedFrame();
    frame->pixels[638] = 2;
    frame->pixels[478 * 640] = 3;
    frame->pixels[478 * 640 + 638] = 4;
    blitFrame(*frame, PALETTE, placeFrame(window.width, window.height), window.rows());
    EXPECT_EQ(window.at(0, 0), PALETTE[1]);
    EXPECT_EQ(window.at(319, 0), PALETTE[2]);
    EXPECT_EQ(window.at(0, 239), PALETTE[3]);
    EXPECT_EQ(window.at(319, 239), PALETTE[4]);
    EXPECT_EQ(window.at(160, 120), PALETTE[5]);
    EXPECT_EQ(window.at(1, 1), PALETTE[0]);
    EXPECT_EQ(window.memory[320], 0xDEADBEEF);
}

// Shrunk to a size that is no fraction of the frame's, the frame still fills its place from
// edge to edge, with black bands beside it.
TEST(Blit, ShrunkFrameReachesItsEdgesWithBandsBeside) {
    WindowPixels window(600, 400);  // the frame at 533 x 400, from x = 33
    auto frame = std::make_unique<Frame>();
    frame->pixels.fill(9);
    blitFrame(*frame, PALETTE, placeFrame(window.width, window.height), window.rows());
    for (int y : {0, 200, 399}) {
        EXPECT_EQ(window.at(32, y), PALETTE[0]) << y;
        EXPECT_EQ(window.at(33, y), PALETTE[9]) << y;
        EXPECT_EQ(window.at(565, y), PALETTE[9]) << y;
        EXPECT_EQ(window.at(566, y), PALETTE[0]) << y;
    }
}

// Drawing only the changed rows over a window that shows the old frame gives the same
// window as drawing the new frame whole, and names the window rows it drew.
TEST(Blit, OnlyTheChangedRowsGiveTheSameWindowAsAWholeBlit) {
    WindowPixels partly(1300, 1000), whole(1300, 1000);
    auto frame = markedFrame();
    const Placement placement = placeFrame(1300, 1000);
    blitFrame(*frame, PALETTE, placement, partly.rows());
    for (int x = 0; x < 640; ++x) frame->pixels[300 * 640 + x] = static_cast<std::uint8_t>(x % 16);
    frame->pixels[302 * 640 + 5] = 7;

    EXPECT_EQ(blitFrameRows(*frame, PALETTE, placement, partly.rows(), ChangedRows{300, 302}),
              (WindowRows{20 + 600, 6}));
    blitFrame(*frame, PALETTE, placement, whole.rows());
    EXPECT_EQ(partly.memory, whole.memory);
    // No changed row: nothing drawn.
    frame->pixels[0] = 9;
    EXPECT_EQ(blitFrameRows(*frame, PALETTE, placement, partly.rows(), ChangedRows{}), (WindowRows{20, 0}));
    EXPECT_EQ(partly.memory, whole.memory);
}

TEST(Blit, AShrunkFrameIsAlwaysDrawnWhole) {
    WindowPixels partly(320, 240), whole(320, 240);
    auto frame = markedFrame();
    EXPECT_EQ(blitFrameRows(*frame, PALETTE, placeFrame(320, 240), partly.rows(), ChangedRows{10, 11}),
              (WindowRows{0, 240}));
    blitFrame(*frame, PALETTE, placeFrame(320, 240), whole.rows());
    EXPECT_EQ(partly.memory, whole.memory);
}

// --- keys ---

KeyPress character(std::uint8_t code) { return {code, false}; }
KeyPress extended(std::uint8_t code) { return {code, true}; }

SDL_Keysym keyDown(SDL_Scancode scancode, SDL_Keycode sym, std::uint16_t mod = KMOD_NONE) {
    return SDL_Keysym{scancode, sym, mod, 0};
}

std::vector<KeyPress> drain(KeyQueue& queue) {
    std::vector<KeyPress> keys;
    while (auto key = queue.pop()) keys.push_back(*key);
    return keys;
}

std::string describe(const std::vector<KeyPress>& keys) {
    std::string text;
    for (KeyPress k : keys) text += (k.extended ? "ext " : "") + std::to_string(k.code) + " ";
    return text.empty() ? "none" : text;
}

struct KeyCase {
    const char* what;
    SDL_Keysym keysym;
    std::string_view typed;  // the text input that directly followed the key-down
    std::vector<KeyPress> expected;
};

void expectKeys(const KeyCase& c, WindowCommand expectedCommand = WindowCommand::None) {
    KeyQueue queue;
    EXPECT_EQ(translateKeyDown(c.keysym, c.typed, queue), expectedCommand) << c.what;
    const std::vector<KeyPress> keys = drain(queue);
    EXPECT_EQ(describe(keys), describe(c.expected)) << c.what;
}

TEST(KeyTranslation, CharactersComeFromTheTypedTextInCodePage850) {
    const std::vector<KeyCase> cases = {
        {"letter", keyDown(SDL_SCANCODE_A, SDLK_a), "a", {character('a')}},
        {"shifted letter", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), "A", {character('A')}},
        {"umlaut key of a German layout", keyDown(SDL_SCANCODE_APOSTROPHE, 0xE4), "ä", {character(0x84)}},
        {"sharp s", keyDown(SDL_SCANCODE_MINUS, 0xDF), "ß", {character(0xE1)}},
        {"dead key completed", keyDown(SDL_SCANCODE_E, SDLK_e), "é", {character(0x82)}},
        {"character code page 850 lacks", keyDown(SDL_SCANCODE_5, SDLK_5, KMOD_LSHIFT), "€", {}},
        {"key that typed nothing (a dead key)", keyDown(SDL_SCANCODE_EQUALS, SDLK_EQUALS), "", {}},
        {"keypad digit with Num Lock", keyDown(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), "8", {character('8')}},
        {"AltGr character", keyDown(SDL_SCANCODE_Q, SDLK_q, KMOD_RALT), "@", {character('@')}},
        {"AltGr reported as mode switch", keyDown(SDL_SCANCODE_7, SDLK_7, KMOD_MODE), "{", {character('{')}},
        {"AltGr character code page 850 lacks", keyDown(SDL_SCANCODE_E, SDLK_e, KMOD_RALT), "€", {}},
    };
    for (const KeyCase& c : cases) expectKeys(c);
}

TEST(KeyTranslation, ControlKeysAndKeysWithoutACharacterComeFromTheKeyDown) {
    const std::vector<KeyCase> cases = {
        {"Enter, its text ignored", keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN), "\r", {character(13)}},
        {"keypad Enter", keyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), "", {character(13)}},
        {"Backspace", keyDown(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), "", {character(8)}},
        {"Tab", keyDown(SDL_SCANCODE_TAB, SDLK_TAB), "\t", {character(9)}},
        {"Shift+Tab", keyDown(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT), "", {extended(0x0F)}},
        {"Escape", keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), "", {character(27)}},
        {"F1", keyDown(SDL_SCANCODE_F1, SDLK_F1), "", {extended(0x3B)}},
        {"F10", keyDown(SDL_SCANCODE_F10, SDLK_F10), "", {extended(0x44)}},
        {"F12", keyDown(SDL_SCANCODE_F12, SDLK_F12), "", {extended(0x86)}},
        {"Delete", keyDown(SDL_SCANCODE_DELETE, SDLK_DELETE), "", {extended(0x53)}},
        {"Insert", keyDown(SDL_SCANCODE_INSERT, SDLK_INSERT), "", {extended(0x52)}},
        {"Home", keyDown(SDL_SCANCODE_HOME, SDLK_HOME), "", {extended(0x47)}},
        {"PgDn", keyDown(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), "", {extended(0x51)}},
        {"Left", keyDown(SDL_SCANCODE_LEFT, SDLK_LEFT), "", {extended(0x4B)}},
        {"Up with Shift", keyDown(SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT), "", {extended(0x48)}},
        {"keypad 8 without Num Lock is Up", keyDown(SDL_SCANCODE_KP_8, SDLK_KP_8), "", {extended(0x48)}},
        {"keypad 0 without Num Lock is Insert", keyDown(SDL_SCANCODE_KP_0, SDLK_KP_0), "", {extended(0x52)}},
        {"keypad point without Num Lock is Delete", keyDown(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), "",
         {extended(0x53)}},
        {"keypad 3 without Num Lock is PgDn", keyDown(SDL_SCANCODE_KP_3, SDLK_KP_3), "", {extended(0x51)}},
        {"keypad 5 without Num Lock is nothing", keyDown(SDL_SCANCODE_KP_5, SDLK_KP_5), "", {}},
    };
    for (const KeyCase& c : cases) expectKeys(c);
}

// Ctrl and Alt combinations are one key each, whatever text the key-down also typed.
TEST(KeyTranslation, CtrlAndAltCombinationsGiveOneKey) {
    const std::vector<KeyCase> cases = {
        {"Ctrl+A", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), "", {character(1)}},
        {"Ctrl+C with text", keyDown(SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL), "c", {character(3)}},
        {"Ctrl+Shift+Z", keyDown(SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL | KMOD_LSHIFT), "Z", {character(26)}},
        {"Ctrl+Y on a layout with Y and Z swapped", keyDown(SDL_SCANCODE_Z, SDLK_y, KMOD_LCTRL), "", {character(25)}},
        {"Ctrl+digit", keyDown(SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL), "1", {}},
        {"Alt+A", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LALT), "a", {extended(0x1E)}},
        {"Alt+Shift+A", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_LALT | KMOD_LSHIFT), "A", {extended(0x1E)}},
        {"Alt+M", keyDown(SDL_SCANCODE_M, SDLK_m, KMOD_LALT), "m", {extended(0x32)}},
        {"Alt+1", keyDown(SDL_SCANCODE_1, SDLK_1, KMOD_LALT), "1", {extended(0x78)}},
        {"Alt+0", keyDown(SDL_SCANCODE_0, SDLK_0, KMOD_LALT), "0", {extended(0x81)}},
        // The scan code names the key's place, as the PC's did: on AZERTY that is Q's.
        {"Alt+A on AZERTY", keyDown(SDL_SCANCODE_Q, SDLK_a, KMOD_LALT), "a", {extended(0x10)}},
        {"Alt with a key that has no scan code of its own", keyDown(SDL_SCANCODE_PERIOD, SDLK_PERIOD, KMOD_LALT),
         ".", {}},
        {"right Alt that typed the key's own letter is Alt", keyDown(SDL_SCANCODE_A, SDLK_a, KMOD_RALT), "a",
         {extended(0x1E)}},
        {"right Alt that typed nothing is Alt", keyDown(SDL_SCANCODE_X, SDLK_x, KMOD_RALT), "", {extended(0x2D)}},
        {"Alt+F1", keyDown(SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT), "", {extended(0x68)}},
    };
    for (const KeyCase& c : cases) expectKeys(c);
}

TEST(KeyTranslation, AltEnterTogglesFullscreenAndNeverReachesTheGame) {
    const std::uint16_t alts[] = {KMOD_LALT, KMOD_RALT, KMOD_LALT | KMOD_LSHIFT};
    for (std::uint16_t alt : alts) {
        expectKeys({"Alt+Enter", keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN, alt), "\r", {}},
                   WindowCommand::ToggleFullscreen);
        expectKeys({"Alt+keypad Enter", keyDown(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, alt), "", {}},
                   WindowCommand::ToggleFullscreen);
    }
}

TEST(KeyTranslation, TextOfItsOwnGivesOneKeyPerCharacterInOrder) {
    struct Case { std::string_view utf8; std::vector<KeyPress> expected; };
    const std::vector<Case> cases = {
        {"ab", {character('a'), character('b')}},
        {"Grüße", {character('G'), character('r'), character(0x81), character(0xE1), character('e')}},
        {"a€b", {character('a'), character('b')}},
        {"a\xFF" "b", {character('a'), character('b')}},   // a malformed byte is skipped
        {"\xC3", {}},                                         // cut short
        {"\x01\x7F", {}},                                     // control characters are not typed text
        // Longer forms than needed of "q" and "ä", a surrogate, a character beyond U+10FFFF
        {"\xC1\xB1" "\xE0\x81\xB1" "\xE0\x83\xA4" "\xED\xA0\x80" "\xF4\x90\x80\x80", {}},
        {"\xC3\xA4" "\xF0\x90\x80\x80" "b", {character(0x84), character('b')}},
    };
    for (const Case& c : cases) {
        KeyQueue queue;
        translateText(c.utf8, queue);
        EXPECT_EQ(describe(drain(queue)), describe(c.expected)) << c.utf8;
    }
}

}  // namespace

namespace {

// A message that quotes the environment cannot send the terminal an escape sequence.
TEST(Printable, ControlCharactersBecomeQuestionMarks) {
    EXPECT_EQ(printable("x11\x1b]0;owned\x07,\x7f" "dummy\n"), "x11?]0;owned?,?dummy?");
    EXPECT_EQ(printable("Gr\xc3\xbcn = 2"), "Gr\xc3\xbcn = 2");
}

}  // namespace

namespace {

// Clicks land on the frame pixel shown under them, at any whole scale and when shrunk;
// beside the shown frame they land nowhere.
TEST(WindowFrame, AWindowPositionShowsItsFramePixel) {
    struct Case {
        int windowWidth, windowHeight, x, y;
        std::optional<FramePoint> expected;
    };
    const Case cases[] = {
        {640, 480, 0, 0, FramePoint{0, 0}},
        {640, 480, 639, 479, FramePoint{639, 479}},
        {1280, 960, 101, 801, FramePoint{50, 400}},
        {1400, 960, 59, 10, std::nullopt},            // the black band left of a 2x frame
        {1400, 960, 60, 10, FramePoint{0, 5}},
        {1920, 1080, 1919, 1079, std::nullopt},       // right of the 2x frame, centred at 320
        {320, 240, 160, 120, FramePoint{320, 240}},   // shrunk to half
    };
    for (const Case& c : cases)
        EXPECT_EQ(framePointAt(placeFrame(c.windowWidth, c.windowHeight), c.x, c.y), c.expected)
            << c.windowWidth << " x " << c.windowHeight << " at " << c.x << ", " << c.y;
}

}  // namespace
