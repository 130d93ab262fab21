// Computes the opening book with the solver and writes it as the header that every build
// reads: `make book` writes computer/opening_book_data.h, `make book-check` computes it again
// to compare. Layer by layer, for the computer as player 1 and as player 2, the open
// positions are solved by all cores but one, each worker taking the next few as it gets
// done; the columns chosen make the next layer. The columns depend only on the positions'
// values, never on what a worker's table learnt before, so the book is the same on every run.
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <new>
#include <vector>

#include "computer/book_code.h"
#include "computer/repertoire.h"
#include "computer/solver.h"

namespace {

// The deepest layer of each side: deep enough that the solver answers every position after
// them within the computer's time (see the benchmark of the perfect level's moves).
constexpr int DEEPEST_AS_FIRST = 12;
constexpr int DEEPEST_AS_SECOND = 13;
// Up to this many coins the computer plays every column that keeps the value, for variety;
// below, one: the first from the centre out. Each extra column adds its own subtree.
constexpr int SEVERAL_COLUMNS_UP_TO = 1;

struct Layer {
    int coins;
    std::vector<BookEntry> entries;  // each with its columns
    std::vector<std::int8_t> values;  // each position's value, in the entries' order
};

// The columns the computer plays in an open position, of the position's value.
unsigned chosenColumns(const BitBoard& position, int value) {
    unsigned columns = 0;
    for (const int column : CENTRE_FIRST) {
        if (!canPlay(position, column) || !moveReaches(position, column, value)) continue;
        columns |= 1u << column;
        if (position.coins > SEVERAL_COLUMNS_UP_TO) break;
    }
    return columns;
}

// What the workers share, in memory mapped for all of them: the next position to take, then
// each position's columns (none for a forced one) and each one's value.
constexpr std::size_t COLUMNS_AT = 64;
constexpr std::size_t TAKEN_AT_ONCE = 4;

struct Solved {
    std::uint8_t* columns;
    std::int8_t* values;
};

void work(const std::vector<BitBoard>& positions, const std::vector<bool>& open, std::atomic<std::size_t>& next,
          Solved solved) {
    for (;;) {
        const std::size_t first = next.fetch_add(TAKEN_AT_ONCE);
        if (first >= positions.size()) return;
        const std::size_t last = std::min(first + TAKEN_AT_ONCE, positions.size());
        for (std::size_t i = first; i < last; ++i) {
            const int value = solvePosition(positions[i]);
            solved.values[i] = static_cast<std::int8_t>(value);
            solved.columns[i] = open[i] ? static_cast<std::uint8_t>(chosenColumns(positions[i], value)) : 0;
        }
    }
}

// All of the cores this process may run on but one, which stays for whatever else runs.
unsigned workerCount() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 2;
    return static_cast<unsigned>(std::max(usable - 1, 1));
}

// Fills in the values of the layer's positions and the columns of its open ones; false when a
// worker failed.
bool solveLayer(Layer& layer, unsigned workers) {
    std::vector<bool> open;
    std::vector<BitBoard> positions;
    for (const BookEntry entry : layer.entries) {
        open.push_back(columnsOfEntry(entry) == 0);
        positions.push_back(positionOfKey(keyOfEntry(entry)));
    }
    const std::size_t bytes = COLUMNS_AT + 2 * positions.size();
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return false;
    auto& next = *new (memory) std::atomic<std::size_t>(0);
    auto* columns = static_cast<std::uint8_t*>(memory) + COLUMNS_AT;
    auto* values = reinterpret_cast<std::int8_t*>(columns + positions.size());
    std::vector<pid_t> running;
    for (unsigned w = 0; w < std::min<std::size_t>(workers, positions.size()); ++w) {
        const pid_t pid = fork();
        if (pid < 0) break;
        if (pid == 0) {
            work(positions, open, next, {columns, values});
            _exit(0);
        }
        running.push_back(pid);
    }
    bool allDone = running.size() == std::min<std::size_t>(workers, positions.size());
    for (const pid_t pid : running) {
        int status = 0;
        allDone = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && allDone;
    }
    for (std::size_t i = 0; allDone && i < positions.size(); ++i) {
        allDone = !open[i] || columns[i] != 0;
        layer.entries[i] |= columns[i];
        layer.values.push_back(values[i]);
    }
    munmap(memory, bytes);
    return allDone;
}

// The layer two coins deeper, its forced positions' columns filled in.
Layer layerBelow(const Layer& shallower) {
    std::size_t moves = 0;
    for (const BookEntry entry : shallower.entries) moves += std::popcount(columnsOfEntry(entry));
    std::vector<BookEntry> into(moves * BOARD_COLUMNS + 1);
    std::vector<std::uint32_t> seen(std::bit_ceil(2 * into.size()));
    LayerBuilder builder{into, seen};
    startLayer(builder);
    addLayerBelow(builder, shallower.entries);
    const std::span<BookEntry> built = finishLayer(builder);
    return {shallower.coins + 2, {built.begin(), built.end()}, {}};
}

