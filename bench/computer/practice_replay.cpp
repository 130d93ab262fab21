// The practice mode's benchmark in the browser pages' wasm, run by node: hands the book the
// values file beside the pages, as a page that practises does (the pages' program leaves the
// values out), then times each hint and review of the file that the native benchmark wrote,
// in its order, and prints each time in milliseconds, one a line.
#include <cstdio>
#include <vector>

#include "bench/computer/practice_work.h"
#include "computer/book_values.h"

namespace {

// The book's values from the pages' file, as the page reads them: the values and one byte
// more, so that a longer file is refused.
bool readBookValues() {
    static std::vector<std::uint8_t> bytes(bookValueSize() + 1);
    std::FILE* file = std::fopen(DROBBLETOP_BOOK_VALUES_FILE, "rb");
    if (file == nullptr) return false;
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return takeBookValues(std::span(bytes).first(read));
}

}  // namespace

int main(int argc, char** argv) {
    std::FILE* file = argc == 2 ? std::fopen(argv[1], "r") : nullptr;
    if (file == nullptr) {
        std::fprintf(stderr, "usage: practice_replay WORK_FILE\n");
        return 2;
    }
    if (!readBookValues()) {
        std::fprintf(stderr, "practice_replay: no values of this build in %s\n", DROBBLETOP_BOOK_VALUES_FILE);
        return 1;
    }
    PracticeWork work;
    while (readPracticeWork(file, work)) std::printf("%.4f\n", millisecondsOfWork(work));
    std::fclose(file);
    return 0;
}
