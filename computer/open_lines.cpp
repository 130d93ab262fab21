#include "computer/open_lines.h"

#include <array>
#include <bit>

namespace {

// The 50 lines of four as bit sets, from each cell in each direction that stays on the board.
struct LineSets {
    std::array<BitSet, 64> lines{};
    int count = 0;
};

constexpr LineSets allLines() {
    LineSets sets;
    constexpr std::array<std::array<int, 2>, 4> DIRECTIONS = {{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        for (int row = 0; row < BOARD_ROWS; ++row)
            for (const auto& [dc, dr] : DIRECTIONS) {
                const int lastColumn = column + 3 * dc, lastRow = row + 3 * dr;
                if (lastColumn >= BOARD_COLUMNS || lastRow < 0 || lastRow >= BOARD_ROWS) continue;
                BitSet line = 0;
                for (int step = 0; step < 4; ++step)
                    line |= BitSet{1} << ((column + step * dc) * COLUMN_BITS + row + step * dr);
                sets.lines[sets.count++] = line;
            }
    return sets;
}
constexpr LineSets LINES = allLines();
static_assert(LINES.count == 50);

// A line still open to one side is worth more the more of its cells that side holds.
constexpr std::array<int, 4> OPEN_LINE_WORTH = {0, 1, 4, 16};

}  // namespace

int estimate(const BitBoard& position) {
    const BitSet own = position.own;
    const BitSet other = position.own ^ position.taken;
    int score = 0;
    for (int i = 0; i < LINES.count; ++i) {
        const BitSet line = LINES.lines[i];
        if ((line & other) == 0) score += OPEN_LINE_WORTH[std::popcount(line & own)];
        if ((line & own) == 0) score -= OPEN_LINE_WORTH[std::popcount(line & other)];
    }
    return score;
}
