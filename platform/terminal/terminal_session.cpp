// Starting and stopping ncurses on the process's terminal.
#include "platform/terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_signals.h"

namespace {

constexpr int ESCAPE_DELAY_MS = 25;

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
}

// Ctrl+S, Ctrl+Q and Ctrl+\ are keys of the game, not the terminal's flow control and quit
// signal: with flow control on, a Ctrl+S stops the program's output and it hangs writing
// the screen. ncurses keeps these modes as the program's own (def_prog_mode), so that they
// come back after Ctrl+Z and fg; endwin gives the terminal its own modes back.
void freeControlKeys() {
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0) def_prog_mode();
}

}  // namespace

void startTerminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        failToStart("needs a terminal on standard input and output");
    chooseLocale();
    saveTerminalModes();
    installExitSignals();
    session = newterm(nullptr, stdout, stdin);
    if (session == nullptr) failToStart("cannot use this terminal (is TERM set to a known type?)");
    setModes();
    freeControlKeys();
    prepareCrashRestore();
}

void stopTerminal() {
    if (session == nullptr) return;
    endwin();
    disarmCrashRestore();
    session = nullptr;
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
