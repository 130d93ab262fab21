// The terminal host: the session, the painter and the key decoding put together.
#include "platform/terminal/terminal_host.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/devices.h"
#include "platform/screen_transcript.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_painter.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_size.h"

namespace {

// What came at once after a key without belonging to it: the next key wait reads it first.
std::optional<TerminalInput> leftOver;

// The screen is painted when the program waits with nothing left to read, not at each
// present: keys typed ahead (a paste of thousands) are taken without a paint for each.
bool paintPending = false;

void paintIfPending() {
    if (!paintPending) return;
    paintTerminal(textScreen());
    paintPending = false;
}

TerminalEvent nextEvent() {
    if (!leftOver) return waitForTerminal(paintIfPending);
    TerminalEvent event{TerminalEvent::Kind::Input, *leftOver};
    leftOver.reset();
    return event;
}

std::optional<KeyPress> keyOf(TerminalInput input) {
    InputOutcome outcome = decodeInput(input, inputAlreadyThere);
    leftOver = outcome.leftOver;
    return outcome.key;
}

// A resize, or a continue after a stop (which may have come with a resize and left the
// terminal in other modes): the size is read again and every cell repainted.
void takeInChange(TerminalEvent::Kind kind) {
    if (kind == TerminalEvent::Kind::Continued) {
        resumeTerminal();
    } else {
        followTerminalSize();
    }
    repaintTerminal(textScreen());
    paintPending = false;
}

}  // namespace

TerminalHost::TerminalHost() { startTerminal(); }

TerminalHost::~TerminalHost() { stopTerminal(); }

void TerminalHost::present() { paintPending = true; }

// Keys that come while the terminal is too small are not the game's: they are dropped.
KeyPress TerminalHost::waitForKey() {
    for (;;) {
        TerminalEvent event = nextEvent();
        if (event.kind != TerminalEvent::Kind::Input) {
            takeInChange(event.kind);
            continue;
        }
        if (!terminalShowsScreen()) continue;
        if (std::optional<KeyPress> key = keyOf(event.input)) return *key;
    }
}

// What comes meanwhile is decoded like any key, so that a sequence is dropped whole, and
// the keys are dropped.
void TerminalHost::pause(int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        std::optional<TerminalEvent> event = waitForTerminalAtMost(paintIfPending, static_cast<int>(left.count()));
        if (!event) break;
        if (event->kind != TerminalEvent::Kind::Input) {
            takeInChange(event->kind);
        } else {
            keyOf(event->input);
        }
    }
    leftOver.reset();
}

// The farewell stays readable: the screen's lines are written again on the normal screen.
void TerminalHost::finish(int exitCode) {
    stopTerminal();
    std::fputs(screenTranscript(textScreen()).c_str(), stdout);
    std::fflush(stdout);
    std::exit(exitCode);
}
