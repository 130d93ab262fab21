// How long the perfect level takes for one move: every move of 10,000 random positions that
// a game can reach (random play to a random number of coins, from 0 to 34, with no line on
// the board), the empty board's first move among them. The row is the slowest move, the
// median and the spread by number of coins are details.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/report.h"
#include "computer/levels.h"
#include "computer/random.h"
#include "computer/transposition_table.h"
#include "tests/computer/reference_play.h"

namespace {

constexpr int POSITIONS = 10000;

double millisecondsOfMove(const BitBoard& position) {
    const auto start = std::chrono::steady_clock::now();
    volatile int column = perfectColumn(position);
    (void)column;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int positions = argc > 1 ? std::atoi(argv[1]) : POSITIONS;
    std::mt19937 dice(20261225);
    seedComputer(1);
    std::vector<double> times;
    std::array<double, BOARD_CELLS> slowestByCoins{};
    times.push_back(millisecondsOfMove(BitBoard{}));
    slowestByCoins[0] = times.back();
    const double emptyBoard = times.back();
    for (int i = 1; i < positions; ++i) {
        const BitBoard position = bitBoardOf(randomReachablePosition(dice, BOARD_CELLS - static_cast<int>(dice() % BOARD_CELLS)));
        times.push_back(millisecondsOfMove(position));
        slowestByCoins[position.coins] = std::max(slowestByCoins[position.coins], times.back());
    }
    std::printf("perfect level, %d positions; the empty board's first move %.3f ms\n", positions, emptyBoard);
    std::printf("slowest move by coins on the board:\n");
    for (int coins = 0; coins < BOARD_CELLS; ++coins) std::printf("  %2d coins: %10.3f ms\n", coins, slowestByCoins[coins]);
    reportSpread("perfect: one move", "program", times, "ms");
    const double slowest = *std::max_element(times.begin(), times.end());
    reportRow("computer: perfect's slowest move of 10,000 positions", "ms", {slowest, std::nullopt, positions},
              atMost(50));
    reportRow("computer: perfect's median move", "ms", {median(times), std::nullopt, positions}, noTarget());
    reportRow("computer: its transposition table", "MiB",
              {static_cast<double>(transpositionTableBytes()) / (1024 * 1024), std::nullopt, 1}, atMost(16));
    return 0;
}
