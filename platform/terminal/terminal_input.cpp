// Waiting for the terminal and for the ending signals at once.
#include "platform/terminal/terminal_input.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_signals.h"

namespace {

// One byte or key code, which either waits for its input or returns at once with what is
// there. Bytes, not characters: ncurses' own get_wch, given a byte that starts no character,
// goes on reading (and waiting) until its buffer is full, and the keys in it are lost.
std::optional<TerminalInput> readOnce(bool waitForIt) {
    nodelay(stdscr, waitForIt ? FALSE : TRUE);
    int value = wgetch(stdscr);
    if (value == ERR) return std::nullopt;
    return TerminalInput{value > 0xFF, static_cast<std::uint32_t>(value)};
}

// Readable with nothing to read is how a terminal says that its input has ended (end of
// file, or a hang-up where the poll did not say so itself).
bool inputHasEnded(short revents) {
    if ((revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
    int waiting = 0;
    return ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting == 0;
}

// A signal that arrived: an ending one ends the program here, the others are events.
std::optional<TerminalEvent> pendingSignalEvent() {
    int signal = takeSignal();
    if (signal == 0) return std::nullopt;
    if (isExitSignal(signal)) endOnSignal(signal);
    return TerminalEvent{signal == SIGCONT ? TerminalEvent::Kind::Continued : TerminalEvent::Kind::Resized, {}};
}

TerminalEvent inputEvent(TerminalInput input) { return {TerminalEvent::Kind::Input, input}; }

}  // namespace

TerminalEvent waitForTerminal(void (*beforeBlocking)()) {
    return *waitForTerminalAtMost(beforeBlocking, -1);
}

// A negative time waits for ever.
std::optional<TerminalEvent> waitForTerminalAtMost(void (*beforeBlocking)(), int milliseconds) {
    for (;;) {
        if (std::optional<TerminalEvent> event = pendingSignalEvent()) return *event;
        // What ncurses holds already (the rest of a sequence) comes first: poll() cannot see it.
        if (std::optional<TerminalInput> held = readOnce(false)) return inputEvent(*held);
        beforeBlocking();
        std::array<pollfd, 2> watched = {{{STDIN_FILENO, POLLIN, 0}, {signalDescriptor(), POLLIN, 0}}};
        nfds_t count = watched[1].fd < 0 ? 1 : 2;
        const int ready = poll(watched.data(), count, milliseconds);
        if (ready == 0) return std::nullopt;
        if (ready < 0) {
            if (errno == EINTR) continue;  // a signal, which the pipe then holds
            endOnLostTerminal();
        }
        if (watched[1].revents != 0) continue;
        if (inputHasEnded(watched[0].revents)) endOnLostTerminal();
        // Something came: read it whole, waiting for the rest of a sequence if need be.
        if (std::optional<TerminalInput> came = readOnce(true)) return inputEvent(*came);
        // An interrupted or empty read: the next round tells a signal and the end apart.
    }
}

std::optional<TerminalInput> inputAlreadyThere() {
    return readOnce(false);
}
