// Writes the opening book, a header of the values and best columns of every position of the
// first moves, computed by the solver itself when the program is built: the early positions
// are the slow ones to solve, and the book makes them instant. The deepest positions are
// solved by several processes, each taking the next few of them as it gets done; the
// positions above them follow by negamax over the book.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <thread>
#include <vector>

#include "computer/book_entry.h"
#include "computer/solver.h"
#include "computer/transposition_table.h"

namespace {

struct Known {
    int value = 0;
    unsigned columns = 0;  // of the key's own side
};
using Book = std::map<BitSet, Known>;

// Every position with up to `deepest` coins that holds no line, each mirror pair once, in
// the order a search meets them, so that neighbours share what the table learns.
void collect(const BitBoard& position, int deepest, Book& seen, std::vector<BitBoard>& deepestPositions) {
    if (!seen.emplace(symmetricKeyOf(position), Known{}).second) return;
    if (position.coins == deepest) {
        deepestPositions.push_back(position);
        return;
    }
    const BitSet wins = ownWinningCells(position);
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        if (!canPlay(position, column)) continue;
        const BitSet cell = cellOfColumn(position, column);
        if ((cell & wins) != 0) continue;
        BitBoard next = position;
        playCell(next, cell);
        collect(next, deepest, seen, deepestPositions);
    }
}

// The columns of a position counted as its key counts them.
unsigned columnsOfKeySide(const BitBoard& position, unsigned columns) {
    return keyOf(position) == symmetricKeyOf(position) ? columns : mirroredColumns(columns);
}

// What the workers share, in memory mapped for all of them: the next position to take,
// then the solved ones. A worker takes a few neighbours at a time, which share much of what
// the table learns, and starts each such run with an empty table, so that the columns found
// do not depend on which worker took what before: the book is the same on every build.
constexpr std::size_t SOLVED_AT = 64;
constexpr std::size_t TAKEN_AT_ONCE = 8;

void work(const std::vector<BitBoard>& positions, std::atomic<std::size_t>& next, SolvedMove* solved) {
    for (;;) {
        const std::size_t first = next.fetch_add(TAKEN_AT_ONCE);
        if (first >= positions.size()) return;
        const std::size_t last = std::min(first + TAKEN_AT_ONCE, positions.size());
        clearTranspositionTable();
        for (std::size_t i = first; i < last; ++i) solved[i] = solveMove(positions[i]);
    }
}

bool solveAll(const std::vector<BitBoard>& positions, Book& book) {
    const std::size_t bytes = SOLVED_AT + positions.size() * sizeof(SolvedMove);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return false;
    auto& next = *new (memory) std::atomic<std::size_t>(0);
    auto* solved = new (static_cast<char*>(memory) + SOLVED_AT) SolvedMove[positions.size()];
    // All of the machine but one core, which stays for whatever else runs.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 17u) - 1;
    std::vector<pid_t> running;
    for (unsigned w = 0; w < workers; ++w) {
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            work(positions, next, solved);
            _exit(0);
        }
        running.push_back(pid);
    }
    bool allDone = true;
    for (const pid_t pid : running) {
        int status = 0;
        allDone = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && allDone;
    }
    for (std::size_t i = 0; allDone && i < positions.size(); ++i)
        book[symmetricKeyOf(positions[i])] = {solved[i].value, columnsOfKeySide(positions[i], 1u << solved[i].column)};
    munmap(memory, bytes);
    return allDone;
}

// The value and best columns of a position above the deepest ones, from its moves' values.
Known fromMoves(const BitBoard& position, int deepest, Book& book) {
    Known known{-LARGEST_VALUE - 1, 0};
    const BitSet wins = ownWinningCells(position);
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        if (!canPlay(position, column)) continue;
        const BitSet cell = cellOfColumn(position, column);
        int value = valueOfWinAfter(position.coins);
        if ((cell & wins) == 0) {
            BitBoard next = position;
            playCell(next, cell);
            Known& child = book[symmetricKeyOf(next)];
            if (next.coins < deepest && child.columns == 0) child = fromMoves(next, deepest, book);
            value = -child.value;
        }
        if (value > known.value) known = {value, 0};
        if (value == known.value) known.columns |= 1u << column;
    }
    return {known.value, columnsOfKeySide(position, known.columns)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DEPTH OUTPUT\n", argv[0]);
        return 2;
    }
    const int deepest = std::atoi(argv[1]);
    Book book;
    std::vector<BitBoard> deepestPositions;
    collect(BitBoard{}, deepest, book, deepestPositions);
    if (!solveAll(deepestPositions, book)) {
        std::fprintf(stderr, "%s: a worker failed\n", argv[0]);
        return 1;
    }
    // Every position above the deepest ones is still without columns; each is worked out
    // from its moves.
    book[symmetricKeyOf(BitBoard{})] = fromMoves(BitBoard{}, deepest, book);

    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) return 1;
    std::fprintf(out, "// Generated by book_generator: every position of up to %d coins.\n", deepest);
    std::fprintf(out, "#pragma once\n\n#include \"computer/book_entry.h\"\n\n");
    std::fprintf(out, "inline constexpr int BOOK_DEPTH = %d;\n", deepest);
    std::fprintf(out, "inline constexpr BookEntry OPENING_BOOK[] = {\n");
    for (const auto& [key, known] : book)
        std::fprintf(out, "    0x%llxu,\n", static_cast<unsigned long long>(bookEntry(key, known.value, known.columns)));
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
