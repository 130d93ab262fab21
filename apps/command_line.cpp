// The usage texts of both programs, their version line and the check of their arguments.
#include "apps/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// What else ends an online game with exit code 1, in both programs' lists of exit codes.
#define ONLINE_EXIT_CAUSES                                                        \
    "       online: the broker cannot be reached, fails TLS or refuses the login,\n" \
    "       the code names no game, the other device is of another edition or\n"    \
    "       version, the two devices came out of step or the link did not come back\n"

// The fields follow ProgramAbout's declaration order: name, description, keys. ONLINE_EXIT_CAUSES
// is a macro because the compiler joins neighbouring string literals, which it could not do with a
// variable in the middle of the keys text. The description and keys go out through fputs, so a
// percent sign in them would be printed as it stands. The header's extern declaration gives this
// constant external linkage; without that include a const at namespace scope would be visible in
// this file alone.
const ProgramAbout TEXT_EDITION_ABOUT = {
    "drobbletop-txt",
    "Drobbletop, the text edition: a game for two players at one keyboard, in a\n"
    "terminal of at least 80 x 25 characters. Coins drop into a grid of 7 columns\n"
    "and 5 rows; whoever first has four in a line wins.\n",
    "Keys:\n"
    "  language prompt  e for English, any other key for German\n"
    "  main menu        s start, i or a instructions, c credits, e end\n"
    "  names            type a name, Backspace corrects, Enter ends\n"
    "  during a game    1 to 7 drop a coin into that column, q ends the program\n"
    "                   in practice mode: ? shows the hint, Backspace takes back\n"
    "  win or draw      any key goes on to the replay prompt\n"
    "  replay prompt    y or j back to the menu, n ends the program\n"
    "\n"
    "Exit codes:\n"
    "  0    ended through the farewell\n"
    "  1    no terminal, the terminal cannot place the cursor, end of input;\n"
    ONLINE_EXIT_CAUSES
    "  2    an argument other than these options (a broker address or a code that\n"
    "       cannot be used among them, moves that are no game to go on with), or a\n"
    "       DROBBLETOP_SEED that is no decimal number\n"
    "  129  the terminal hung up (SIGHUP)\n"
    "  130  the interrupt key (Ctrl+C)\n"
    "  143  SIGTERM\n",
};

// Only the online causes are shared with the text edition. The entries for exit codes 0, 2 and 143
// are written out in both texts, so a change to one of them has to be made twice. The others
// differ: this list has no 129, and its 130 also stands for the window's close button.
const ProgramAbout GRAPHICS_EDITION_ABOUT = {
    "drobbletop-gfx",
    "Drobbletop, the graphics edition: a game for two players at one keyboard, in a\n"
    "window. Coins drop into a grid of 7 columns and 5 rows; whoever first has four\n"
    "in a line wins.\n",
    "Keys:\n"
    "  language prompt  e for English, any other key for German\n"
    "  main menu        s start, i or a instructions, c credits, e end\n"
    "  colours          1 to 9 picks a colour from the table; the two must differ\n"
    "  names            type a name, Backspace corrects, Enter ends\n"
    "  during a game    1 to 7 drop a coin into that column, q ends the program\n"
    "                   in practice mode: ? shows the hint, Backspace takes back\n"
    "  win or draw      Enter goes on to the replay prompt\n"
    "  replay prompt    a line starting with y or j: back to the menu; n: end\n"
    "  anywhere         Alt+Enter toggles full screen\n"
    "  with the mouse   a click on a choice of the screen (a language, a menu\n"
    "                   entry, a colour, a column of the board, Y or N) is that\n"
    "                   choice; where any key or Enter will do, a click anywhere\n"
    "\n"
    "Exit codes:\n"
    "  0    ended through the farewell\n"
    "  1    no display, a font file cannot be read, or graphics could not be opened;\n"
    ONLINE_EXIT_CAUSES
    "  2    an argument other than these options (a broker address or a code that\n"
    "       cannot be used among them, moves that are no game to go on with), or a\n"
    "       DROBBLETOP_SEED that is no decimal number\n"
    "  130  the window's close button or the interrupt key (Ctrl+C)\n"
    "  143  SIGTERM\n",
};

