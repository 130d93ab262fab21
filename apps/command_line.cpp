// The usage texts of both programs, their version line and the check of their arguments.
#include "apps/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// Holds each program's name and usage text as constant data and decides from the arguments whether
// the program goes on. A main passes its own record to handleCommandLine, which returns only when
// there is no argument. A recognised option goes through answer, which ends the process with 0 or
// 1; anything else puts the usage on standard error and ends with 2.
const ProgramAbout TEXT_EDITION_ABOUT = {
    "drobbletop-txt",
    "Usage: drobbletop-txt [--help | --version]\n"
    "Drobbletop, the text edition: a game for two players at one keyboard, in a\n"
    "terminal of at least 80 x 25 characters. Coins drop into a grid of 7 columns\n"
    "and 5 rows; whoever first has four in a line wins.\n"
    "\n"
    "Keys:\n"
    "  language prompt  e for English, any other key for German\n"
    "  main menu        s start, i or a instructions, c credits, e end\n"
    "  names            type a name, Backspace corrects, Enter ends\n"
    "  during a game    1 to 7 drop a coin into that column, q ends the program\n"
    "  win or draw      any key goes on to the replay prompt\n"
    "  replay prompt    y or j back to the menu, n ends the program\n"
    "\n"
    "Exit codes:\n"
    "  0    ended through the farewell\n"
    "  1    no terminal, the terminal cannot place the cursor, end of input, hang-up\n"
    "  2    an argument other than --help or --version\n"
    "  130  the interrupt key (Ctrl+C)\n"
    "  143  SIGTERM\n",
};

// A const at namespace scope is private to its file by default; the extern declaration in the
// included header is what lets the programs link to it.
const ProgramAbout GRAPHICS_EDITION_ABOUT = {
    "drobbletop-gfx",
    "Usage: drobbletop-gfx [--help | --version]\n"
    "Drobbletop, the graphics edition: a game for two players at one keyboard, in a\n"
    "window. Coins drop into a grid of 7 columns and 5 rows; whoever first has four\n"
    "in a line wins.\n"
    "\n"
    "Keys:\n"
    "  language prompt  e for English, any other key for German\n"
    "  main menu        s start, i or a instructions, c credits, e end\n"
    "  colours          1 to 9 picks a colour from the table; the two must differ\n"
    "  names            type a name, Backspace corrects, Enter ends\n"
    "  during a game    1 to 7 drop a coin into that column, q ends the program;\n"
    "                   a click on a column of the board drops the coin there too\n"
    "  win or draw      Enter goes on to the replay prompt\n"
    "  replay prompt    a line starting with y or j: back to the menu; n: end\n"
    "  anywhere         Alt+Enter toggles full screen\n"
    "\n"
    "Exit codes:\n"
    "  0    ended through the farewell\n"
    "  1    no display, a font file cannot be read, or graphics could not be opened\n"
    "  2    an argument other than --help or --version\n"
    "  130  the window's close button or the interrupt key (Ctrl+C)\n"
    "  143  SIGTERM\n",
};

namespace {

// Shares its value with the start-up failures that the usage texts list under 1.
constexpr int NOT_WRITTEN = 1;
constexpr int BAD_ARGUMENT = 2;

// Writes the text and ends; a text that did not reach standard output is a failure.
[[noreturn]] void answer(const ProgramAbout& about, const char* text, const char* textAfter = "") {
    // fputs may only fill the buffer, so a full disk can go unnoticed until fflush; the exit code
    // waits for all three results.
    const bool written = std::fputs(text, stdout) != EOF && std::fputs(textAfter, stdout) != EOF &&
                         std::fflush(stdout) == 0;
    if (written) std::exit(0);
    std::fprintf(stderr, "%s: cannot write to standard output\n", about.name);
    std::exit(NOT_WRITTEN);
}

}  // namespace

void handleCommandLine(int argc, char** argv, const ProgramAbout& about) {
    // Also covers an argc of 0, so argv[1] is read only when it is an argument.
    if (argc <= 1) return;
    // As a string_view, == compares characters rather than pointers.
    const std::string_view option = argv[1];
    // The count is part of the test: "--help --version" has argc 3, matches neither option and
    // ends with 2.
    if (argc == 2 && option == "--help") answer(about, about.usage);
    if (argc == 2 && option == "--version") answer(about, about.name, " " DROBBLETOP_VERSION "\n");
    std::fputs(about.usage, stderr);
    std::exit(BAD_ARGUMENT);
}
