// The practice mode's benchmark in the browser pages' wasm, run by node: times each hint and
// review of the file that the native benchmark wrote, in its order, and prints each time in
// milliseconds, one a line.
#include <cstdio>

#include "bench/computer/practice_work.h"

int main(int argc, char** argv) {
    std::FILE* file = argc == 2 ? std::fopen(argv[1], "r") : nullptr;
    if (file == nullptr) {
        std::fprintf(stderr, "usage: practice_replay WORK_FILE\n");
        return 2;
    }
    PracticeWork work;
    while (readPracticeWork(file, work)) std::printf("%.4f\n", millisecondsOfWork(work));
    std::fclose(file);
    return 0;
}
