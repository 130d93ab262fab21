// What the practice mode's benchmark and its replay in the browser pages' wasm share: the
// timed hint and review, and the work's file, one line a piece of work: "h" and a position
// (1 when a game starts with it, then the mover's coins and all coins as hexadecimal bit
// sets), or "r" and a game's move string, each reviewed from an empty table.
#pragma once

#include <bit>
#include <chrono>
#include <cstdio>
#include <string>

#include "computer/advice.h"
#include "computer/review.h"
#include "computer/transposition_table.h"

struct PracticeWork {
    bool isReview;
    bool startsGame;       // a hint's position that starts a game, which starts with an empty table
    BitBoard position;     // a hint's
    std::string moves;     // a review's
};

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The hint or the review in milliseconds.
inline double millisecondsOfWork(const PracticeWork& work) {
    if (work.isReview || work.startsGame) clearTranspositionTable();
    if (work.isReview)
        return millisecondsOf([&] { volatile bool found = reviewGame(work.moves)[0].found; (void)found; });
    return millisecondsOf([&] { volatile int coins = hintFor(work.position)[0].coins; (void)coins; });
}

inline void writePracticeWork(std::FILE* file, const PracticeWork& work) {
    if (work.isReview) {
        std::fprintf(file, "r %s\n", work.moves.c_str());
        return;
    }
    std::fprintf(file, "h %d %llx %llx\n", work.startsGame ? 1 : 0, static_cast<unsigned long long>(work.position.own),
                 static_cast<unsigned long long>(work.position.taken));
}

// False at the end of the file or on a line that is no work.
inline bool readPracticeWork(std::FILE* file, PracticeWork& work) {
    char kind = 0;
    if (std::fscanf(file, " %c", &kind) != 1) return false;
    if (kind == 'r') {
        char moves[BOARD_CELLS + 1] = {};
        work = {true, false, {}, ""};
        if (std::fscanf(file, "%35s", moves) != 1) return false;
        work.moves = moves;
        return true;
    }
    int starts = 0;
    unsigned long long own = 0, taken = 0;
    if (kind != 'h' || std::fscanf(file, "%d %llx %llx", &starts, &own, &taken) != 3) return false;
    work = {false, starts == 1, {own, taken, std::popcount(taken)}, ""};
    return (own & ~taken) == 0 && (taken & ~ALL_CELLS) == 0;
}
