// How long the practice mode's knowledge takes: a hint (every column's verdict) for the
// player who practises against the perfect level, in at least 10,000 positions of games
// against it as a beginner (the easy level) and as a player at random, with the perfect level
// on either side, each game from an empty table; and the review of 1,000 whole games of the
// same kinds, each from an empty table. Then the same work in the browser pages' wasm, run by
// node. (The hint for the perfect level's own side leaves its repertoire after each column
// but the book's, and takes the solver seconds in the first moves: see doc/practice.md.)
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/computer/node_replay.h"
#include "bench/computer/practice_work.h"
#include "bench/report.h"
#include "computer/levels.h"
#include "computer/random.h"

namespace {

constexpr std::size_t HINTS = 10000;
constexpr std::size_t REVIEWS = 1000;

enum class Opponent { Beginner, AtRandom };

struct Game {
    std::vector<BitBoard> positions;  // every position before a coin of the perfect level's opponent
    std::string moves;
};

Game playedGame(int perfectSide, Opponent opponent, std::mt19937& dice) {
    Game game;
    BitBoard position;
    while (position.coins < BOARD_CELLS) {
        const bool perfectMoves = position.coins % 2 == perfectSide - 1;
        if (!perfectMoves) game.positions.push_back(position);
        int column = 0;
        if (perfectMoves)
            column = perfectColumn(position);
        else if (opponent == Opponent::Beginner)
            column = easyColumn(position);
        else
            do column = static_cast<int>(dice() % BOARD_COLUMNS);
            while (!canPlay(position, column));
        game.moves += static_cast<char>('1' + column);
        const BitSet cell = cellOfColumn(position, column);
        const bool wins = (cell & ownWinningCells(position)) != 0;
        playCell(position, cell);
        if (wins) break;
    }
    return game;
}

// The work: the hints of every position of the games, then the reviews of the games.
struct Batches {
    std::vector<PracticeWork> hints, reviews;
};

Batches practiceWork() {
    std::mt19937 dice(20270103);
    Batches work;
    for (int number = 0; work.hints.size() < HINTS || work.reviews.size() < REVIEWS; ++number) {
        const Game game = playedGame(1 + number % 2, number % 4 < 2 ? Opponent::Beginner : Opponent::AtRandom, dice);
        if (work.hints.size() < HINTS)
            for (std::size_t i = 0; i < game.positions.size(); ++i) work.hints.push_back({false, i == 0, game.positions[i], ""});
        if (work.reviews.size() < REVIEWS) work.reviews.push_back({true, false, {}, game.moves});
    }
    return work;
}

std::vector<PracticeWork> allOf(const Batches& work) {
    std::vector<PracticeWork> all = work.hints;
    all.insert(all.end(), work.reviews.begin(), work.reviews.end());
    return all;
}

std::optional<std::vector<double>> timesInWasm(const std::vector<PracticeWork>& all) {
    return replayedInWasm(DROBBLETOP_WASM_REPLAY, all.size(), [&](std::FILE* file) {
        for (const PracticeWork& work : all) writePracticeWork(file, work);
    });
}

double slowest(const std::vector<double>& times, std::size_t from, std::size_t count) {
    return *std::max_element(times.begin() + static_cast<long>(from), times.begin() + static_cast<long>(from + count));
}

void reportSlowestByCoins(const char* where, const std::vector<PracticeWork>& all, const std::vector<double>& times) {
    std::array<double, BOARD_CELLS> most{};
    std::array<int, BOARD_CELLS> count{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].isReview) continue;
        most[all[i].position.coins] = std::max(most[all[i].position.coins], times[i]);
        ++count[all[i].position.coins];
    }
    std::printf("practice, %s: the slowest hint by coins on the board (positions)\n", where);
    for (int coins = 0; coins < BOARD_CELLS; ++coins)
        if (count[coins] > 0) std::printf("  %2d coins: %9.3f ms (%d)\n", coins, most[coins], count[coins]);
}

// The rows of one place's times: native, or wasm with native as the reference.
void reportRows(const char* where, const Batches& work, const std::vector<double>& times,
                const std::vector<double>* native, double hintTarget, double reviewTarget) {
    const std::size_t hints = work.hints.size(), reviews = work.reviews.size();
    const auto row = [&](const char* what, std::size_t from, std::size_t count, double target) {
        char title[96];
        std::snprintf(title, sizeof title, "practice: %s, %s", what, where);
        std::optional<double> reference;
        if (native != nullptr) reference = slowest(*native, from, count);
        reportRow(title, "ms", {slowest(times, from, count), reference, static_cast<int>(count)}, atMost(target));
    };
    row("slowest hint", 0, hints, hintTarget);
    row("slowest review of a game", hints, reviews, reviewTarget);
}

}  // namespace

int main() {
    seedComputer(1);
    const Batches work = practiceWork();
    const std::vector<PracticeWork> all = allOf(work);
    std::vector<double> native;
    for (const PracticeWork& piece : all) native.push_back(millisecondsOfWork(piece));
    reportSlowestByCoins("native", all, native);
    reportRows("native", work, native, nullptr, 50, 300);

    const std::optional<std::vector<double>> wasm = timesInWasm(all);
    if (!wasm) {
        std::fprintf(stderr, "bench_practice: the wasm replay %s did not run under node\n", DROBBLETOP_WASM_REPLAY);
        return 1;
    }
    reportSlowestByCoins("wasm under node", all, *wasm);
    reportRows("wasm (ref: native)", work, *wasm, &native, 150, 1000);
    return 0;
}
