// The colour selection: the table, one key per player, and a message and a wait for every
// key that is no colour or a colour already taken.
#include "graphicsui/colour_selection.h"

#include <optional>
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

// One key, as the digit it is: a colour 1-9, or nothing for any other key.
std::optional<Colour> readColourKey() {
    const char key = static_cast<char>(readKey());
    const int value = textToNumber(std::string_view(&key, 1)).value;
    if (value < FIRST_CHOICE || value > LAST_CHOICE) return std::nullopt;
    return static_cast<Colour>(value);
}

// The key that acknowledges a message is discarded, never taken as a choice.
void rejectKey(const ByLanguage& message, Language language) {
    writeLine(inLanguage(message, language));
    readKey();
}

// A wrong key starts the whole screen anew.
Colour askFirstColour(Language language) {
    for (;;) {
        writeColourScreen(language);
        writeLine(inLanguage(COLOUR_PROMPTS[0], language));
        if (const std::optional<Colour> colour = readColourKey()) return *colour;
        rejectKey(NO_COLOUR_MESSAGE, language);
    }
}

// A wrong key or a taken colour asks player 2 again, below what is on the screen.
Colour askSecondColour(Language language, Colour taken) {
    for (;;) {
        writeLine(inLanguage(COLOUR_PROMPTS[1], language));
        const std::optional<Colour> colour = readColourKey();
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
