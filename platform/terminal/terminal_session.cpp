// Starting and stopping ncurses on the process's terminal.
#include "platform/terminal/terminal_session.h"

// Before term.h, whose macros (lines, columns, ...) would rename what these declare.
#include "platform/keys.h"
#include "platform/terminal/terminal_escape_delay.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_size.h"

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

namespace {

constexpr const char* UNKNOWN_TYPE = "cannot use this terminal (is TERM set to a known type?)";

// terminfo's names of the keys without a character. The shifted cursor and editing keys give
// the plain key's scan code, as the PC did; the keypad's corner keys are Home, PgUp, End and
// PgDn; Find and Select are Home and End on terminals with a VT220-style editing keypad.
struct TerminfoKey {
    const char* capability;
    SpecialKey key;
};
constexpr std::array<TerminfoKey, 36> TERMINFO_KEYS = {{
    {"kf1", SpecialKey::F1},       {"kf2", SpecialKey::F2},       {"kf3", SpecialKey::F3},
    {"kf4", SpecialKey::F4},       {"kf5", SpecialKey::F5},       {"kf6", SpecialKey::F6},
    {"kf7", SpecialKey::F7},       {"kf8", SpecialKey::F8},       {"kf9", SpecialKey::F9},
    {"kf10", SpecialKey::F10},     {"kf11", SpecialKey::F11},     {"kf12", SpecialKey::F12},
    {"kich1", SpecialKey::Insert}, {"kIC", SpecialKey::Insert},   {"kdch1", SpecialKey::Delete},
    {"kDC", SpecialKey::Delete},   {"khome", SpecialKey::Home},   {"kHOM", SpecialKey::Home},
    {"ka1", SpecialKey::Home},     {"kfnd", SpecialKey::Home},    {"kend", SpecialKey::End},
    {"kEND", SpecialKey::End},     {"kc1", SpecialKey::End},      {"kslt", SpecialKey::End},
    {"kpp", SpecialKey::PageUp},   {"kPRV", SpecialKey::PageUp},  {"ka3", SpecialKey::PageUp},
    {"knp", SpecialKey::PageDown}, {"kNXT", SpecialKey::PageDown}, {"kc3", SpecialKey::PageDown},
    {"kcuu1", SpecialKey::Up},     {"kri", SpecialKey::Up},       {"kcud1", SpecialKey::Down},
    {"kind", SpecialKey::Down},    {"kcub1", SpecialKey::Left},   {"kcuf1", SpecialKey::Right},
}};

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

// Only strings that begin with Escape: a key string of a single control character (Down as
// line feed, Left as Backspace on some old types) would take that character from the game.
void addOwnKey(std::vector<OwnKeyString>& keys, const char* name, KeyPress key) {
    const char* string = tigetstr(name);
    if (isAbsentCapability(string) || string[0] != static_cast<char>(ESCAPE_KEY) || string[1] == '\0') return;
    keys.push_back({string, key});
}

std::vector<OwnKeyString> ownKeyStrings() {
    std::vector<OwnKeyString> keys;
    for (const TerminfoKey& entry : TERMINFO_KEYS) addOwnKey(keys, entry.capability, {scanCode(entry.key), true});
    addOwnKey(keys, "kent", {ENTER_KEY, false});
    addOwnKey(keys, "kcbt", {*tabScanCode({.shift = true}), true});
    return keys;
}

// What endwin would send, for the crash handler: plain attributes and colours, the cursor
// shown, the keypad back in its normal mode, the normal screen.
void prepareCrashRestore() {
    installCrashRestore(restoreSequence({capability("sgr0"), capability("op"), capability("cnorm"),
                                         capability("rmkx"), capability("rmcup")}));
}

// The host reads and decodes the input itself (see terminal_keys.h): ncurses' wgetch
// decodes only the terminfo strings of the keys, drops the modified keys it has no names
// for, and takes the end of what one read brought as the end of a sequence. keypad() is
// still set, for its other half: the keypad's application mode, in which the keypad's digits
// arrive as sequences that tell them from the other digits. With typeahead off, ncurses
// never looks at the input, where it would break off a paint when a key came.
void setModes() {
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    typeahead(-1);
    set_escdelay(escapeDelayOf(std::getenv("ESCDELAY")));
    if (has_colors()) {
        start_color();
        use_default_colors();
    }
    passFlowControlAndQuitKeys();
}

}  // namespace

TerminalSession takeOverTerminal() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        failToStart("needs a terminal on standard input and output");
    chooseLocale();
    refuseTerminalsWithoutCursor();
    saveTerminalModes();
    installExitSignals();
    tellTerminalSize();
    TerminalSession session;
    session.ncursesScreen = newterm(nullptr, stdout, stdin);
    if (session.ncursesScreen == nullptr) failToStart(UNKNOWN_TYPE);
    setModes();
    session.escapeDelay = get_escdelay();
    session.ownKeys = ownKeyStrings();
    prepareCrashRestore();
    return session;
}

void giveBackTerminal(TerminalSession& session) {
    if (session.ncursesScreen == nullptr) return;
    endwin();
    disarmCrashRestore();
    session.ncursesScreen = nullptr;
}
