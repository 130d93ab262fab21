// Writes page_contract.js, the numbers that the page's scripts share with the program, from
// the program's own tables (platform/web/page_contract.h), so that the scripts have no copy of
// them: run at build time (by node, as the pages are built by emscripten), the script to
// standard output. It defines drobbletopContract, an object of the groups of numbers, the
// fonts and the book's values file, before the page's other scripts.
#include <iostream>
#include <string_view>

#include "platform/web/page_contract.h"

namespace {

void writeNumbers(const PageNumbers& group) {
    std::cout << "  " << group.name << ": Object.freeze({";
    for (std::size_t i = 0; i < group.numbers.size(); ++i)
        std::cout << (i > 0 ? ", " : "") << group.numbers[i].name << ": " << group.numbers[i].value;
    std::cout << "}),\n";
}

void writeFonts() {
    std::cout << "  FONTS: Object.freeze([";
    for (std::size_t i = 0; i < PAGE_FONTS.size(); ++i) std::cout << (i > 0 ? ", '" : "'") << PAGE_FONTS[i] << "'";
    std::cout << "]),\n";
}

}  // namespace

int main() {
    std::cout << "// Written by the pages' build from platform/web/page_contract.h: what the page's scripts\n"
                 "// and the program both know of their calls to each other.\n"
                 "var drobbletopContract = Object.freeze({\n";
    for (const PageNumbers& group : PAGE_NUMBERS) writeNumbers(group);
    writeFonts();
    std::cout << "  BOOK_VALUES: '" << PAGE_BOOK_VALUES << "'\n";
    std::cout << "});\n";
    return std::cout.good() ? 0 : 1;
}
