// The online soak's device: the host, its choice of keys, and the program.
#include "tests/online/soak/soak_device.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "apps/editions.h"
#include "apps/online/online_start.h"
#include "flow/front_door.h"
#include "platform/choices.h"
#include "platform/devices.h"
#include "platform/key_queue.h"
#include "platform/keys.h"
#include "platform/screen_transcript.h"
#include "platform/shared_game.h"
#include "tests/online/soak/game_records.h"
#include "tests/soak/game_checks.h"
#include "tests/soak/screen_checks.h"

namespace {

using Random = std::mt19937_64;

// How long a wait at the other player's prompt blocks at most without a wake-up, and a wait
// at a prompt of this device's that comes back without progress (the rendezvous).
constexpr int OTHER_PROMPT_MILLISECONDS = 1000;
constexpr int REPEATED_WAIT_MILLISECONDS = 50;
constexpr std::string_view NAME_LETTERS = "abcdef";
constexpr std::string_view CODE_LABEL = "Game code:";

std::int64_t steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool chance(Random& random, int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }

int below(Random& random, std::size_t count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random);
}

std::uint8_t strayKey(Random& random) { return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(32, 126)(random)); }

// The farewell, after the one line of an end from the other device where there is one.
bool showsEnd(const TextScreen& screen) { return showsFarewell(screen, 1) || showsFarewell(screen, 2); }

class DeviceHost final : public Host {
public:
    DeviceHost(const DeviceSettings& settings, const GameState& state)
        : settings_(settings), state_(state), random_(settings.seed), timing_(~settings.seed),
          records_(std::fopen(settings.records.c_str(), "w")), screens_(std::fopen(settings.screens.c_str(), "w")) {
        if (records_ == nullptr || screens_ == nullptr) fail("cannot write the records");
    }

    void present() override {}
    void presentNow() override {}
    std::int64_t clockMilliseconds() override { return steadyMilliseconds(); }
    std::optional<KeyPress> takeKey() override { return queue_.pop(); }

    void awaitInput(const Prompt& prompt) override {
        check();
        if (settings_.creates && !codeTold_) tellCode();
        const bool repeated = &prompt == lastPrompt_;
        lastPrompt_ = &prompt;
        if (!typesAt(prompt)) return awaitOtherDevice();
        // The rendezvous comes back to the same wait until the other device is there: how
        // often depends on time, so it takes no keys of the seed's.
        if (repeated && prompt.owner == KeyOwner::Device && prompt.kind == PromptKind::AnyKey) {
            awaitWake(REPEATED_WAIT_MILLISECONDS);
            return type("\r");
        }
        if (chance(timing_, 10))
            std::this_thread::sleep_for(std::chrono::milliseconds(chance(timing_, 10) ? 20 : below(timing_, 4)));
        typeFor(prompt);
    }

    // The game's pauses pass at once, or within a few milliseconds; what was typed is dropped.
    void pause(int) override {
        queue_.clear();
        if (chance(timing_, 20)) std::this_thread::sleep_for(std::chrono::milliseconds(below(timing_, 3)));
    }

    [[noreturn]] void finish(int exitCode) override {
        writeScreen("the end");
        if (!showsEnd(textScreen())) fail("the program ended without the farewell");
        std::fclose(records_);
        std::fclose(screens_);
        std::fflush(stdout);
        _exit(exitCode);
    }

private:
    [[noreturn]] void fail(const char* what) {
        std::fprintf(stderr, "soak device (seed %llu): %s\n%s", static_cast<unsigned long long>(settings_.seed), what,
                     screenTranscript(textScreen()).c_str());
        _exit(3);
    }

    void writeScreen(const char* heading) {
        std::fprintf(screens_, "-- %s\n%s", heading, screenTranscript(textScreen()).c_str());
        std::fflush(screens_);
    }

    // At every wait: the screens show the game, and an ended game is written down once.
    void check() {
        // The other device may end the game at any prompt: the farewell then shows no board.
        const bool ending = showsEnd(textScreen());
        if (const char* broken = ending ? nullptr : checkScreens(state_, settings_.edition, 0, shownScreens()))
            fail(broken);
        if (const std::optional<std::string> line = trackGame(tracker_, state_)) {
            std::fprintf(records_, "%s\n", line->c_str());
            std::fflush(records_);
            writeScreen(line->c_str());
        }
    }

    // The creator's invitation, read off the screen as the player reads it.
    void tellCode() {
        const std::string screen = screenTranscript(textScreen());
        const std::size_t at = screen.find(CODE_LABEL);
        if (at == std::string::npos) return;
        const std::size_t from = screen.find_first_not_of(' ', at + CODE_LABEL.size());
        std::printf("code %s\n", screen.substr(from, screen.find_first_of(" \n", from) - from).c_str());
        std::fflush(stdout);
        codeTold_ = true;
    }

