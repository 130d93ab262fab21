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

    // The count the last program that ended wrote; taken, so that a program that writes
    // none is not credited with its predecessor's.
    std::optional<double> take() {
        std::FILE* file = std::fopen(path_.c_str(), "r");
        if (file == nullptr) return std::nullopt;
        unsigned long count = 0;
        const bool read = std::fscanf(file, "%lu", &count) == 1;
        std::fclose(file);
        truncate(path_.c_str(), 0);
        if (!read) return std::nullopt;
        return static_cast<double>(count);
    }

private:
    std::string path_;
};

// One game's allocations: `run(games)` runs a program with that many games and gives its
// count; a run with `games` games is set against one with none, the difference divided by
// `games` goes to `perGameCounts`, the run without to `withoutCounts`. False when either run
// failed.
template <class Run>
bool countPerGame(Run run, int games, std::vector<double>& perGameCounts, std::vector<double>& withoutCounts) {
    const std::optional<double> without = run(0);
    const std::optional<double> with = run(games);
    if (!without || !with) return false;
    withoutCounts.push_back(*without);
    perGameCounts.push_back((*with - *without) / games);
    return true;
}