// The first layer of a side: the empty board, or the human's first moves.
Layer firstLayer(int coins) {
    std::vector<BookEntry> into(BOARD_COLUMNS);
    std::vector<std::uint32_t> seen(2 * std::bit_ceil(into.size()));
    LayerBuilder builder{into, seen};
    startLayer(builder);
    if (coins == 0)
        addPosition(builder, BitBoard{});
    else
        addHumanMoves(builder, BitBoard{});
    const std::span<BookEntry> built = finishLayer(builder);
    return {coins, {built.begin(), built.end()}, {}};
}

bool computeSide(int firstCoins, int deepest, unsigned workers, std::vector<Layer>& layers) {
    Layer layer = firstLayer(firstCoins);
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        if (!solveLayer(layer, workers)) return false;
        const std::size_t open = std::count_if(layer.entries.begin(), layer.entries.end(), [](BookEntry entry) {
            return forcedColumn(positionOfKey(keyOfEntry(entry))) < 0;
        });
        std::fprintf(stderr, "book: %2d coins: %6zu positions, %6zu open, %7.1f s\n", layer.coins,
                     layer.entries.size(), open,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const bool deeper = layer.coins + 2 <= deepest;
        Layer next = deeper ? layerBelow(layer) : Layer{};
        layers.push_back(std::move(layer));
        if (!deeper) return true;
        layer = std::move(next);
    }
}

void appendBits(std::vector<std::uint8_t>& bytes, std::size_t& at, unsigned bits, int count) {
    for (int i = 0; i < count; ++i, ++at) {
        if (at / 8 == bytes.size()) bytes.push_back(0);
        bytes[at / 8] |= static_cast<std::uint8_t>((bits >> i & 1u) << (at % 8));
    }
}

// Every position's value, VALUE_CODE_BITS a position, layer by layer in the entries' order.
std::vector<std::uint8_t> valueBytes(const std::vector<Layer>& layers) {
    std::vector<std::uint8_t> bytes;
    std::size_t at = 0;
    for (const Layer& layer : layers)
        for (const std::int8_t value : layer.values)
            appendBits(bytes, at, static_cast<unsigned>(value + LARGEST_VALUE), VALUE_CODE_BITS);
    return bytes;
}

void writeBytes(std::FILE* out, const char* name, const std::vector<std::uint8_t>& bytes) {
    std::fprintf(out, "inline constexpr std::uint8_t %s[] = {\n", name);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        std::fprintf(out, "%s0x%02x,%s", i % 16 == 0 ? "    " : "", bytes[i], i % 16 == 15 || i + 1 == bytes.size() ? "\n" : " ");
    std::fprintf(out, "};\n");
}

bool write(const char* path, const std::vector<Layer>& layers) {
    std::vector<std::uint8_t> bytes;
    std::vector<BookLayer> table;
    std::size_t at = 0, positions = 0, open = 0;
    for (const Layer& layer : layers) {
        table.push_back({layer.coins, static_cast<int>(layer.entries.size()), static_cast<std::uint32_t>(at)});
        positions += layer.entries.size();
        for (const BookEntry entry : layer.entries) {
            if (forcedColumn(positionOfKey(keyOfEntry(entry))) >= 0) continue;
            ++open;
            const unsigned columns = columnsOfEntry(entry);
            if (std::has_single_bit(columns)) {
                appendBits(bytes, at, static_cast<unsigned>(std::countr_zero(columns)), COLUMN_CODE_BITS);
            } else {
                appendBits(bytes, at, SEVERAL_COLUMNS, COLUMN_CODE_BITS);
                appendBits(bytes, at, columns, COLUMN_SET_BITS);
            }
        }
    }
    const std::vector<std::uint8_t> values = valueBytes(layers);
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) return false;
    std::fprintf(out,
                 "// The perfect level's opening book, written by computer/book_generator.cpp (`make book`)\n"
                 "// with the solver; `make book-check` computes it again and compares. Not for editing.\n"
                 "// Its repertoire as player 1 up to %d coins and as player 2 up to %d: %zu positions,\n"
                 "// %zu of them open, the others forced; %zu bytes of columns, %zu of values.\n",
                 DEEPEST_AS_FIRST, DEEPEST_AS_SECOND, positions, open, bytes.size(), values.size());
    std::fprintf(out, "#pragma once\n\n#include \"computer/book_code.h\"\n\n");
    std::fprintf(out, "// coins, positions, first bit of the columns\n");
    std::fprintf(out, "inline constexpr BookLayer BOOK_LAYERS[] = {\n");
    for (const BookLayer& layer : table)
        std::fprintf(out, "    {%d, %d, %u},\n", layer.coins, layer.positions, layer.firstBit);
    std::fprintf(out, "};\n\n");
    writeBytes(out, "BOOK_COLUMNS", bytes);
    std::fprintf(out, "\n// Each position's value, as the solver counts it, layer by layer in the order of the keys\n");
    writeBytes(out, "BOOK_VALUES", values);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const unsigned workers = workerCount();
    std::fprintf(stderr, "book: computing with %u workers\n", workers);
    std::vector<Layer> layers;
    if (!computeSide(0, DEEPEST_AS_FIRST, workers, layers) || !computeSide(1, DEEPEST_AS_SECOND, workers, layers)) {
        std::fprintf(stderr, "%s: a worker failed\n", argv[0]);
        return 1;
    }
    std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.coins < b.coins; });
    if (!write(argv[1], layers)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
