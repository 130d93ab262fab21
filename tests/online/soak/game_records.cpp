// The soak's game lines and their comparison.
#include "tests/online/soak/game_records.h"

#include <cinttypes>
#include <cstdio>

#include "rules/game_hash.h"

namespace {

bool isEmpty(const Board& board) {
    for (const Cell cell : board)
        if (cell != 0) return false;
    return true;
}

// A name may hold any byte: written as hexadecimal digits, it keeps the line one line.
std::string hexOf(std::string_view text) {
    std::string hex;
    char digits[3];
    for (const char ch : text) {
        // Without the cast a byte from 0x80 up could be negative and print as ffffff.., of which
        // the buffer would keep only "ff".
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(ch));
        hex += digits;
    }
    return hex.empty() ? "-" : hex;
}

// 0 means the game still runs and 3 a draw. The winner is asked first, so a win with the very last
// coin does not count as a draw.
std::uint8_t resultOf(const GameState& state) {
    if (state.winner != 0) return state.winner;
    return state.moveNumber == BOARD_CELLS + 1 ? 3 : 0;
}

std::string lineOf(const GameTracker& tracker, const GameState& state) {
    char tail[96];
    std::snprintf(tail, sizeof tail, " colours %u %u result %u hash %016" PRIx64, state.playerColour[0],
                  state.playerColour[1], resultOf(state), hashOfGame(state));
    return "game " + std::to_string(tracker.games) + " names " + hexOf(state.playerName[0].view()) + " " +
           hexOf(state.playerName[1].view()) + " columns " + tracker.columns + tail;
}

}  // namespace

bool gameHasEnded(const GameState& state) { return resultOf(state) != 0; }

std::optional<std::string> trackGame(GameTracker& tracker, const GameState& state) {
    // A board that goes from filled to empty marks a new game. The count of games stays, so
    // numbering runs on across games.
    if (isEmpty(state.board) && !isEmpty(tracker.board)) {
        tracker.columns.clear();
        tracker.recorded = false;
    }
    // Between two waits of two people at most one coin falls.
    for (int cell = 0; cell < BOARD_CELLS; ++cell)
        if (tracker.board[cell] == 0 && state.board[cell] != 0)
            tracker.columns += static_cast<char>('1' + cell / BOARD_ROWS);
    tracker.board = state.board;
    // The flag holds until the board is cleared, so further calls on the ended position return
    // nothing.
    if (tracker.recorded || !gameHasEnded(state)) return std::nullopt;
    tracker.recorded = true;
    ++tracker.games;
    return lineOf(tracker, state);
}

// Lines are compared by position, and the first difference decides. With 2 and 1 lines the surplus
// of one passes; with 3 and 1, common is 1 and 3 > 2 fails.
const char* compareRecords(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    const std::size_t common = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < common; ++i)
        if (first[i] != second[i]) return "the two devices played different games";
    if (first.size() > common + 1 || second.size() > common + 1) return "one device recorded games the other did not";
    return nullptr;
}
