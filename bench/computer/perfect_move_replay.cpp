// The perfect level's benchmark in the browser pages' wasm, run by node: times the perfect
// level's move in each position of the file that the native benchmark wrote, in its order,
// each game from an empty table, and prints each time in milliseconds, one a line.
#include <cstdio>

#include "bench/computer/perfect_moves.h"
#include "computer/random.h"
#include "computer/transposition_table.h"

int main(int argc, char** argv) {
    std::FILE* file = argc == 2 ? std::fopen(argv[1], "r") : nullptr;
    if (file == nullptr) {
        std::fprintf(stderr, "usage: perfect_move_replay POSITIONS_FILE\n");
        return 2;
    }
    seedComputer(1);
    FacedPosition faced;
    while (readFacedPosition(file, faced)) {
        if (faced.startsGame) clearTranspositionTable();
        std::printf("%.4f\n", millisecondsOfMove(faced.position));
    }
    std::fclose(file);
    return 0;
}
