// Writes the pages' start page from its template with the computer's levels as the program
// knows them, so that the page has no list of its own: run at build time (by node, as the
// pages are built by emscripten). Reads the template on standard input and writes the page
// to standard output; a line "<!-- levels: PAGE -->" becomes the links to PAGE for each level,
// with the human moving first and with the computer moving first, and a line
// "<!-- levels described -->" the levels' descriptions in both languages.
#include <iostream>
#include <string>
#include <string_view>

#include "computer/levels.h"

namespace {

constexpr std::string_view LINKS_MARK = "<!-- levels: ";
constexpr std::string_view MARK_END = " -->";
constexpr std::string_view DESCRIBED_MARK = "<!-- levels described -->";

void writeLinks(std::string_view page) {
    for (std::size_t i = 0; i < COMPUTER_LEVELS.size(); ++i) {
        const std::string_view name = COMPUTER_LEVELS[i].name;
        std::cout << "    <a href=\"" << page << "?computer=" << name << "\">" << name << "</a>"
                  << " (<a href=\"" << page << "?computer=" << name
                  << "&amp;computer-first\">Computer beginnt / computer first</a>)"
                  << (i + 1 < COMPUTER_LEVELS.size() ? "," : "") << "\n";
    }
}

void writeDescriptions() {
    for (const ComputerLevel& level : COMPUTER_LEVELS)
        std::cout << "  <li><b>" << level.name << "</b>: <span lang=\"de\">" << level.german
                  << "</span> / <span lang=\"en\">" << level.english << "</span></li>\n";
}

}  // namespace

int main() {
    for (std::string line; std::getline(std::cin, line);) {
        const std::string_view text = line;
        const std::size_t mark = text.find(LINKS_MARK);
        if (mark != std::string_view::npos && text.ends_with(MARK_END)) {
            const std::size_t from = mark + LINKS_MARK.size();
            writeLinks(text.substr(from, text.size() - MARK_END.size() - from));
        } else if (text.find(DESCRIBED_MARK) != std::string_view::npos) {
            writeDescriptions();
        } else {
            std::cout << line << "\n";
        }
    }
    return std::cout.good() ? 0 : 1;
}
