// Writes the pages' start page from its template with the computer's levels as the program
// knows them, so that the page has no list of its own: run at build time (by node, as the
// pages are built by emscripten). Reads the template on standard input and writes the page
// to standard output; a line "<!-- levels: PAGE -->" becomes the links to PAGE for each level,
// with the human moving first and with the computer moving first, a line
// "<!-- levels described -->" the levels' descriptions in both languages, and a line
// "<!-- online games -->" a button for each edition that creates a game online.
#include <iostream>
#include <string>
#include <string_view>

#include "computer/levels.h"

namespace {

constexpr std::string_view LINKS_MARK = "<!-- levels: ";
constexpr std::string_view MARK_END = " -->";
constexpr std::string_view DESCRIBED_MARK = "<!-- levels described -->";
constexpr std::string_view ONLINE_MARK = "<!-- online games -->";

// The editions' pages, as the buttons that create an online game name them.
struct EditionPage {
    std::string_view page, german, english;
};
constexpr EditionPage EDITION_PAGES[] = {
    {"drobbletop-gfx.html", "Grafikversion", "graphics edition"},
    {"drobbletop-txt.html", "Textversion", "text edition"},
};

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

// The page's script opens the button's page with the broker's address (data-page).
void writeOnlineButtons() {
    for (const EditionPage& edition : EDITION_PAGES)
        std::cout << "  <button type=\"submit\" data-page=\"" << edition.page << "\">Neues Spiel, " << edition.german
                  << " / New game, " << edition.english << "</button>\n";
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
        } else if (text.find(ONLINE_MARK) != std::string_view::npos) {
            writeOnlineButtons();
        } else {
            std::cout << line << "\n";
        }
    }
    return std::cout.good() ? 0 : 1;
}