namespace {

// Exit code when the help or version text could not be delivered to standard output.
constexpr int NOT_WRITTEN = 1;
// Must stay the 2 that both lists of exit codes promise for a refused argument or seed.
constexpr int BAD_ARGUMENT = 2;

// The usage lines, the description, the options with a line for each level of the table,
// the keys and the exit codes.
bool writeUsage(std::FILE* out, const ProgramAbout& about) {
    // Each call joins the chain through &&, so the first failed write skips all later ones and the
    // function returns false. The two functions report failure differently: fprintf with a
    // negative number, fputs with EOF. The three %s take the same program name, one for each form
    // of the command.
    bool written = std::fprintf(out,
                                "Usage: %s [--computer[=LEVEL]] [--computer-first] [--moves=DIGITS]\n"
                                "       [--practice]\n"
                                "       %s --online[=BROKER] [--join=CODE]\n"
                                "       %s --help | --version\n",
                                about.name, about.name, about.name) >= 0 &&
                   std::fputs(about.description, out) != EOF &&
                   std::fputs("\n"
                              "Options:\n"
                              "  --computer[=LEVEL]  play alone against the computer, which is player 2 and\n"
                              "                      moves second; LEVEL is one of\n",
                              out) != EOF;
    // Names and descriptions are string views, which need not end in a null character, so the
    // precision .* limits what is read; it takes an int, hence the casts. Four spaces and a name
    // padded to 18 make 22 columns, where the option texts also begin: 2 for the indent, 18 for
    // "--computer[=LEVEL]", 2 for the gap. A name longer than 18 would push its description to the
    // right.
    for (const ComputerLevel& level : COMPUTER_LEVELS)
        written = written && std::fprintf(out, "    %-18.*s%.*s%s\n", static_cast<int>(level.name.size()),
                                          level.name.data(), static_cast<int>(level.english.size()),
                                          level.english.data(), level.isDefault ? " (the default)" : "") >= 0;
    // A failure above, in the loop too, ends the function here without further output. The limit
    // of 34 coins is the board's 7 x 5 = 35 cells less one that must stay free; it is spelled out
    // here and again in MOVES_PROBLEMS, so both texts must change together.
    return written &&
           std::fputs("  --computer-first    the computer is player 1 and moves first; with\n"
                      "                      --computer or alone, which plays the default level\n"
                      "  --moves=DIGITS      the first game starts from these coins: the columns of\n"
                      "                      a game's coins in order, digits 1 to 7 (4453: columns\n"
                      "                      4, 4, 5, 3); at most 34 coins, none into a full column\n"
                      "                      and no line of four\n"
                      "  --practice          practice: ? shows what each column gives under perfect\n"
                      "                      play, Backspace takes the last coin back, and after\n"
                      "                      the result a screen tells where the game turned\n"
                      "  --online[=BROKER]   play another device through an MQTT broker: create a\n"
                      "                      game, whose code the screen shows; BROKER is\n"
                      "                      mqtt://, mqtts:// (TLS), ws:// or wss:// and\n"
                      "                      [USER@]HOST[:PORT], DROBBLETOP_BROKER without a value\n"
                      "  --join=CODE         with --online: join the game of that code (player 2,\n"
                      "                      or watching once it has two players)\n"
                      "\n"
                      "Environment:\n"
                      "  DROBBLETOP_SEED     a decimal number (0 to 18446744073709551615) that seeds\n"
                      "                      the computer's dice, to play the same game again\n"
                      "  DROBBLETOP_BROKER   the broker of --online without a value\n"
                      "  DROBBLETOP_BROKER_PASSWORD\n"
                      "                      the password of the broker's user (never an option)\n"
                      "  DROBBLETOP_BROKER_CA\n"
                      "                      a file of CA certificates that TLS checks the broker's\n"
                      "                      against, in place of the system's store\n"
                      "\n",
                      out) != EOF &&
           std::fputs(about.keys, out) != EOF;
}

// Writes the text and ends; a text that did not reach standard output is a failure.
[[noreturn]] void answer(const ProgramAbout& about, bool written) {
    // Standard output is buffered, so the writes can succeed while the data is still in memory,
    // and a full disk or closed pipe may show only at the flush. std::exit would flush as well,
    // but its exit code would not reflect a failure there.
    if (written && std::fflush(stdout) == 0) std::exit(0);
    // Goes to standard error, since standard output is the stream that just failed.
    std::fprintf(stderr, "%s: cannot write to standard output\n", about.name);
    std::exit(NOT_WRITTEN);
}

// What is wrong with the moves, by MovesProblem: where it is, never the text itself, which
// could hold anything.
constexpr const char* MOVES_PROBLEMS[] = {
    "",
    "--moves needs at least one column",
    "character %d of --moves is no column 1 to 7",
    "coin %d of --moves falls into a full column",
    "coin %d of --moves completes a line of four: that game is over",
    "--moves gives more than 34 coins: a cell must stay free",
};

// Receives the whole refused argument and takes what follows the first equals sign as the moves.
// Without an equals sign the moves are empty.
void explainMoves(const ProgramAbout& about, std::string_view argument) {
    const std::size_t equals = argument.find('=');
    const std::string_view moves = equals == std::string_view::npos ? "" : argument.substr(equals + 1);
    // The parse result says only that the moves are bad, so they are examined again here to learn
    // which rule they break and where.
    const MovesPosition position = positionOfMoves(moves);
    std::fprintf(stderr, "%s: ", about.name);
    // The enum's value is the index, so the table must keep the order of MovesProblem and gain an
    // entry with each new enumerator. The position counts from 0 and is printed from 1: an `at` of
    // 2 appears as 3. Entries without %d get the number too, which printf ignores. The format
    // comes from the table and never from the argument, whose percent signs would otherwise be
    // read as conversions.
    std::fprintf(stderr, MOVES_PROBLEMS[static_cast<int>(position.problem)], position.at + 1);
    std::fputc('\n', stderr);
}

// A bad seed or bad moves get a line with the reason before the usage; other refusals get the
// usage alone. In each case the exit code is 2.
[[noreturn]] void refuse(const ProgramAbout& about, const StartParse& parse) {
    // The variable's value is not repeated: it could hold anything, control characters too.
    if (parse.problem == StartProblem::BadSeed)
        std::fprintf(stderr, "%s: %s must be a decimal number from 0 to 18446744073709551615\n", about.name,
                     SEED_VARIABLE);
    if (parse.problem == StartProblem::BadMoves) explainMoves(about, parse.refused);
    // The result is ignored: the program ends with the same code whether or not standard error
    // took the text.
    writeUsage(stderr, about);
    std::exit(BAD_ARGUMENT);
}

}  // namespace

// Returns only for a request to play. The other requests end the program through answer or refuse,
// so callers need no check of their own.
StartOptions startOptionsOrExit(int argc, char** argv, const ProgramAbout& about) {
    // argv[0] is the program's name, so the parser gets the list from the second entry on and a
    // count that is one smaller. getenv gives null for an unset variable, and that is handed on
    // unchanged.
    const StartParse parse = parseCommandLine(argc - 1, argv + 1, {std::getenv(SEED_VARIABLE), std::getenv(BROKER_VARIABLE)});
    // Help and Version need no break because answer never returns. There is no default: a
    // StartRequest added without a case here would pass the switch and be refused.
    switch (parse.request) {
        case StartRequest::Play: return parse.options;
        case StartRequest::Help: answer(about, writeUsage(stdout, about));
        case StartRequest::Version:
            answer(about, std::printf("%s %s\n", about.name, DROBBLETOP_VERSION) >= 0);
        case StartRequest::Refused: break;
    }
    refuse(about, parse);
}
