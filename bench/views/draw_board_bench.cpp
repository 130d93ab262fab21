// Times one drawBoard of each edition's view: on the first move (an empty board, which the
// graphics edition draws with its frame and flood fills on a freshly opened screen) and on a
// full board (every coin drawn); beside a reference that touches the whole screen once: the
// clearing of the text screen, and a solid bar over the whole 640 x 480 graphics screen. Medians of 9 repetitions; the report's rows at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include "bench/median_reporter.h"
#include "bench/report.h"
#include "graphicsui/graphics_board_view.h"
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

// One solid bar over the whole screen: a single pass over its pixels.
void graphicsFillScreen(benchmark::State& run) {
    openGraphics(" ");
    setFillStyle(1, 0);
    for (auto _ : run) fillBar(0, 0, 639, 479);
    closeGraphics();
}

// The first move's frame fills the bars, so every drawing starts from a freshly opened screen;
// the opening itself is not timed.
void graphicsFirstMove(benchmark::State& run) {
    GraphicsBoardView view;
    for (auto _ : run) {
        run.PauseTiming();
        view.openBoard();
        run.ResumeTiming();
        view.drawBoard(EMPTY);
    }
    view.closeBoard();
}

// Coins drawn over themselves leave the screen as it was, so one opening serves every round.
void graphicsFullBoard(benchmark::State& run) {
    GraphicsBoardView view;
    view.openBoard();
    for (auto _ : run) view.drawBoard(FULL);
    view.closeBoard();
}

BENCHMARK(graphicsFillScreen)->Apply(configure);
BENCHMARK(graphicsFirstMove)->Apply(configure);
BENCHMARK(graphicsFullBoard)->Apply(configure);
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
    MedianReporter reporter;
    if (!runBenchmarks(argc, argv, reporter)) return 1;
    row(reporter, "gfx drawBoard, first move: frame and fills (ref: fillBar)", "graphicsFirstMove",
        "graphicsFillScreen", atMost(500));
    row(reporter, "gfx drawBoard, full board (ref: fillBar)", "graphicsFullBoard", "graphicsFillScreen", atMost(200));
    row(reporter, "txt drawBoard, first move (ref: clearScreen)", "textDrawBoard/first_move", "textClearScreen",
        noTarget());
    row(reporter, "txt drawBoard, full board (ref: clearScreen)", "textDrawBoard/full_board", "textClearScreen",
        noTarget());
    return 0;
}
