// Times one findLine call on an empty, a half-full and a full board, none holding a line,
// so every call goes through the whole table; prints the medians and their ratios, and the
// report's row: the slowest full-board call beside the empty board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "bench/median_reporter.h"
#include "bench/report.h"
#include "rules/lines.h"
#include "tests/rules/board_picture.h"

namespace {

const BoardPicture EMPTY = {".......", ".......", ".......", ".......", "......."};
const BoardPicture HALF_FULL = {".......", ".......", ".2111..", ".212112", "2121221"};
const BoardPicture FULL = {"1212211", "2111212", "1222112", "1212221", "1221211"};

void findLineOn(benchmark::State& run, const BoardPicture& picture, Cell player) {
    GameState state{};
    state.board = boardFromPicture(picture);
    state.currentPlayer = player;
    for (auto _ : run) {
        findLine(state);
        benchmark::DoNotOptimize(state.winner);
    }
}

void configure(benchmark::internal::Benchmark* b) {
    b->Repetitions(9)->ReportAggregatesOnly(true)->MinTime(0.05);
}

BENCHMARK_CAPTURE(findLineOn, empty_player1, EMPTY, 1)->Apply(configure);
BENCHMARK_CAPTURE(findLineOn, half_full_player1, HALF_FULL, 1)->Apply(configure);
BENCHMARK_CAPTURE(findLineOn, half_full_player2, HALF_FULL, 2)->Apply(configure);
BENCHMARK_CAPTURE(findLineOn, full_player1, FULL, 1)->Apply(configure);
BENCHMARK_CAPTURE(findLineOn, full_player2, FULL, 2)->Apply(configure);

}  // namespace

int main(int argc, char** argv) {
    MedianReporter reporter;
    if (!runBenchmarks(argc, argv, reporter)) return 1;

    const std::optional<double> empty = reporter.medianOf("findLineOn/empty_player1");
    if (!empty || *empty <= 0) return 0;  // filtered out
    std::printf("\nmedian time per findLine, and relative to the empty board:\n");
    for (const auto& [name, median] : reporter.medians)
        std::printf("  %-30s %7.1f ns  x%.2f\n", name.c_str(), median, median / *empty);
    const double full = std::max(reporter.medianOf("findLineOn/full_player1").value_or(0),
                                 reporter.medianOf("findLineOn/full_player2").value_or(0));
    reportRow("findLine, full board without a line (ref: empty board)", "ns", {full, *empty, 9}, noTarget());
    return 0;
}
