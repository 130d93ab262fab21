// Running a program with the allocation counter preloaded: the environment that puts it in
// front of the program's allocator and names the file it writes at exit, and reading that file.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/programs/bench_support.h"
#include "bench/report.h"

// What a program's run allocated: everything, and what its own code asked for (see
// allocation_counter.cpp).
struct Allocations {
    double all;
    double own;
};

class AllocationCount {
public:
    // From now on every program this process starts counts its allocations.
    AllocationCount() {
        char name[] = "/tmp/allocation-count-XXXXXX";
        const int file = mkstemp(name);
        if (file >= 0) close(file);
        path_ = name;
        setenv("LD_PRELOAD", besideThisProgram("liballocation_counter.so").c_str(), 1);
        setenv("ALLOCATION_COUNT_FILE", path_.c_str(), 1);
    }
    ~AllocationCount() {
        unsetenv("LD_PRELOAD");
        unsetenv("ALLOCATION_COUNT_FILE");
        unlink(path_.c_str());
    }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    // The counts the last program that ended wrote; taken, so that a program that writes
    // none is not credited with its predecessor's.
    std::optional<Allocations> take() {
        std::FILE* file = std::fopen(path_.c_str(), "r");
        if (file == nullptr) return std::nullopt;
        unsigned long all = 0, own = 0;
        const bool read = std::fscanf(file, "%lu %lu", &all, &own) == 2;
        std::fclose(file);
        truncate(path_.c_str(), 0);
        if (!read) return std::nullopt;
        return Allocations{static_cast<double>(all), static_cast<double>(own)};
    }

private:
    std::string path_;
};

// What the allocation benchmarks report, one entry per measurement.
struct AllocationFigures {
    std::vector<double> withoutGames;  // from start to end without a game
    std::vector<double> firstGame;     // the first game's, lazy set-ups of the libraries included
    std::vector<double> perGame;       // each further game's
    std::vector<double> ownPerGame;    // each further game's that the program's own code made
};

// `run(games)` runs a program with that many games and gives its counts. Runs with none, one
// and 1 + `games` games: the first game's count is the second run's over the first, a further
// game's the third run's over the second, divided by `games`. False when a run failed.
template <class Run>
bool countPerGame(Run run, int games, AllocationFigures& figures) {
    const std::optional<Allocations> none = run(0), one = run(1), more = run(1 + games);
    if (!none || !one || !more) return false;
    figures.withoutGames.push_back(none->all);
    figures.firstGame.push_back(one->all - none->all);
    figures.perGame.push_back((more->all - one->all) / games);
    figures.ownPerGame.push_back((more->own - one->own) / games);
    return true;
}

// The details and the rows of one program beside its reference: the whole process's count
// per game within `target`, and its own code's, which allocates nothing in a game.
inline void reportAllocations(const char* what, const char* ownWhat, const AllocationFigures& program,
                              const AllocationFigures& reference, Target target) {
    reportSpread("allocations without a game", "program", program.withoutGames, "");
    reportSpread("allocations without a game", "reference", reference.withoutGames, "");
    reportSpread("allocations of the first game", "program", program.firstGame, "");
    reportSpread("allocations of the first game", "reference", reference.firstGame, "");
    reportSamples(what, "", program.perGame, reference.perGame, target);
    reportSamples(ownWhat, "", program.ownPerGame, {}, atMost(0));
}
