// Practice mode's steps and the start from a move string: the hint the perfect player gives,
// taking coins back, and the review of a finished game.
#include "flow/practice.h"

#include <array>

#include "computer/advice.h"
#include "computer/bitboard.h"
#include "computer/review.h"
#include "flow/practice_texts.h"
#include "platform/keys.h"
#include "platform/offered_game.h"
#include "rules/moves.h"

namespace {

constexpr char HINT_KEY = '?';
constexpr char TAKE_BACK_KEY = static_cast<char>(BACKSPACE_KEY);

constexpr std::array<Choice, PRACTICE_CHOICES> practiceChoicesIn(Language language) {
    return {{{{&HINT_KEY, 1}, {}, inLanguage(HINT_BUTTON, language)},
             {{&TAKE_BACK_KEY, 1}, {}, inLanguage(TAKE_BACK_BUTTON, language)}}};
}
constexpr std::array<std::array<Choice, PRACTICE_CHOICES>, 2> PRACTICE_CHOICE_SETS = {
    practiceChoicesIn(Language::German), practiceChoicesIn(Language::English)};

// The hint last asked for and the board it was asked on: it stands while the board does, so
// that asking again on the same board costs nothing.
struct AskedHint {
    bool asked = false;
    Board board{};
    Hint hint{};
};
AskedHint askedHint;

bool hintStands(const GameState& state) { return askedHint.asked && askedHint.board == state.board; }

// A hint not asked for before may take the solver seconds: a line says so first, shown at
// once, where the hint's legend then stands.
void showHint(const GameState& state, Language language, const Edition& edition) {
    if (!hintStands(state)) {
        edition.view->showHintWorking(language);
        startPause();
        askedHint = {true, state.board, hintFor(bitBoardOf(state.board))};
    }
    edition.view->showHint(askedHint.hint, language);
}

// The top coin of a column that holds one comes off.
void liftCoin(Board& board, int column) {
    for (int row = BOARD_ROWS; row >= 1; --row) {
        Cell& cell = board[cellIndex(column, row)];
        if (cell == 0) continue;
        cell = 0;
        return;
    }
}

// The last coin, or against the computer its reply and the player's coin before it, so that
// the player is on the move again; with too few coins the board stays as it is. The round
// goes back with the coins, and the board is drawn anew either way: the shorter game's screen.
void takeBack(GameState& state, const Edition& edition, MoveString& columns) {
    const std::size_t coins = playsComputer(edition) ? 2 : 1;
    if (columns.length >= coins) {
        for (std::size_t coin = 0; coin < coins; ++coin) {
            liftCoin(state.board, columns.chars[--columns.length] - '0');
            --state.moveNumber;
        }
        askedHint.asked = false;
    }
    edition.view->drawBoardAnew(state);
}

void writeLine(std::string_view text) {
    writeText(text);
    endLine();
}

// The review's screen begins with its title and a blank line.
void startReviewScreen(Language language) {
    clearScreen();
    writeLine(inLanguage(REVIEW_TITLE, language));
    endLine();
}

}  // namespace

std::span<const Choice, PRACTICE_CHOICES> practiceChoices(Language language) {
    return PRACTICE_CHOICE_SETS[static_cast<std::size_t>(language)];
}

void placeStartingCoins(GameState& state, const Edition& edition, MoveString& columns) {
    askedHint.asked = false;
    if (edition.startingMoves == nullptr || edition.startingMoves->length == 0) return;
    for (const char digit : edition.startingMoves->view()) {
        ++state.moveNumber;
        dropCoinOfPlayerOnMove(state, digit - '0');
        recordMove(columns, digit - '0');
    }
    edition.startingMoves->length = 0;
    edition.view->drawBoardAnew(state);
}

void showHintAgain(const GameState& state, Language language, const Edition& edition) {
    if (edition.practice && hintStands(state)) edition.view->showHint(askedHint.hint, language);
}

bool practise(GameState& state, Language language, const Edition& edition, MoveString& columns, Key key) {
    if (key == static_cast<Key>(HINT_KEY)) {
        showHint(state, language, edition);
        return true;
    }
    if (key == BACKSPACE_KEY) {
        takeBack(state, edition, columns);
        return true;
    }
    if (hintStands(state) && !moveKeyError(state.board, key)) edition.view->hideHint();
    return false;
}

// The review may take the solver a while (seconds for the first coins of a game outside the
// book): a line says so first, shown at once, for as long as the work takes.
void showReview(const GameState& state, Language language, const Edition& edition, std::string_view columns) {
    edition.view->closeBoard();
    startReviewScreen(language);
    writeLine(inLanguage(REVIEW_THINKING, language));
    startPause();
    const GameReview review = reviewGame(columns);
    startReviewScreen(language);
    writeText(inLanguage(REVIEW_MOVES, language));
    writeLine(columns);
    for (std::size_t player = 0; player < review.size(); ++player)
        writeLine(reviewLine(review[player], state.playerName[player].view(), language).view());
    endLine();
    writeLine(inLanguage(REVIEW_GO_ON, language));
    // Without the coin that ended it, which no string to start from may hold.
    offerGame(columns.substr(0, columns.size() - 1));
    readKey();
    offerGame({});
}
