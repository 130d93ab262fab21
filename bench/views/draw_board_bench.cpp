// Times one drawBoard of each edition's view: on the first move (an empty board, which the
// graphics edition draws with its frame and flood fills on a freshly opened screen) and on a
// full board (every coin drawn); beside a reference that touches the whole screen once: the
// clearing of the text screen, and for the graphics edition the opening of the device, which
// clears its 640 x 480 screen. Medians of 9 repetitions; the report's rows at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include "bench/median_reporter.h"
#include "bench/report.h"
#include "platform/graphics_device.h"
#include "platform/text_console.h"
#include "rules/game_state.h"
#include "textui/text_board_view.h"

namespace {

GameState boardOf(const char (&cells)[BOARD_COLUMNS * BOARD_ROWS + 1]) {
    GameState state{};
    for (int i = 0; i < BOARD_COLUMNS * BOARD_ROWS; ++i) state.board[i] = static_cast<Cell>(cells[i] - '0');
    state.playerColour = {1, 4};
    return state;
}

const GameState EMPTY = boardOf("00000000000000000000000000000000000");
const GameState FULL = boardOf("12121212122121212121121211212121212");

void configure(benchmark::internal::Benchmark* b) {
    b->Repetitions(9)->ReportAggregatesOnly(true)->MinTime(0.05)->Unit(benchmark::kMicrosecond);
}

void textClearScreen(benchmark::State& run) {
    for (auto _ : run) clearScreen();
}

void textDrawBoard(benchmark::State& run, const GameState& state) {
    TextBoardView view;
    view.openBoard();
    for (auto _ : run) view.drawBoard(state);
}

BENCHMARK(textClearScreen)->Apply(configure);
BENCHMARK_CAPTURE(textDrawBoard, first_move, EMPTY)->Apply(configure);
BENCHMARK_CAPTURE(textDrawBoard, full_board, FULL)->Apply(configure);

// A row in microseconds from two benchmarks' medians; nothing when either was filtered out.
void row(const MedianReporter& reporter, const char* what, const char* name, const char* reference, Target target) {
    const std::optional<double> value = reporter.medianOf(name), base = reporter.medianOf(reference);
    if (value && base) reportRow(what, "us", {*value, *base, 9}, target);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    row(reporter, "txt drawBoard, first move (ref: clearScreen)", "textDrawBoard/first_move", "textClearScreen",
        noTarget());
    row(reporter, "txt drawBoard, full board (ref: clearScreen)", "textDrawBoard/full_board", "textClearScreen",
        noTarget());
    return 0;
}
