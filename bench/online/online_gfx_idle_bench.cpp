// Idle benchmark of drobbletop-gfx online, under a private Xvfb: pairs of windows that joined
// a game through a private mosquitto wait at the first move prompt, the creator at its own
// and the joiner at the other player's, beside the program at one keyboard at the same prompt
// (the shared online idle benchmark).
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/online/online_idle.h"
#include "bench/programs/gfx_game_steps.h"
#include "bench/programs/private_display.h"
#include "bench/programs/window_session.h"

namespace {

enum Device : unsigned { CREATOR = 1, JOINER = 2, BOTH = CREATOR | JOINER };

// Keys typed on one device of the pair, a key at a time, and the devices whose screen each
// key changes.
struct PairKeys {
    Device typist;
    std::string_view keys;
    unsigned changes;
};
// Each device's own front door; the game begins once both chose "start game" (the first to
// choose it waits, with a notice); each player picks the own colour and types the own name,
// and the other device shows them.
constexpr PairKeys KEYS_TO_THE_BOARD_ONLINE[] = {
    {CREATOR, "e", CREATOR}, {JOINER, "e", JOINER}, {CREATOR, "s", CREATOR}, {JOINER, "s", BOTH},
    {CREATOR, "1", JOINER},  {JOINER, "4", CREATOR}, {CREATOR, "Ann\r", JOINER}, {JOINER, "Ben\r", CREATOR},
};

// Until the whole window shows `picture`; false when it did not by `deadline`.
bool waitUntilShows(PrivateDisplay& display, Window window, const std::vector<unsigned long>& picture,
                    Clock::time_point deadline) {
    const Strip whole = wholeWindow(display, window);
    while (display.pixels(window, whole) != picture) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class PairDriver {
public:
    PairDriver(PrivateDisplay& display, OnlinePair<WindowSession>& pair) : display_(display), pair_(pair) {}

    // From the language prompt of both to the board.
    bool toTheBoard() {
        for (const PairKeys& step : KEYS_TO_THE_BOARD_ONLINE)
            for (char key : step.keys)
                if (!typeAndSee(step.typist, key, step.changes)) return false;
        const FrameGeometry frame = FrameGeometry::of(display_.size(window(CREATOR)));
        return display_.waitUntilLit(window(CREATOR), frame.baseStrip(), Clock::now() + FRAME_TIMEOUT) &&
               display_.waitUntilLit(window(JOINER), frame.baseStrip(), Clock::now() + FRAME_TIMEOUT);
    }

private:
    Window window(Device device) const { return (device == CREATOR ? pair_.creator : pair_.joiner)->window(); }
    std::vector<unsigned long> picture(Window shown) { return display_.pixels(shown, wholeWindow(display_, shown)); }

    // The key on the typist's window, then until each window it changes has changed.
    bool typeAndSee(Device typist, char key, unsigned changes) {
        std::vector<std::pair<Window, std::vector<unsigned long>>> before;
        for (const Device device : {CREATOR, JOINER})
            if (changes & device)
                before.emplace_back(window(device), picture(window(device)));
        display_.focus(window(typist));
        display_.type(std::string_view(&key, 1));
        for (const auto& [watched, pixels] : before)
            if (!display_.waitForChange(watched, wholeWindow(display_, watched), pixels, Clock::now() + FRAME_TIMEOUT))
                return false;
        return true;
    }

    PrivateDisplay& display_;
    OnlinePair<WindowSession>& pair_;
};

// Room for the two windows of a pair side by side, each at the size it takes at one keyboard
// on the benchmarks' usual screen, so that neither covers what the other shows.
constexpr const char* SCREEN = "2600x1024x24";
constexpr int SECOND_WINDOW_LEFT = 1300;

}  // namespace

int main() {
    PrivateDisplay display(SCREEN);
    if (!display.becomeTheDisplay("bench_online_gfx_idle")) return 1;
    const std::string program = besideThisProgram(GRAPHICS_EDITION.program);
    TestBroker broker;
    broker.start();
    // The language prompt as a window at one keyboard first shows it: a device online shows
    // it too once both devices are seated.
    std::vector<unsigned long> languagePrompt;
    const auto openAlone = [&] {
        auto session = std::make_unique<WindowSession>(display, program, firstTextLine, FRAME_TIMEOUT);
        if (!session->shown()) return std::unique_ptr<WindowSession>();
        if (languagePrompt.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            languagePrompt = display.pixels(session->window(), wholeWindow(display, session->window()));
        }
        if (!bringToTheBoard(display, session->window())) return std::unique_ptr<WindowSession>();
        return session;
    };
    const auto openPair = [&](CreatedGames& games) {
        OnlinePair<WindowSession> pair;
        const std::string online = onlineArgument(broker);
        const std::string creating = launcher(broker, "create", program, online);
        pair.creator = std::make_unique<WindowSession>(display, creating, firstTextLine, FRAME_TIMEOUT);
        const std::optional<std::string> code = games.next(CODE_TIMEOUT);
        // Side by side with the joiner's window: SDL centres each on the screen.
        if (!pair.creator->shown() || !code ||
            !display.move(pair.creator->window(), SECOND_WINDOW_LEFT, 0, Clock::now() + FRAME_TIMEOUT))
            return OnlinePair<WindowSession>{};
        const std::string joining = launcher(broker, "join-" + *code, program, online + " --join=" + *code);
        pair.joiner = std::make_unique<WindowSession>(display, joining, firstTextLine, FRAME_TIMEOUT);
        const Clock::time_point deadline = Clock::now() + FRAME_TIMEOUT;
        if (!pair.joiner->shown() || !display.move(pair.joiner->window(), 0, 0, deadline) ||
            !waitUntilShows(display, pair.creator->window(), languagePrompt, deadline) ||
            !waitUntilShows(display, pair.joiner->window(), languagePrompt, deadline) ||
            !PairDriver(display, pair).toTheBoard())
            return OnlinePair<WindowSession>{};
        return pair;
    };
    return onlineIdleBenchmark<WindowSession>(GRAPHICS_EDITION, broker, openAlone, openPair);
}
