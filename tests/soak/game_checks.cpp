// The checks of a running game.
#include "tests/soak/game_checks.h"

#include <array>
#include <string_view>

#include "flow/front_door_texts.h"

namespace {

struct Direction {
    int columns, rows;
};
constexpr std::array<Direction, 4> DIRECTIONS = {{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

bool onBoard(int column, int row) {
    return column >= 1 && column <= BOARD_COLUMNS && row >= 1 && row <= BOARD_ROWS;
}

bool lineFrom(const Board& board, Cell player, int column, int row, Direction d) {
    for (int step = 0; step < 4; ++step) {
        const int c = column + step * d.columns, r = row + step * d.rows;
        if (!onBoard(c, r) || board[cellIndex(c, r)] != player) return false;
    }
    return true;
}

int coinsOn(const Board& board) {
    int coins = 0;
    for (Cell cell : board) coins += cell != 0;
    return coins;
}

const char* checkCells(const Board& board) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        bool emptyBelow = false;
        for (int row = 1; row <= BOARD_ROWS; ++row) {
            const Cell cell = board[cellIndex(column, row)];
            if (cell > 2) return "a cell holds neither 0, 1 nor 2";
            if (cell != 0 && emptyBelow) return "a column has a gap below a coin";
            emptyBelow = emptyBelow || cell == 0;
        }
    }
    return nullptr;
}

const char* checkCount(const GameState& state) {
    const int coins = coinsOn(state.board);
    if (state.moveNumber == 0 ? coins != 0 : coins != state.moveNumber - 1)
        return "the coins on the board are not moveNumber - 1";
    return nullptr;
}

// Player 2's line wins over player 1's (the second test overwrites the first). The coin that
// fills the board wins too when it completes a line, so no board with a line, full or not,
// is without its winner.
const char* checkWinner(const GameState& state) {
    const bool line1 = ownsLineOfFour(state.board, 1), line2 = ownsLineOfFour(state.board, 2);
    switch (state.winner) {
        case 0: return line1 || line2 ? "a line of four stands but no one won" : nullptr;
        case 1: return !line1 || line2 ? "player 1 won without being the only one with a line" : nullptr;
        case 2: return !line2 ? "player 2 won without a line" : nullptr;
        default: return "winner is neither 0, 1 nor 2";
    }
}

const char* checkRules(const GameState& state) {
    const char* broken = checkCells(state.board);
    if (broken == nullptr) broken = checkCount(state);
    if (broken == nullptr) broken = checkWinner(state);
    return broken;
}

// The player whose coin the move of that number drops.
Cell moverOf(int moveNumber) { return moveNumber % 2 == 1 ? 1 : 2; }

bool isEmpty(const Board& board) { return coinsOn(board) == 0; }
bool isFull(const Board& board) { return coinsOn(board) == BOARD_CELLS; }

// The cells that differ between two boards, the first two of them in `cells`.
int changedCells(const Board& before, const Board& after, std::array<int, 2>& cells) {
    int changed = 0;
    for (int i = 0; i < BOARD_CELLS; ++i)
        if (before[i] != after[i] && changed++ < 2) cells[changed - 1] = i;
    return changed;
}

int columnOf(int cell) { return cell / BOARD_ROWS + 1; }

// What the moves since the last wait broke, if anything, and how many of them the computer made.
struct Moves {
    const char* broken;
    int computerCoins;
};

// The human's coin comes first, in the column of the key pressed.
const char* checkHumansCoin(int cell, std::uint8_t lastKey, bool first) {
    if (!first) return "a coin of the player at the keys fell after the computer's without a wait";
    if (lastKey < '1' || lastKey > '7' || columnOf(cell) != lastKey - '0')
        return "a coin landed in a column other than the key's";
    return nullptr;
}

// The coins since the last wait, move by move: each a coin of its mover in a cell that was
// empty; the human's in the column of the key pressed, and before any of the computer's,
// since the computer replies without a wait, unless the human's coin ended the game. The
// computer's coin alone is its first move.
Moves checkMoves(const GameState& state, const GameWatch& previous, std::uint8_t lastKey) {
    const int moves = state.moveNumber - previous.moveNumber;
    std::array<int, 2> cells{};
    if (moves < 1 || moves > (previous.computerPlayer == 0 ? 1 : 2) ||
        changedCells(previous.board, state.board, cells) != moves)
        return {"the game changed other than by one move", 0};
    int computerCoins = 0;
    for (int i = 0; i < moves; ++i) {
        const Cell mover = moverOf(previous.moveNumber + i);
        const int cell = state.board[cells[0]] == mover ? cells[0] : cells[moves - 1];
        if (previous.board[cell] != 0) return {"the game changed other than by one move", 0};
        if (state.board[cell] != mover) return {"a coin of the player not on the move was dropped", 0};
        if (mover == previous.computerPlayer) {
            ++computerCoins;
        } else if (const char* broken = checkHumansCoin(cell, lastKey, i == 0)) {
            return {broken, 0};
        }
    }
    if (moves == 1 && computerCoins == 1 && previous.moveNumber != 1)
        return {"the computer moved without a move of the player at the keys before it", 0};
    if (previous.computerPlayer != 0 && computerCoins == 0 && state.winner == 0 && !isFull(state.board))
        return {"the computer did not reply before the next wait", 0};
    if (moves == 2 && columnOf(cells[0]) == columnOf(cells[1]) && state.board[cells[0]] == previous.computerPlayer)
        return {"the computer's coin fell below the coin it replied to", 0};
    return {nullptr, computerCoins};
}

// Since the last wait: nothing, a new game, the start of the move loop (move 1, no coin),
// or the moves since. A new game's first move can follow its set-up without a wait between
// them when the set-up's last key was the 0 of a key without a character, whose scan code
// then is the move key. The computer pauses before each of its coins and after its winning
// coin, and at no other time.
const char* checkChange(const GameState& state, GameWatch previous, std::uint8_t lastKey, std::size_t pauses) {
    int computerCoins = 0;
    const bool same = state.board == previous.board && state.moveNumber == previous.moveNumber;
    if (!same && !(isEmpty(state.board) && state.moveNumber <= 1)) {
        if (previous.moveNumber == 0 && isEmpty(previous.board)) previous.moveNumber = 1;
        const Moves moves = checkMoves(state, previous, lastKey);
        if (moves.broken != nullptr) return moves.broken;
        computerCoins = moves.computerCoins;
    }
    const bool computerWon = computerCoins > 0 && state.winner == previous.computerPlayer;
    if (pauses - previous.pauses != static_cast<std::size_t>(computerCoins + (computerWon ? 1 : 0)))
        return previous.computerPlayer == 0 ? "a game of two people paused"
                                            : "the computer's pauses do not match its coins";
    return nullptr;
}

// Once the names are in, the computer's side bears its name.
const char* checkComputersName(const GameState& state, const GameWatch& watch) {
    if (watch.computerPlayer == 0 || state.moveNumber == 0) return nullptr;
    return state.playerName[watch.computerPlayer - 1].view() == COMPUTER_PLAYER_NAME
               ? nullptr
               : "the computer does not play under its name";
}

}  // namespace

