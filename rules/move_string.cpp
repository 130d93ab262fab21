// Move strings read with the game's own rules: the turn order, the falling coin and the
// test for a line of four, so that a position read from a string is the one the same
// coins give in a game.
#include "rules/move_string.h"

#include "rules/lines.h"
#include "rules/moves.h"

namespace {

// Whether the coin just dropped gave its owner a line of four.
bool completesLine(GameState& state) {
    state.winner = 0;
    findLine(state);
    return state.winner != 0;
}

MovesPosition refusal(MovesProblem problem, int at) {
    MovesPosition refused;
    refused.problem = problem;
    refused.at = at;
    return refused;
}

}  // namespace

MovesPosition positionOfMoves(std::string_view moves) {
    if (moves.empty()) return refusal(MovesProblem::Empty, 0);
    GameState state{};
    for (int at = 0; at < static_cast<int>(moves.size()); ++at) {
        const auto key = static_cast<std::uint8_t>(moves[static_cast<std::size_t>(at)]);
        if (!isMoveKey(key)) return refusal(MovesProblem::NotAColumn, at);
        if (at >= MOST_STARTING_COINS) return refusal(MovesProblem::TooManyCoins, at);
        if (isColumnFull(state.board, key - '0')) return refusal(MovesProblem::ColumnFull, at);
        state.moveNumber = static_cast<std::uint8_t>(at + 1);
        dropCoinOfPlayerOnMove(state, key - '0');
        if (completesLine(state)) return refusal(MovesProblem::AlreadyWon, at);
    }
    MovesPosition position;
    position.board = state.board;
    position.moveNumber = static_cast<std::uint8_t>(moves.size() + 1);
    state.moveNumber = position.moveNumber;
    position.playerOnMove = ownerOfName(state);
    return position;
}

void recordMove(MoveString& moves, int column) {
    if (moves.length == MoveString::CAPACITY) return;
    moves.chars[moves.length++] = static_cast<char>('0' + column);
}
