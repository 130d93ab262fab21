// Waiting for the terminal and for the ending signals at once.
#include "platform/terminal/terminal_input.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_signals.h"

namespace {

// One get_wch, which either waits for its input or returns at once with what is there.
std::optional<TerminalInput> readOnce(bool waitForIt) {
    nodelay(stdscr, waitForIt ? FALSE : TRUE);
    wint_t value = 0;
    int kind = wget_wch(stdscr, &value);
    if (kind == ERR) return std::nullopt;
    return TerminalInput{kind == KEY_CODE_YES, static_cast<std::uint32_t>(value)};
}

// Readable with nothing to read is how a terminal says that its input has ended (end of
// file, or a hang-up where the poll did not say so itself).
bool inputHasEnded(short revents) {
    if ((revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
    int waiting = 0;
    return ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting == 0;
}

void endOnPendingSignal() {
    if (int signal = takeExitSignal()) endOnSignal(signal);
}

}  // namespace

TerminalEvent eventOf(TerminalInput input) {
    if (input.isKeyCode && input.value == KEY_RESIZE) return {TerminalEvent::Kind::Resized, {}};
    return {TerminalEvent::Kind::Input, input};
}

TerminalEvent waitForTerminal() {
    for (;;) {
        endOnPendingSignal();
        // What ncurses holds already (the rest of a sequence, a resize it noted) comes
        // first: poll() cannot see it.
        if (std::optional<TerminalInput> held = readOnce(false)) return eventOf(*held);
        std::array<pollfd, 2> watched = {{{STDIN_FILENO, POLLIN, 0}, {exitSignalDescriptor(), POLLIN, 0}}};
        nfds_t count = watched[1].fd < 0 ? 1 : 2;
        if (poll(watched.data(), count, -1) < 0) {
            if (errno == EINTR) continue;  // a resize, a stop and continue, or an ending signal
            endOnLostTerminal();
        }
        if (watched[1].revents != 0) continue;
        if (inputHasEnded(watched[0].revents)) endOnLostTerminal();
        // Something came: read it whole, waiting for the rest of a sequence if need be.
        if (std::optional<TerminalInput> came = readOnce(true)) return eventOf(*came);
        // An interrupted or empty read: the next round tells a signal, a resize and the end apart.
    }
}

std::optional<TerminalInput> inputAlreadyThere() {
    return readOnce(false);
}
