// The terminal host: the session, the wait for the terminal and the ending signals, the key
// decoding and the painting put together. A key goes from readInput() through the decoder
// (terminal_keys.cpp) into the host's queue, from which the one wait for a key
// (platform/key_wait.cpp) gives it to the game.
#include "platform/terminal/terminal_host.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/screen_transcript.h"
#include "platform/shared_game.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_size.h"

namespace {

// How long the input's end waits for the hang-up signal of a closed terminal; it mostly comes
// within a few milliseconds.
constexpr int HANG_UP_PATIENCE_MS = 500;

// The time left until `deadline`, rounded up, for poll().
int millisecondsUntil(TerminalHost::Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TerminalHost::Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Pair 0, the terminal's defaults, for light gray on black and wherever the pairs run out.
short colourPairOf(TerminalHost::ColourPairs& pairs, Attribute attribute, CellColours colours) {
    if (usesDefaultColours(colours) || !has_colors()) return 0;
    if (!pairs.made[attribute]) {
        short pair = 0;
        const bool room = pairs.next < COLOR_PAIRS;
        if (room && init_pair(pairs.next, colours.foreground, colours.background) == OK) pair = pairs.next++;
        pairs.pair[attribute] = pair;
        pairs.made[attribute] = true;
    }
    return pairs.pair[attribute];
}

cchar_t cellOf(TerminalHost::ColourPairs& pairs, const ScreenCell& cell) {
    const CellColours colours = cellColoursOf(cell.attribute, has_colors() ? COLORS : 0);
    const std::array<wchar_t, 2> text = {static_cast<wchar_t>(cp850::glyph(cell.character)), L'\0'};
    cchar_t out{};
    const attr_t attributes = colours.bold ? A_BOLD : A_NORMAL;
    setcchar(&out, text.data(), attributes, colourPairOf(pairs, cell.attribute, colours), nullptr);
    return out;
}

// Whole rows at once: mvadd_wchnstr neither wraps nor scrolls, so the bottom right cell of
// an 80 x 25 terminal is written like any other.
void paintScreen(TerminalHost::ColourPairs& pairs, const TextScreen& screen) {
    std::array<cchar_t, SCREEN_COLUMNS> row{};
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
        for (int c = 1; c <= SCREEN_COLUMNS; ++c)
            row[static_cast<std::size_t>(c - 1)] = cellOf(pairs, cellAt(screen, c, r));
        mvadd_wchnstr(r - 1, 0, row.data(), SCREEN_COLUMNS);
    }
    move(screen.cursorRow - 1, screen.cursorColumn - 1);
}

void paintNotice(int columns, int rows) {
    const SizeNotice notice = sizeNotice(columns, rows);
    for (std::size_t i = 0; i < notice.lineCount && static_cast<int>(i) < rows; ++i) {
        const std::wstring_view line = notice.lines[i];
        const int shown = std::min(columns, static_cast<int>(line.size()));
        mvaddnwstr(static_cast<int>(i), 0, line.data(), shown);
    }
}

// The shared game's notice, reversed, below the screen where the terminal has a row to spare,
// else over its last row; the cursor stays where the screen has it.
void paintSharedNotice(std::string_view notice, int rows) {
    if (notice.empty()) return;
    std::array<wchar_t, SCREEN_COLUMNS + 1> line{};
    std::size_t length = 0;
    for (const char byte : notice.substr(0, SCREEN_COLUMNS))
        line[length++] = static_cast<wchar_t>(cp850::glyph(static_cast<std::uint8_t>(byte)));
    int cursorRow = 0, cursorColumn = 0;
    getyx(stdscr, cursorRow, cursorColumn);
    attron(A_REVERSE);
    mvaddnwstr(std::min(rows, SCREEN_ROWS + 1) - 1, 0, line.data(), static_cast<int>(length));
    attroff(A_REVERSE);
    move(cursorRow, cursorColumn);
}

// True while the terminal is large enough for the whole text screen.
bool terminalShowsScreen() {
    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    return screenFitsTerminal(columns, rows);
}

}  // namespace

TerminalHost::TerminalHost() : session_(takeOverTerminal()), decoder_(session_.ownKeys) {}

TerminalHost::~TerminalHost() { giveBackTerminal(session_); }

void TerminalHost::present() { paintPending_ = true; }

void TerminalHost::presentNow() { paint(); }

std::int64_t TerminalHost::clockMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

std::optional<KeyPress> TerminalHost::takeKey() { return keys_.pop(); }

// One byte, or the end of the escape delay while a sequence may still go on. Keys that come
// while the terminal is too small are not the game's: they are dropped. The terminal takes no
// clicks: the prompt does not matter to it.
// In a game shared with another device the wait also ends when the network brought something
// or the game's time comes; no byte is then taken in.
void TerminalHost::awaitInput(const Prompt&) {
    const bool inSequence = decoder_.waitsForDelay();
    const NextByte next = nextByte(inSequence ? std::optional(escapeDelayFromNow()) : std::nullopt, sharedGameWake());
    if (!next.woken) takeIn(next.byte, true);
}

// What comes meanwhile is decoded like any key, so that a sequence is dropped whole (one
// that has begun when the time is up is followed to its end), and the keys are dropped.
// What came while the program worked is there to be read at once, so it is dropped too,
// also when the time is up from the start.
void TerminalHost::pause(int milliseconds) {
    keys_.clear();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        const bool inSequence = decoder_.waitsForDelay();
        const std::optional<std::uint8_t> byte = nextByte(inSequence ? escapeDelayFromNow() : deadline, {}).byte;
        if (!byte && !inSequence) break;
        takeIn(byte, false);
    }
    decoder_.reset();
    keys_.clear();
}

