// Writes the opening book's values (computer/opening_book_data.h) as the file beside the
// pages that a page fetches for practice (computer/book_values.h): run at build time by
// node, with the file to write as its argument.
#include <cstdio>

#include "computer/opening_book_data.h"

int main(int argc, char** argv) {
    std::FILE* file = argc == 2 ? std::fopen(argv[1], "wb") : nullptr;
    if (file == nullptr) {
        std::fprintf(stderr, "usage: book_values_file FILE\n");
        return 2;
    }
    const bool written = std::fwrite(BOOK_VALUES, 1, sizeof BOOK_VALUES, file) == sizeof BOOK_VALUES;
    return std::fclose(file) == 0 && written ? 0 : 1;
}
