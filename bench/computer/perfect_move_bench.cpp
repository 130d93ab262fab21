// How long the perfect level takes for a move, over at least 10,000 positions that it can
// face: games against a beginner (the easy level: takes a win and blocks one, otherwise plays
// at random) and against a player who plays at random throughout, with the perfect level on
// either side, each game from an empty table, as a freshly started program has. Then the same
// positions in the browser pages' wasm, run by node. Rows: the slowest move natively and in
// wasm, the median and the 99th percentile, and wasm's time over native; the slowest by number
// of coins in the details.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/computer/node_replay.h"
#include "bench/computer/perfect_moves.h"
#include "bench/report.h"
#include "computer/levels.h"
#include "computer/random.h"
#include "computer/transposition_table.h"

namespace {

constexpr std::size_t POSITIONS = 10000;

enum class Opponent { Beginner, AtRandom };

int randomColumn(const BitBoard& position, std::mt19937& dice) {
    int column = 0;
    do column = static_cast<int>(dice() % BOARD_COLUMNS);
    while (!canPlay(position, column));
    return column;
}

// One game; each of the perfect level's positions with its time.
void playGame(int perfectSide, Opponent opponent, std::mt19937& dice, std::vector<FacedPosition>& faced,
              std::vector<double>& times) {
    clearTranspositionTable();
    BitBoard position;
    bool first = true;
    while (position.coins < BOARD_CELLS) {
        int column = 0;
        if (position.coins % 2 == perfectSide - 1) {
            faced.push_back({position, first});
            first = false;
            times.push_back(millisecondsOfMove(position));
            column = perfectColumn(position);
        } else {
            column = opponent == Opponent::Beginner ? easyColumn(position) : randomColumn(position, dice);
        }
        const BitSet cell = cellOfColumn(position, column);
        const bool wins = (cell & ownWinningCells(position)) != 0;
        playCell(position, cell);
        if (wins) return;
    }
}

// The wasm replay's times of the same positions, from node; none when it did not run.
std::optional<std::vector<double>> timesInWasm(const std::vector<FacedPosition>& faced) {
    return replayedInWasm(DROBBLETOP_WASM_REPLAY, faced.size(), [&](std::FILE* file) {
        for (const FacedPosition& position : faced) writeFacedPosition(file, position);
    });
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const std::size_t rank = static_cast<std::size_t>(share * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void reportSlowestByCoins(const char* where, const std::vector<FacedPosition>& faced, const std::vector<double>& times) {
    std::array<double, BOARD_CELLS> slowest{};
    std::array<int, BOARD_CELLS> count{};
    for (std::size_t i = 0; i < faced.size(); ++i) {
        const int coins = faced[i].position.coins;
        slowest[coins] = std::max(slowest[coins], times[i]);
        ++count[coins];
    }
    std::printf("perfect level, %s: the slowest move by coins on the board (positions)\n", where);
    for (int coins = 0; coins < BOARD_CELLS; ++coins)
        if (count[coins] > 0) std::printf("  %2d coins: %9.3f ms (%d)\n", coins, slowest[coins], count[coins]);
}

}  // namespace

int main() {
    std::mt19937 dice(20261225);
    seedComputer(1);
    std::vector<FacedPosition> faced;
    std::vector<double> times;
    for (int game = 0; faced.size() < POSITIONS; ++game)
        playGame(1 + game % 2, game % 4 < 2 ? Opponent::Beginner : Opponent::AtRandom, dice, faced, times);
    const int positions = static_cast<int>(faced.size());
    reportSlowestByCoins("native", faced, times);
    reportSpread("perfect: one move, native", "program", times, "ms");
    const double slowest = *std::max_element(times.begin(), times.end());
    reportRow("computer: perfect's slowest move, native", "ms", {slowest, std::nullopt, positions}, atMost(50));
    reportRow("computer: perfect's move, native, 99th percentile", "ms", {percentile(times, 0.99), std::nullopt, positions},
              noTarget());
    reportRow("computer: perfect's median move, native", "ms", {median(times), std::nullopt, positions}, noTarget());
    reportRow("computer: its transposition table", "MiB",
              {static_cast<double>(transpositionTableBytes()) / (1024 * 1024), std::nullopt, 1}, atMost(16));

    const std::optional<std::vector<double>> wasm = timesInWasm(faced);
    if (!wasm) {
        std::fprintf(stderr, "bench_perfect_move: the wasm replay %s did not run under node\n", DROBBLETOP_WASM_REPLAY);
        return 1;
    }
    reportSlowestByCoins("wasm under node", faced, *wasm);
    reportSpread("perfect: one move, wasm under node", "program", *wasm, "ms");
    const double slowestInWasm = *std::max_element(wasm->begin(), wasm->end());
    reportRow("computer: perfect's slowest move, wasm (ref: native)", "ms", {slowestInWasm, slowest, positions},
              atMost(150));
    reportRow("computer: perfect's move, wasm, 99th percentile", "ms", {percentile(*wasm, 0.99), std::nullopt, positions},
              noTarget());
    double native = 0, inWasm = 0;
    for (std::size_t i = 0; i < times.size(); ++i) native += times[i], inWasm += (*wasm)[i];
    reportRow("computer: perfect's moves, wasm over native, all positions", "x", {inWasm / native, std::nullopt, positions},
              noTarget());
    return 0;
}