// The farewell stays readable: the screen's lines are written again on the normal screen.
void TerminalHost::finish(int exitCode) {
    giveBackTerminal(session_);
    std::fputs(screenTranscript(textScreen()).c_str(), stdout);
    std::fflush(stdout);
    std::exit(exitCode);
}

// A byte, or the end of the escape delay when there is none: the keys it completes are kept
// for the game (while the screen shows) or dropped.
void TerminalHost::takeIn(std::optional<std::uint8_t> byte, bool keep) {
    const DecodedKeys decoded = byte ? decoder_.feed(*byte) : decoder_.expire();
    for (KeyPress key : decoded)
        if (keep && terminalShowsScreen()) keys_.push(key);
}

// The next byte, waiting for it until `deadline` at the latest (for ever without one): none
// when that time came first. While it waits nothing runs: it blocks in poll() on the
// terminal and the signal pipe at once, after painting what was presented. Signals are taken
// only where the poll finds them in the pipe, also those that came while the program was
// busy: they wait there, and the poll returns at once. An ending signal restores the terminal
// and exits with 128 + its number; end of input, a hang-up or a read error restores it and
// exits as the hang-up signal that follows a closed terminal does, or with code 1. `also`: a
// descriptor and a time that end the wait as well, with no byte (woken).
TerminalHost::NextByte TerminalHost::nextByte(std::optional<Clock::time_point> deadline, const WakeSources& also) {
    const std::optional<Clock::time_point> wakeAt =
        also.at ? std::optional(Clock::time_point(std::chrono::milliseconds(*also.at))) : std::nullopt;
    for (;;) {
        if (inputAt_ < inputEnd_) return {input_[inputAt_++], false};
        paintIfPending();
        const bool wakeFirst = wakeAt && (!deadline || *wakeAt < *deadline);
        const std::optional<Clock::time_point> until = wakeFirst ? wakeAt : deadline;
        std::array<pollfd, 3> watched = {
            {{STDIN_FILENO, POLLIN, 0}, {signalDescriptor(), POLLIN, 0}, {also.descriptor, POLLIN, 0}}};
        const int ready = poll(watched.data(), watched.size(), until ? millisecondsUntil(*until) : -1);
        if (ready == 0) return {std::nullopt, wakeFirst};
        if (ready < 0) {
            if (errno == EINTR) continue;  // a signal, which the pipe then holds
            endOnLostTerminal();
        }
        if (watched[1].revents != 0) {
            takeSignals();
            continue;
        }
        if (watched[2].revents != 0) return {std::nullopt, true};
        if ((watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) endOnLostTerminal();
        readInput();
    }
}

// Readable with nothing to read is how a terminal says that its input has ended (end of
// file, or a hang-up where the poll did not say so itself); the read is never retried then.
void TerminalHost::readInput() {
    const ssize_t got = read(STDIN_FILENO, input_.data(), input_.size());
    if (got > 0) {
        inputAt_ = 0;
        inputEnd_ = static_cast<std::size_t>(got);
        return;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    endOnLostTerminal();
}

// The signals that arrived: an ending one ends the program here, the others are changes.
void TerminalHost::takeSignals() {
    for (int signal = takeSignal(); signal != 0; signal = takeSignal()) {
        if (isExitSignal(signal)) endOnSignal(signal);
        takeInChange(signal == SIGCONT);
    }
}

// A resize, or a continue after a stop (which may have come with a resize and left the
// terminal in other modes): the size is read again and every cell repainted. endwin and the
// next refresh take the terminal over again as at start: the program's modes, the alternate
// screen, the keypad.
void TerminalHost::takeInChange(bool continued) {
    if (continued) endwin();
    followTerminalSize();
    clearok(curscr, TRUE);
    paint();
}

void TerminalHost::followTerminalSize() {
    const std::optional<TerminalSize> told = tellTerminalSize();
    if (told && (told->width != COLS || told->height != LINES)) resize_term(told->height, told->width);
}

TerminalHost::Clock::time_point TerminalHost::escapeDelayFromNow() const {
    return Clock::now() + std::chrono::milliseconds(session_.escapeDelay);
}

void TerminalHost::paintIfPending() {
    if (paintPending_) paint();
}

// The screen at the terminal's top left with the cursor at the screen's cursor, or the size
// notice while the terminal is too small; ncurses sends only what changed since the last.
void TerminalHost::paint() {
    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    erase();
    if (screenFitsTerminal(columns, rows)) {
        paintScreen(colourPairs_, textScreen());
        paintSharedNotice(hostNotice(), rows);
    } else {
        paintNotice(columns, rows);
    }
    refresh();
    paintPending_ = false;
}

void TerminalHost::endOnSignal(int signal) {
    giveBackTerminal(session_);
    std::exit(128 + signal);
}

// A closed terminal ends the program as its hang-up signal does (129), however the two race:
// the input's end is mostly seen first. Input that ends without that signal (it was ignored,
// or nothing sent it) is one line and exit code 1.
void TerminalHost::endOnLostTerminal() {
    giveBackTerminal(session_);
    if (const int signal = awaitHangUp(HANG_UP_PATIENCE_MS); signal != 0) std::exit(128 + signal);
    std::fputs("drobbletop-txt: the terminal was closed or could not be read\n", stderr);
    std::exit(1);
}
