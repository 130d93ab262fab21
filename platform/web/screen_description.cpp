// The screen as lines of text: the text screen's rows, or the graphics screen's texts.
#include "platform/web/screen_description.h"

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/frame.h"
#include "platform/utf8.h"

namespace {

// Lines, boxes, blocks and shapes draw rather than say something.
bool isDrawing(char32_t ch) { return ch >= U'\u2500' && ch <= U'\u25FF'; }

bool leftOutCell(std::span<const FrameArea> leftOut, int column, int row) {
    const int x = (column - 1) * CELL_WIDTH, y = TEXT_TOP + (row - 1) * CELL_HEIGHT;
    for (const FrameArea& area : leftOut)
        if (area.contains(x, y)) return true;
    return false;
}

// One row's characters: blanks only between words, none at either end.
struct Words {
    ScreenDescription& description;
    bool begun = false;
    bool blankPending = false;

    void add(char32_t ch) {
        if (ch == U' ' || ch == U'\u00A0' || isDrawing(ch)) {
            blankPending = begun;
            return;
        }
        if (!begun) description.begin(LinePart::Screen);
        if (blankPending) description.addUtf8(" ");
        description.addUtf8(encodeUtf8(ch).view());
        begun = true;
        blankPending = false;
    }
    void end() {
        if (begun) description.end();
    }
};

}  // namespace

void ScreenDescription::begin(LinePart part) { addUtf8(std::string_view(reinterpret_cast<const char*>(&part), 1)); }

void ScreenDescription::addUtf8(std::string_view utf8) {
    // Room is kept for the line's end; a character that does not fit whole is left out.
    std::size_t fits = std::min(utf8.size(), text.size() - 1 - length);
    while (fits > 0 && fits < utf8.size() && (static_cast<unsigned char>(utf8[fits]) & 0xC0) == 0x80) --fits;
    utf8.copy(text.data() + length, fits);
    length += fits;
}

void ScreenDescription::addCp850(std::string_view bytes) {
    for (const char byte : bytes) addUtf8(encodeUtf8(cp850::glyph(static_cast<std::uint8_t>(byte))).view());
}

void ScreenDescription::end() {
    if (length < text.size()) text[length++] = '\n';
}

// The underscores round a letter mark the key to press ("_s_tart game"); they are not said.
bool marksKey(const std::array<char32_t, SCREEN_COLUMNS>& row, std::size_t at) {
    return at + 2 < row.size() && row[at] == U'_' && row[at + 2] == U'_' && row[at + 1] != U' ' && row[at + 1] != U'_';
}

void describeTextScreen(const TextScreen& screen, std::span<const FrameArea> leftOut, ScreenDescription& description) {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        std::array<char32_t, SCREEN_COLUMNS> glyphs{};
        for (int column = 1; column <= SCREEN_COLUMNS; ++column)
            glyphs[column - 1] = leftOutCell(leftOut, column, row) ? U' ' : cp850::glyph(cellAt(screen, column, row).character);
        Words words{description};
        for (std::size_t at = 0; at < glyphs.size(); ++at) {
            if (marksKey(glyphs, at)) {
                words.add(glyphs[at + 1]);
                at += 2;
            } else {
                words.add(glyphs[at]);
            }
        }
        words.end();
    }
}

void describeGraphicsTexts(const GraphicsTexts& texts, ScreenDescription& description) {
    const std::span<const GraphicsText> all = texts.view();
    for (std::size_t first = 0; first < all.size();) {
        Words words{description};
        std::size_t next = first;
        for (; next < all.size() && all[next].y == all[first].y; ++next) {
            for (const char byte : all[next].view()) words.add(cp850::glyph(static_cast<std::uint8_t>(byte)));
            words.add(U' ');
        }
        words.end();
        first = next;
    }
}

void describeScreenAlone(const Prompt*, ScreenDescription& description) {
    if (graphicsIsOpen())
        describeGraphicsTexts(graphicsTexts(), description);
    else
        describeTextScreen(textScreen(), {}, description);
}
