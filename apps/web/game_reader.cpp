// The game as the pages' screen reader text: a board view that watches the edition's own,
// and the board and the coins dropped in words of the player's language.
#include "apps/web/game_reader.h"

#include <array>
#include <charconv>
#include <string_view>

#include "flow/practice_texts.h"
#include "platform/devices.h"
#include "platform/host.h"
#include "rules/moves.h"

namespace {

// The words of the board, UTF-8; "%d" stands for a column's number.
struct BoardWords {
    std::string_view heading, column, empty, drops;
};
constexpr std::array<BoardWords, 2> BOARD_WORDS = {{
    {"Spielfeld, jede Spalte von unten nach oben:", "Spalte %d: ", "leer", " wirft eine Münze in Spalte %d."},
    {"The board, each column from the bottom up:", "Column %d: ", "empty", " drops a coin into column %d."},
}};

const BoardWords& boardWords() { return BOARD_WORDS[hostLanguage() == HostLanguage::English ? 1 : 0]; }

const GameState* game = nullptr;

// Forwards every call to the edition's view and notes whether the board is on the screen:
// from its drawing until the view closes it, or, in text mode, until the screen is cleared.
class WatchedView final : public BoardView {
public:
    BoardView* inner = nullptr;
    bool drawn = false;
    unsigned drawnAtClear = 0;

    // A board opened or drawn anew shows no hint until it is shown again.
    void openBoard() override {
        inner->openBoard();
        hinted = false;
    }
    void drawBoard(const GameState& state) override {
        inner->drawBoard(state);
        noteDrawn();
    }
    void drawBoardAnew(const GameState& state) override {
        inner->drawBoardAnew(state);
        hinted = false;
        noteDrawn();
    }
    void showStatus(const GameState& state, Language language, std::uint8_t player) override {
        inner->showStatus(state, language, player);
    }
    void showMoveError(MoveError error, Language language) override { inner->showMoveError(error, language); }
    void announceDraw(Language language) override { inner->announceDraw(language); }
    void showWatching(Language language) override { inner->showWatching(language); }
    void closeBoard() override {
        inner->closeBoard();
        drawn = false;
    }
    const ColumnAreas* columnAreas() const override { return inner->columnAreas(); }
    void showHint(const Hint& shownHint, Language language) override {
        inner->showHint(shownHint, language);
        hint = shownHint;
        hintLanguage = language;
        hintBoard = game->board;
        hinted = true;
    }
    void showHintWorking(Language language) override { inner->showHintWorking(language); }
    void hideHint() override { inner->hideHint(); }

    // The hint, where it stands on the screen with the board it was given for.
    Hint hint{};
    Language hintLanguage = Language::German;
    Board hintBoard{};
    bool hinted = false;
    bool hintShown() const { return hinted && hintBoard == game->board; }

    void noteDrawn() {
        drawn = true;
        drawnAtClear = textScreen().clears;
    }
    bool shown() const { return drawn && (graphicsIsOpen() || textScreen().clears == drawnAtClear); }
};

WatchedView watched;
// The board as the last description found it.
Board lastBoard{};

std::string_view nameOf(Cell player) { return game->playerName[player == 1 ? 0 : 1].view(); }

// The words with the number where "%d" stands.
void addNumbered(ScreenDescription& description, std::string_view words, int number) {
    const std::size_t at = words.find("%d");
    std::array<char, 12> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    description.addUtf8(words.substr(0, at));
    description.addUtf8({digits.data(), static_cast<std::size_t>(written.ptr - digits.data())});
    description.addUtf8(words.substr(at + 2));
}

// The hint as sentences, one a column, in place of the marks the screen shows.
void describeHint(ScreenDescription& description) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        description.begin(LinePart::Screen);
        description.addCp850(hintSentence(column, watched.hint[column - 1], watched.hintLanguage).view());
        description.end();
    }
}

void describeBoard(ScreenDescription& description) {
    const BoardWords& words = boardWords();
    description.begin(LinePart::Picture);
    description.addUtf8(words.heading);
    description.end();
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        description.begin(LinePart::Picture);
        addNumbered(description, words.column, column);
        if (game->board[cellIndex(column, 1)] == 0) description.addUtf8(words.empty);
        for (int row = 1; row <= BOARD_ROWS && game->board[cellIndex(column, row)] != 0; ++row) {
            if (row > 1) description.addUtf8(", ");
            description.addCp850(nameOf(game->board[cellIndex(column, row)]));
        }
        description.end();
    }
}

// The coins that came since the last description, when the board only gained coins; a new
// game's empty board says nothing.
void describeDroppedCoins(ScreenDescription& description) {
    bool gained = true;
    for (int cell = 0; cell < BOARD_CELLS; ++cell)
        gained = gained && (lastBoard[cell] == 0 || lastBoard[cell] == game->board[cell]);
    for (int column = 1; gained && column <= BOARD_COLUMNS; ++column) {
        for (int row = 1; row <= BOARD_ROWS; ++row) {
            const int cell = cellIndex(column, row);
            if (lastBoard[cell] != 0 || game->board[cell] == 0) continue;
            description.begin(LinePart::Event);
            description.addCp850(nameOf(game->board[cell]));
            addNumbered(description, boardWords().drops, column);
            description.end();
        }
    }
    lastBoard = game->board;
}

}  // namespace

Edition readGame(const GameState& state, Edition edition) {
    game = &state;
    watched.inner = edition.view;
    edition.view = &watched;
    return edition;
}

void describeGame(const Prompt* prompt, ScreenDescription& description) {
    describeDroppedCoins(description);
    if (!watched.shown()) {
        describeScreenAlone(prompt, description);
        return;
    }
    // The text board's grid is the board described below, not text.
    const ColumnAreas* areas = watched.columnAreas();
    if (graphicsIsOpen())
        describeGraphicsTexts(graphicsTexts(), description);
    else
        describeTextScreen(textScreen(), areas != nullptr ? std::span<const FrameArea>(*areas) : std::span<const FrameArea>(),
                           description);
    if (watched.hintShown()) describeHint(description);
    describeBoard(description);
    description.gameUnderWay = game->winner == 0 && !isBoardFull(game->board);
}
