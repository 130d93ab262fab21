// Moves: resetting a game, judging move keys, dropping coins, full columns and board, turn order.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/game_state.h"

// Clears the board and the counters for a new game; names and colours stay.
void resetGame(GameState& state);

// Whether a key names a column: exactly the characters '1' to '7'.
bool isMoveKey(std::uint8_t key);

// Whether column 1-7 holds five coins.
bool isColumnFull(const Board& board, int column);

// Places a coin of player 1 or 2 on the lowest free cell of a column that is not full.
void dropCoin(Board& board, int column, Cell player);

// The draw test: whether every top cell is occupied.
bool isBoardFull(const Board& board);

// Chooses the player on the move from the parity of moveNumber, copies that player's
// name into nameOnMove and returns the player's number, 1 or 2.
std::uint8_t playerOnMove(GameState& state);

// The owner of the coin about to be dropped: the player on the move.
Cell ownerOfName(const GameState& state);

// Why a move key was rejected.
enum class MoveError : std::uint8_t { NotAColumn, ColumnFull };

// Why a move key cannot be played on the board, or nothing when it can.
std::optional<MoveError> moveKeyError(const Board& board, std::uint8_t key);

// Drops a coin of the player on the move into column 1-7, which is not full: the owner goes
// into currentPlayer.
void dropCoinOfPlayerOnMove(GameState& state, int column);
