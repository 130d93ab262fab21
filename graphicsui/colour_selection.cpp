// The colour selection: the table, one key per player, and a message and a wait for every
// key that is no colour or a colour already taken.
#include "graphicsui/colour_selection.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "graphicsui/colour_texts.h"
#include "platform/text_console.h"

namespace {

constexpr int FIRST_CHOICE = 1;
constexpr int LAST_CHOICE = 9;

void writeLine(std::string_view text) {
    writeText(text);
    endLine();
}

// Leaves the text colour at light gray, the colour of the last piece.
void writeColourTable(Language language) {
    for (const TablePiece& piece : COLOUR_TABLES[static_cast<std::size_t>(language)]) {
        setTextColour(piece.colour);
        writeText(piece.text);
        if (piece.endsLine) endLine();
    }
}

// The heading and an empty line in the colour in force, then the table.
void writeColourScreen(Language language) {
    clearScreen();
    writeLine(inLanguage(COLOUR_HEADING, language));
    endLine();
    writeColourTable(language);
}

// The colours to click on, each where the table shows it on the screen: the table's last
// line stands `linesBelow` lines above the cursor's row, and what scrolled off the top is
// not there to click. A taken colour is not offered.
struct ColourChoices {
    std::array<Choice, LAST_CHOICE> choices{};
    std::size_t count = 0;
    std::span<const Choice> view() const { return {choices.data(), count}; }
};

constexpr std::string_view COLOUR_KEYS = "123456789";

FrameArea entryArea(Colour colour, int lastRow) {
    const bool left = colour <= TABLE_LINES;
    const int line = left ? colour - 1 : colour - 1 - TABLE_LINES;
    const int row = lastRow - (TABLE_LINES - 1 - line);
    return left ? textCellsArea(LEFT_ENTRY_COLUMN, row, LEFT_ENTRY_WIDTH)
                : textCellsArea(RIGHT_ENTRY_COLUMN, row, RIGHT_ENTRY_WIDTH);
}

std::string_view withoutTrailingBlanks(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

ColourChoices colourChoices(Language language, int linesBelow, Colour taken) {
    ColourChoices offered;
    const int lastRow = cursorRow() - 1 - linesBelow;
    for (const TablePiece& piece : COLOUR_TABLES[static_cast<std::size_t>(language)]) {
        if (piece.names == 0 || piece.names == taken) continue;
        offered.choices[offered.count++] = {COLOUR_KEYS.substr(piece.names - 1, 1), entryArea(piece.names, lastRow),
                                            withoutTrailingBlanks(piece.text), piece.colour};
    }
    return offered;
}

// One key, as the digit it is: a colour 1-9, or nothing for any other key.
std::optional<Colour> readColourKey(const ColourChoices& offered) {
    const char key = static_cast<char>(readChoice(offered.view()));
    const int value = textToNumber(std::string_view(&key, 1)).value;
    if (value < FIRST_CHOICE || value > LAST_CHOICE) return std::nullopt;
    return static_cast<Colour>(value);
}

// As on the PC: the key that acknowledges a message is discarded, never taken as a choice.
void rejectKey(const ByLanguage& message, Language language) {
    writeLine(inLanguage(message, language));
    readKey();
}

// As on the PC: a wrong key for player 1 starts the whole screen anew, one for player 2 only
// asks again below.
Colour askFirstColour(Language language) {
    setKeyOwner(KeyOwner::Player1);
    for (;;) {
        writeColourScreen(language);
        writeLine(inLanguage(COLOUR_PROMPTS[0], language));
        if (const std::optional<Colour> colour = readColourKey(colourChoices(language, 1, 0))) return *colour;
        rejectKey(NO_COLOUR_MESSAGE, language);
    }
}

// A wrong key or a taken colour asks player 2 again, below what is on the screen, which
// scrolls once it is full: player 1's prompt and then two lines a try stand below the table.
Colour askSecondColour(Language language, Colour taken) {
    setKeyOwner(KeyOwner::Player2);
    for (int linesBelow = 2;; linesBelow += 2) {
        writeLine(inLanguage(COLOUR_PROMPTS[1], language));
        const std::optional<Colour> colour = readColourKey(colourChoices(language, linesBelow, taken));
        if (!colour)
            rejectKey(NO_COLOUR_MESSAGE, language);
        else if (*colour == taken)
            rejectKey(TAKEN_COLOUR_MESSAGE, language);
        else
            return *colour;
    }
}

}  // namespace

void chooseColours(GameState& state, Language language) {
    state.playerColour[0] = askFirstColour(language);
    state.playerColour[1] = askSecondColour(language, state.playerColour[0]);
}

// The key is not shown when a player presses it, so nothing is shown for the computer's.
void chooseColoursAgainstComputer(GameState& state, Language language) {
    state.playerColour[0] = askFirstColour(language);
    writeLine(inLanguage(COLOUR_PROMPTS[1], language));
    state.playerColour[1] = state.playerColour[0] == FIRST_CHOICE ? FIRST_CHOICE + 1 : FIRST_CHOICE;
}

void chooseColoursComputerFirst(GameState& state, Language language) {
    writeColourScreen(language);
    writeLine(inLanguage(COLOUR_PROMPTS[0], language));
    state.playerColour[0] = FIRST_CHOICE;
    state.playerColour[1] = askSecondColour(language, state.playerColour[0]);
}