// A player with fewer than four coins owns no line; most waits (menus, names, the first
// moves) are decided by that alone.
bool ownsLineOfFour(const Board& board, Cell player) {
    int coins = 0;
    for (Cell cell : board) coins += cell == player;
    if (coins < 4) return false;
    for (int column = 1; column <= BOARD_COLUMNS; ++column)
        for (int row = 1; row <= BOARD_ROWS; ++row)
            for (Direction d : DIRECTIONS)
                if (board[cellIndex(column, row)] == player && lineFrom(board, player, column, row, d)) return true;
    return false;
}

const char* checkGame(const GameState& state, GameWatch& watch, std::uint8_t lastKey, std::size_t pauses) {
    const char* broken = checkRules(state);
    if (broken == nullptr) broken = checkChange(state, watch, lastKey, pauses);
    if (broken == nullptr) broken = checkComputersName(state, watch);
    watch.board = state.board;
    watch.moveNumber = state.moveNumber;
    watch.pauses = pauses;
    return broken;
}

const char* checkPause(const GameState& state, const GameWatch& watch, int milliseconds) {
    if (const char* broken = checkRules(state)) return broken;
    const std::uint8_t computer = watch.computerPlayer;
    if (computer == 0) return "a game of two people paused";
    if (state.winner != 0) {
        if (state.winner != computer) return "the game paused after a win that is not the computer's";
        return milliseconds == WINNING_COIN_MILLISECONDS ? nullptr
                                                         : "the computer's winning coin stands for another time";
    }
    if (state.moveNumber == 0 || moverOf(state.moveNumber) != computer || isFull(state.board))
        return "the game paused with the computer not on the move";
    if (state.nameOnMove.view() != COMPUTER_PLAYER_NAME) return "the computer's turn does not name it";
    return milliseconds == COMPUTER_TURN_MILLISECONDS ? nullptr : "the computer's turn lasts another time";
}

bool showsFarewell(const TextScreen& screen, int row) {
    for (const std::string_view text : FAREWELL) {
        bool same = true;
        for (std::size_t i = 0; i < text.size() && same; ++i)
            same = cellAt(screen, static_cast<int>(i) + 1, row).character == static_cast<std::uint8_t>(text[i]);
        if (same) return true;
    }
    return false;
}
