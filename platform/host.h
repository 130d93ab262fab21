// The host shows the screens and supplies the keys: the terminal host, the window host,
// the browser host or the scripted host of the tests. The console and the graphics device
// call it only to present before a wait, to wait for a key, to pause and to end; a pause
// that counts the program's own work shows the screen at once and reads the host's clock.
#pragma once

#include <cstdint>
#include <optional>

struct Prompt;


// One key press: a code page 850 character, or the scan code of a key without one.
struct KeyPress {
    std::uint8_t code = 0;
    bool extended = false;
    // The first key of a click's or a button's answer at a typed line: the line editor rubs
    // out what was typed before it, so that the line is the answer alone.
    bool replacesLine = false;
};

class Host {
public:
    virtual ~Host() = default;
    // Shows the text screen, or the graphics screen while the device is open.
    virtual void present() = 0;
    // Shows what was presented at once, although the program goes on working instead of
    // waiting: the hosts that show only when the program waits show it here too.
    virtual void presentNow() = 0;
    // A monotonic clock in milliseconds, from any start.
    virtual std::int64_t clockMilliseconds() = 0;
    // The oldest key that this device's keyboard, pointer or buttons gave and the game has not
    // read yet, taken from the host's queue; none when the queue is empty. The game reads keys
    // through waitForKey (platform/key_wait.h), which calls this and awaitInput.
    virtual std::optional<KeyPress> takeKey() = 0;
    // Blocks until something has come that may have queued a key (a key, a click, a redraw or
    // a resize, or no more than the end of the escape delay) and takes it in, queuing its
    // keys. `prompt` says what the game waits for, for as long as this call blocks: the hosts
    // with a pointer turn a click on its choices into their keys (typeClick, in
    // platform/choices.h), and the page shows them as buttons. The terminal takes no clicks
    // and looks only at the keys.
    virtual void awaitInput(const Prompt& prompt) = 0;
    // Blocks for about `milliseconds` (0 or more), after the screen was presented, with
    // nothing running meanwhile; the keys pressed in that time are dropped, and so are those
    // that came while the program worked and wait to be read, also when `milliseconds` is 0.
    // What ends the program while it waits for a key (the interrupt key, the close button,
    // the ending signals) ends it here at once as well.
    virtual void pause(int milliseconds) = 0;
    // Restores the terminal or closes the window and ends the process.
    [[noreturn]] virtual void finish(int exitCode) = 0;
};

// The language the player chose, for what a host says in its own words (the browser page's
// notice at the end). German until the player chooses.
enum class HostLanguage : std::uint8_t { German, English };
void setHostLanguage(HostLanguage language);
HostLanguage hostLanguage();
// Whether the player has chosen yet (the page speaks both languages until then).
bool hostLanguageChosen();

void installHost(Host& host);
// Forgets the host if it is the installed one; a host that goes away calls this.
void uninstallHost(Host& host);
Host& currentHost();
// The installed host, or null before one is.
Host* installedHost();

// Ends the program: the host presents, then restores the terminal or closes the window, and
// the process exits with `exitCode`.
[[noreturn]] void endProgram(int exitCode);
