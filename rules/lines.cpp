// Lines of four: the table of the 50 lines, built once from the four families, and the line test.
#include "rules/lines.h"

#include <initializer_list>

namespace {

// The line that starts at (column, row) and takes three more steps of the given size;
// its cells are listed in the order they are compared.
constexpr LineOfFour lineFrom(int column, int row, int columnStep, int rowStep) {
    LineOfFour line{};
    for (int i = 0; i < 4; ++i) {
        const int c = column + i * columnStep;
        const int r = row + i * rowStep;
        line[i] = static_cast<std::uint8_t>(cellIndex(c, r));
    }
    return line;
}

// The families in table order, each from its first cells in the order they are tried.
constexpr std::array<LineOfFour, LINE_COUNT> buildLinesOfFour() {
    std::array<LineOfFour, LINE_COUNT> lines{};
    std::size_t next = 0;
    for (int row : {4, 5})  // falling diagonals, from the upper-left end
        for (int column : {1, 2, 3, 4}) lines[next++] = lineFrom(column, row, +1, -1);
    for (int row : {1, 2})  // rising diagonals, from the lower-left end
        for (int column : {4, 3, 2, 1}) lines[next++] = lineFrom(column, row, +1, +1);
    for (int row : {5, 4, 3, 2, 1})  // horizontals, from the left
        for (int column : {1, 2, 3, 4}) lines[next++] = lineFrom(column, row, +1, 0);
    for (int column : {1, 2, 3, 4, 5, 6, 7})  // verticals, from the top
        for (int row : {5, 4}) lines[next++] = lineFrom(column, row, 0, -1);
    return lines;
}

// Compares the cells in their listed order and stops at the first that differs.
bool ownsLine(const Board& board, const LineOfFour& line, Cell player) {
    for (std::uint8_t cell : line)
        if (board[cell] != player) return false;
    return true;
}

}  // namespace

constexpr std::array<LineOfFour, LINE_COUNT> LINES_OF_FOUR = buildLinesOfFour();

void findLine(GameState& state) {
    for (const LineOfFour& line : LINES_OF_FOUR) {
        if (ownsLine(state.board, line, state.currentPlayer)) {
            state.winner = state.currentPlayer;
            return;
        }
    }
}
