// Starting and stopping ncurses on the process's terminal.
#include "platform/terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_sequences.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_size.h"

namespace {

constexpr int ESCAPE_DELAY_MS = 25;
constexpr const char* UNKNOWN_TYPE = "cannot use this terminal (is TERM set to a known type?)";

SCREEN* session = nullptr;

[[noreturn]] void failToStart(const char* why) {
    std::fprintf(stderr, "drobbletop-txt: %s\n", why);
    std::exit(1);
}

// The glyphs need a UTF-8 locale; where the user's is another, the C library's own UTF-8
// locale stands in for the characters (the terminal is taken to be UTF-8, as nearly all are).
void chooseLocale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

const char* capability(const char* name) { return tigetstr(name); }

// A terminal type that cannot place the cursor (dumb, hard copy) would garble every screen:
// it is refused before anything is sent to it.
void refuseTerminalsWithoutCursor() {
    int found = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &found) != OK)
        failToStart(UNKNOWN_TYPE);
    const bool usable = !isAbsentCapability(tigetstr("cup")) && tigetflag("hc") <= 0;
    del_curterm(cur_term);
    if (!usable) failToStart("this terminal type cannot place the cursor");
}

// Ctrl+S, Ctrl+Q and Ctrl+\ are keys of the game: flow control and the quit character are
// off while it runs. endwin gives back the modes from before newterm, these included.
void passFlowControlAndQuitKeys() {
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
}

// The key codes ncurses gives modified keys where the terminal type names them: their
// sequences are let through to the key decoding, which reads the modifiers from them for
// every terminal type alike. The mouse's too, so that a report is dropped whole.
void passSequence(const char* name) {
    const char* string = tigetstr(name);
    if (isAbsentCapability(string) || !keyOfSequence(string)) return;
    int code = key_defined(string);
    if (code > 0) keyok(code, FALSE);
}

void passModifiedKeySequences() {
    constexpr std::array<const char*, 10> BASES = {"kDC",  "kDN",  "kEND", "kHOM", "kIC",
                                                   "kLFT", "kNXT", "kPRV", "kRIT", "kUP"};
    std::array<char, 8> name{};
    for (const char* base : BASES)
        for (int modifier = 3; modifier <= 7; ++modifier) {
            std::snprintf(name.data(), name.size(), "%s%d", base, modifier);
            passSequence(name.data());
        }
    for (int f = 13; f <= 63; ++f) {
        std::snprintf(name.data(), name.size(), "kf%d", f);
        passSequence(name.data());
    }
    keyok(KEY_MOUSE, FALSE);
}

// What endwin would send, for the crash handler: plain attributes and colours, the cursor
// shown, the keypad back in its normal mode, the normal screen.
void prepareCrashRestore() {
    installCrashRestore(restoreSequence({capability("sgr0"), capability("op"), capability("cnorm"),
                                         capability("rmkx"), capability("rmcup")}));
}

void setModes() {
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(ESCAPE_DELAY_MS);
    if (has_colors()) {
        start_color();
        use_default_colors();
    }
    passFlowControlAndQuitKeys();
    passModifiedKeySequences();
}

}  // namespace

void startTerminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        failToStart("needs a terminal on standard input and output");
    chooseLocale();
    refuseTerminalsWithoutCursor();
    saveTerminalModes();
    installExitSignals();
    tellTerminalSize();
    session = newterm(nullptr, stdout, stdin);
    if (session == nullptr) failToStart(UNKNOWN_TYPE);
    setModes();
    prepareCrashRestore();
}

void stopTerminal() {
    if (session == nullptr) return;
    endwin();
    disarmCrashRestore();
    session = nullptr;
}

// endwin and the next refresh take the terminal over again as at start: the program's modes,
// the alternate screen, the keypad, every cell repainted.
void resumeTerminal() {
    endwin();
    followTerminalSize();
}

void endOnSignal(int signal) {
    stopTerminal();
    std::exit(128 + signal);
}

void endOnLostTerminal() {
    stopTerminal();
    std::fputs("drobbletop-txt: the terminal was closed or could not be read\n", stderr);
    std::exit(1);
}
