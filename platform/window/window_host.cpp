// The window host: composes the frame when the program waits, shows it when it changed,
// and turns SDL's events into keys while it blocks for them.
#include "platform/window/window_host.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/devices.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/key_queue.h"
#include "platform/choices.h"
#include "platform/shared_game.h"
#include "platform/window/descriptor_watch.h"
#include "platform/window/key_translation.h"
#include "platform/window/printable.h"
#include "platform/window/quit_signals.h"
#include "platform/screen_transcript.h"
#include "platform/window/sdl_window.h"

namespace {

// The window's close button and the interrupt key end the program with this code; SIGTERM
// ends it with 143, as it does the text edition.
constexpr int INTERRUPTED = 130;

[[noreturn]] void fail(const char* what, const char* detail = "", const char* after = "") {
    const std::string line = printable(std::string(what) + detail + after);
    std::fprintf(stderr, "drobbletop-gfx: %s\n", line.c_str());
    std::exit(1);
}

bool needsRedraw(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return true;
    default:
        return false;
    }
}

// The text a key-down typed follows it at once in SDL's queue; takes it from there.
std::string_view takeTypedText(SDL_Event& storage) {
    if (SDL_PeepEvents(&storage, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return {};
    if (storage.type != SDL_TEXTINPUT) return {};
    SDL_PeepEvents(&storage, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return storage.text.text;
}

}  // namespace

struct WindowHost::State {
    Font font;
    SdlWindow window;
    // The last frame presented; while the program waits, the screens do not change, so it
    // is also what a redraw shows.
    Frame frame;
    bool anythingShown = false;
    bool redrawPending = false;
    KeyQueue keys;
    DescriptorWatch network;

    [[noreturn]] void end(int exitCode) {
        window.close();
        std::exit(exitCode);
    }

    // `prompt`: what the game waits for, whose choices a click may take; none while the
    // program pauses, when clicks type nothing.
    void handle(SDL_Event& event, const Prompt* prompt) {
        switch (event.type) {
        case SDL_QUIT:  // SIGINT or SIGTERM
            end(quitExitCode(INTERRUPTED));
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) end(INTERRUPTED);
            redrawPending = redrawPending || needsRedraw(event.window);
            break;
        case SDL_KEYDOWN: {
            const SDL_Keysym keysym = event.key.keysym;
            if (translateKeyDown(keysym, takeTypedText(event), keys) == WindowCommand::ToggleFullscreen)
                window.toggleFullscreen();
            break;
        }
        case SDL_TEXTINPUT:
            translateText(event.text.text, keys);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The second click of a double click is no second move.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.clicks < 2 && prompt != nullptr)
                if (auto point = window.framePointAt(event.button.x, event.button.y))
                    typeClick(*prompt, point->x, point->y, keys);
            break;
        default:
            break;
        }
    }

    // Takes every event that is there; only when none is left does it redraw and block,
    // for at most `milliseconds` when that is not negative. False when that time passed.
    bool nextEvent(SDL_Event& event, int milliseconds = -1) {
        if (SDL_PollEvent(&event)) return true;
        if (redrawPending && anythingShown) window.show(frame);
        redrawPending = false;
        if (milliseconds < 0) {
            if (!SDL_WaitEvent(&event)) fail("lost the window: ", SDL_GetError());
            return true;
        }
        // SDL gives no way to tell its time running out from an error here.
        return SDL_WaitEventTimeout(&event, milliseconds) != 0;
    }
};

// Both fonts are read before the window opens, so that a broken one is told at once rather
// than when the board is first drawn; the graphics device reads its font again as it opens.
WindowHost::WindowHost() : state_(std::make_unique<State>()) {
    if (!loadFont(TEXT_FONT_PATH, CELL_HEIGHT, state_->font))
        fail("cannot read the text font ", TEXT_FONT_PATH, " (from the Debian package console-data)");
    Font graphicsFont;
    if (!loadFont(graphicsFontPath(), GRAPHICS_FONT_HEIGHT, graphicsFont))
        fail("cannot read the graphics font ", graphicsFontPath(), " (from the Debian package console-data)");
    std::string problem;
    if (!state_->window.open("Drobbletop", problem)) fail(problem.c_str());
}

WindowHost::~WindowHost() = default;

void WindowHost::present() {
    State& s = *state_;
    ChangedRows changed = graphicsIsOpen() ? composeGraphicsFrame(framebuffer(), s.frame)
                                           : composeTextFrame(textScreen(), s.font, true, s.frame);
    changed.add(composeNotice(hostNotice(), s.font, s.frame));
    // Only the rows that changed go to the screen, unless the window asked to be drawn anew.
    if (!s.anythingShown || s.redrawPending) {
        s.window.show(s.frame);
        s.anythingShown = true;
        s.redrawPending = false;
    } else if (changed.any()) {
        s.window.showRows(s.frame, changed);
    }
}

// A present puts the frame into the window at once already.
void WindowHost::presentNow() { present(); }

// The steady clock, as the terminal's: an online game's session takes its first times before
// the host (and SDL) starts, and goes on with the host's clock.
std::int64_t WindowHost::clockMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::optional<KeyPress> WindowHost::takeKey() { return state_->keys.pop(); }

// One event: one that SDL holds already, or else the redraw the window asked for and a wait
// for the next.
// In a game shared with another device the wait also ends when the network brought something
// or the game's time comes.
void WindowHost::awaitInput(const Prompt& prompt) {
    State& s = *state_;
    const WakeSources wake = sharedGameWake();
    s.network.rearm(wake.descriptor);
    int milliseconds = -1;
    if (wake.at) milliseconds = static_cast<int>(std::clamp<std::int64_t>(*wake.at - clockMilliseconds(), 0, 1 << 30));
    SDL_Event event;
    if (!s.nextEvent(event, milliseconds) || s.network.isWake(event.type)) return;
    s.handle(event, &prompt);
}

// The window goes on answering its events (a redraw, full screen, the close button); the
// keys they give are dropped. The events still in SDL's queue when the time is up, those
// that came while the program worked among them, are answered as well.
void WindowHost::pause(int milliseconds) {
    State& s = *state_;
    SDL_Event event;
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(milliseconds);
    for (Uint64 now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
        if (!s.nextEvent(event, static_cast<int>(deadline - now))) continue;
        s.handle(event, nullptr);
    }
    while (SDL_PollEvent(&event)) s.handle(event, nullptr);
    s.keys.clear();
}

void WindowHost::finish(int exitCode) {
    state_->window.close();
    if (exitCode != 0) std::fputs(screenTranscript(textScreen()).c_str(), stderr);
    std::exit(exitCode);
}
