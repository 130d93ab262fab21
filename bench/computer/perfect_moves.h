// What the perfect level's benchmark and its replay in the browser pages' wasm share: one
// timed move, and the positions' file, one line a position ("1" when a game starts with it,
// then the mover's coins and all coins as hexadecimal bit sets).
#pragma once

#include <bit>
#include <chrono>
#include <cstdio>

#include "computer/bitboard.h"
#include "computer/levels.h"

struct FacedPosition {
    BitBoard position;
    bool startsGame;  // the first of a game, which starts with an empty table
};

// The perfect level's move in milliseconds.
inline double millisecondsOfMove(const BitBoard& position) {
    const auto start = std::chrono::steady_clock::now();
    volatile int column = perfectColumn(position);
    (void)column;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline void writeFacedPosition(std::FILE* file, const FacedPosition& faced) {
    std::fprintf(file, "%d %llx %llx\n", faced.startsGame ? 1 : 0, static_cast<unsigned long long>(faced.position.own),
                 static_cast<unsigned long long>(faced.position.taken));
}

// False at the end of the file or on a line that is no position.
inline bool readFacedPosition(std::FILE* file, FacedPosition& faced) {
    int starts = 0;
    unsigned long long own = 0, taken = 0;
    if (std::fscanf(file, "%d %llx %llx", &starts, &own, &taken) != 3) return false;
    faced = {{own, taken, std::popcount(taken)}, starts == 1};
    return (own & ~taken) == 0 && (taken & ~ALL_CELLS) == 0;
}