    // This device types at its own prompts and its player's, unless its game waits for a
    // device (the notice shows).
    bool typesAt(const Prompt& prompt) const {
        if (!hostNotice().empty()) return false;
        if (prompt.owner == KeyOwner::Device) return true;
        const SharedGame* game = sharedGame();
        return game != nullptr && game->localPlayer() != 0 && keyOwnerOf(game->localPlayer()) == prompt.owner;
    }

    // Now and then a stray key, which the online game must drop; then the wait for the network.
    void awaitOtherDevice() {
        if (chance(timing_, 10)) queue_.push({strayKey(timing_), false});
        awaitWake(OTHER_PROMPT_MILLISECONDS);
    }

    void awaitWake(int boundMilliseconds) {
        const WakeSources wake = sharedGameWake();
        std::int64_t timeout = boundMilliseconds;
        if (wake.at) timeout = std::clamp<std::int64_t>(*wake.at - steadyMilliseconds(), 0, timeout);
        pollfd descriptor{wake.descriptor, POLLIN, 0};
        poll(&descriptor, wake.descriptor >= 0 ? 1 : 0, static_cast<int>(timeout));
    }

    void type(std::string_view keys) {
        for (const char ch : keys) queue_.push({static_cast<std::uint8_t>(ch), false});
    }

    void typeChoice(const Prompt& prompt, std::size_t index) {
        type(prompt.choices[index].keys);
        if (prompt.kind == PromptKind::LineChoices) type("\r");
    }

    void typeFor(const Prompt& prompt) {
        const bool choices = !prompt.choices.empty();
        if (chance(random_, 4)) {
            queue_.push({strayKey(random_), false});
            if (prompt.kind == PromptKind::LineChoices || prompt.kind == PromptKind::Line) type("\r");
        } else if (choices && prompt.owner == KeyOwner::Device && gameHasEnded(state_) && prompt.choices.size() == 2) {
            // The replay question: yes until the device has played its games, then no.
            typeChoice(prompt, tracker_.games >= settings_.games || chance(random_, 2) ? 1 : 0);
        } else if (choices) {
            typeChoice(prompt, startChoice(prompt).value_or(below(random_, prompt.choices.size())));
        } else if (prompt.kind == PromptKind::Line && prompt.owner != KeyOwner::Device) {
            typeName();
        } else {
            type("\r");
        }
    }

    // At the menu, mostly "start game"; elsewhere none.
    std::optional<std::size_t> startChoice(const Prompt& prompt) {
        if (chance(random_, 10)) return std::nullopt;
        for (std::size_t i = 0; i < prompt.choices.size(); ++i)
            if (prompt.choices[i].keys.find_first_of("sS") == 0) return i;
        return std::nullopt;
    }

    // One to three letters of a few, so that the two names are now and then the same.
    void typeName() {
        const int letters = 1 + below(random_, 3);
        for (int i = 0; i < letters; ++i) queue_.push({static_cast<std::uint8_t>(NAME_LETTERS[below(random_, NAME_LETTERS.size())]), false});
        type("\r");
    }

    const DeviceSettings& settings_;
    const GameState& state_;
    // The keys at this device's prompts, from the seed, so that a seed replays them; and what
    // depends on time (delays, stray keys while the other device is awaited), apart from them.
    Random random_;
    Random timing_;
    std::FILE* records_;
    std::FILE* screens_;
    KeyQueue queue_;
    GameTracker tracker_;
    const Prompt* lastPrompt_ = nullptr;
    bool codeTold_ = false;
};

constexpr const char* programOf(EditionKind kind) { return kind == EditionKind::Text ? "drobbletop-txt" : "drobbletop-gfx"; }

}  // namespace

void runDevice(const DeviceSettings& settings) {
    StartOptions options;
    options.broker = parseBrokerAddress("mqtt://127.0.0.1:" + std::to_string(settings.port));
    if (!settings.creates) options.join = parseGameCode(settings.code);
    if (!options.broker || (!settings.creates && !options.join)) {
        std::fprintf(stderr, "soak device: no broker or no code\n");
        _exit(2);
    }
    const bool text = settings.edition == EditionKind::Text;
    connectOnline(options, text ? OnlineEdition::Text : OnlineEdition::Graphics, programOf(settings.edition));
    static GameState state;
    static DeviceHost host(settings, state);
    installHost(host);
    seatOnline(options, programOf(settings.edition));
    static const Edition edition = text ? textEdition(options) : graphicsEdition(options);
    runProgram(state, edition);
    host.finish(0);
}
