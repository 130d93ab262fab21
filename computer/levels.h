// The computer's levels of play, in one table, weakest first: each level's name, how it picks
// its column, and a line on how it plays. The command line, its usage text, the pages and the
// tests all go through the table, so that a level is added by adding its row and its function.
#pragma once

#include <array>
#include <string_view>

#include "computer/bitboard.h"
#include "rules/game_state.h"

// Each takes a position that holds no line and is not full, and returns a column 0-6 that
// is not full, for the player on the move.
// Easy: a win at once, else the block of the opponent's win at once, else any column.
int easyColumn(const BitBoard& position);
// Good: the best column by a search of GOOD_PLIES moves ahead with an estimate of the
// lines still open to each side; among equally good columns, any one.
int goodColumn(const BitBoard& position);
// The columns (bit c: column c) that good's search rates best, for a position where more
// than one column does not lose at once.
unsigned goodColumns(const BitBoard& position);
// Perfect: a column that keeps the position's value under perfect play: one of the opening
// book's in its repertoire, else the one the solver finds.
int perfectColumn(const BitBoard& position);

inline constexpr int GOOD_PLIES = 6;

// A level's column on the game's own board, 1-7, as the game flow asks for it.
template <int (*chooseColumn)(const BitBoard&)>
int columnOnBoard(const Board& board) {
    return chooseColumn(bitBoardOf(board)) + 1;
}

struct ComputerLevel {
    std::string_view name;             // as the command line and the pages' address give it
    int (*column)(const Board& board);  // its move, a column 1-7 that is not full
    bool isDefault;                    // the level of "--computer" and "?computer" alone
    // How it plays, one line in each language (UTF-8), for the usage text and the pages.
    std::string_view english;
    std::string_view german;
};

inline constexpr std::array<ComputerLevel, 3> COMPUTER_LEVELS = {{
    {"easy", columnOnBoard<easyColumn>, false, "takes a win and blocks one, otherwise plays at random",
     "nimmt einen Gewinn und verhindert einen, sonst zieht er zufällig"},
    {"good", columnOnBoard<goodColumn>, true, "looks six moves ahead", "denkt sechs Züge voraus"},
    {"perfect", columnOnBoard<perfectColumn>, false, "never misses the best move", "macht nie einen Fehler"},
}};

// The first level marked as the default, of which there is one. (Plain loops: the pages'
// standard library has no ranges.)
constexpr const ComputerLevel& defaultComputerLevel() {
    for (const ComputerLevel& level : COMPUTER_LEVELS)
        if (level.isDefault) return level;
    return COMPUTER_LEVELS.front();
}
constexpr int defaultLevels() {
    int count = 0;
    for (const ComputerLevel& level : COMPUTER_LEVELS) count += level.isDefault ? 1 : 0;
    return count;
}
static_assert(defaultLevels() == 1, "one level is the default");

// The level of that name, or null for any other name.
const ComputerLevel* computerLevelNamed(std::string_view name);
