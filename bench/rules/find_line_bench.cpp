// Times one findLine call on an empty, a half-full and a full board, none holding a line,
// so every call goes through the whole table; prints the medians and their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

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

// The plain console report, keeping each benchmark's median, in the order they ran, for the
// ratios printed at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians.emplace_back(run.run_name.function_name, run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    std::vector<std::pair<std::string, double>> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto empty = std::find_if(reporter.medians.begin(), reporter.medians.end(),
                                    [](const auto& median) { return median.first == "findLineOn/empty_player1"; });
    if (empty == reporter.medians.end() || empty->second <= 0) return 0;  // filtered out
    std::printf("\nmedian time per findLine, and relative to the empty board:\n");
    for (const auto& [name, median] : reporter.medians)
        std::printf("  %-30s %7.1f ns  x%.2f\n", name.c_str(), median, median / empty->second);
    return 0;
}
