// Times the window's own work for one presented frame of a game, the part of the way from a
// key to the screen that is the program's: composing the 640 x 480 frame from the graphics
// screen, and scaling it 2x into a 1280 x 960 window surface of 32-bit pixels; beside one
// fill of that surface, which is all the trivial SDL2 window does for a frame. Details for
// the key-to-frame row of the report: medians of 9 repetitions, no row of their own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "bench/median_reporter.h"
#include "graphicsui/graphics_board_view.h"
#include "platform/devices.h"
#include "platform/frame.h"
#include "platform/window/scaling.h"

namespace {

constexpr int SCALE = 2;

struct Surface {
    std::vector<std::uint32_t> pixels =
        std::vector<std::uint32_t>(static_cast<std::size_t>(FRAME_WIDTH * SCALE * FRAME_HEIGHT * SCALE));
    PixelRows rows() {
        return {reinterpret_cast<std::uint8_t*>(pixels.data()), FRAME_WIDTH * SCALE * 4, FRAME_WIDTH * SCALE,
                FRAME_HEIGHT * SCALE};
    }
};

void configure(benchmark::internal::Benchmark* b) {
    b->Repetitions(9)->ReportAggregatesOnly(true)->MinTime(0.05)->Unit(benchmark::kMicrosecond);
}

// A mid-game board on the graphics screen.
void drawAGame() {
    static GameState state{};
    for (int i : {0, 1, 5, 10, 11, 15, 20, 25, 26}) state.board[i] = static_cast<Cell>(1 + i % 2);
    state.playerColour = {1, 4};
    static GraphicsBoardView view;
    view.openBoard();
    view.drawBoard(state);
}

void composeGraphics(benchmark::State& run) {
    drawAGame();
    static Frame frame;
    for (auto _ : run) {
        composeGraphicsFrame(framebuffer(), frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}

void blitTwice(benchmark::State& run) {
    drawAGame();
    static Frame frame;
    composeGraphicsFrame(framebuffer(), frame);
    Surface surface;
    std::array<std::uint32_t, 16> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint32_t>(i * 0x111111);
    const Placement placement = placeFrame(FRAME_WIDTH * SCALE, FRAME_HEIGHT * SCALE);
    for (auto _ : run) {
        blitFrame(frame, palette, placement, surface.rows());
        benchmark::DoNotOptimize(surface.pixels.data());
    }
}

void fillSurface(benchmark::State& run) {
    Surface surface;
    std::uint32_t value = 0xAAAAAA;
    for (auto _ : run) {
        std::fill(surface.pixels.begin(), surface.pixels.end(), value);
        benchmark::DoNotOptimize(surface.pixels.data());
        value ^= 0xFFFFFF;
    }
}

BENCHMARK(composeGraphics)->Apply(configure);
BENCHMARK(blitTwice)->Apply(configure);
BENCHMARK(fillSurface)->Apply(configure);

}  // namespace

int main(int argc, char** argv) {
    MedianReporter reporter;
    if (!runBenchmarks(argc, argv, reporter)) return 1;
    std::printf("\nmedian per presented frame of a game: compose %.0f us, 2x blit %.0f us; "
                "the trivial window's fill: %.0f us\n",
                reporter.medianOf("composeGraphics").value_or(0), reporter.medianOf("blitTwice").value_or(0),
                reporter.medianOf("fillSurface").value_or(0));
    return 0;
}
