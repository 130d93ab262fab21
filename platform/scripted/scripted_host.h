// The host of the tests and benchmarks: keys come from a script, the screens are read back
// directly, and the end of the program is thrown as ProgramExit so that tests can see the
// exit code. A script that runs out throws ScriptExhausted instead of waiting. Its clock is
// virtual: it moves only when a pause or the test moves it, so nothing waits in real time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/devices.h"
#include "platform/choices.h"
#include "platform/host.h"
#include "platform/key_queue.h"
#include "platform/keys.h"

struct ProgramExit {
    int exitCode;
};

struct ScriptExhausted : std::exception {
    const char* what() const noexcept override { return "the key script ran out"; }
};

class ScriptedHost final : public Host {
public:
    // Called at every wait for a key, after the screen was presented, with the script's
    // entries read so far.
    using WaitHook = void (*)(void* context, std::size_t keysRead);

    ScriptedHost();
    ~ScriptedHost() override;

    // Characters typed one by one (code page 850 bytes).
    ScriptedHost& type(std::string_view characters);
    ScriptedHost& press(SpecialKey key);
    ScriptedHost& pressAlt(char letter);
    ScriptedHost& pressRaw(KeyPress key);
    // Characters typed while the program pauses: the next pause drops them, as a real
    // host drops the keys pressed meanwhile. A program that reads keys instead gets them.
    ScriptedHost& typeDuringPause(std::string_view characters);
    // A click at frame pixel (x, y): the keys it types at the prompt the game waits at, which
    // the game reads before the script goes on, else nothing, and the wait goes on with the
    // next entry of the script.
    ScriptedHost& click(int x, int y);
    // Reserves room for `count` keys, so that adding them allocates nothing later.
    void reserve(std::size_t count);

    // The hook is called where a real host would block: when no key is queued (the second
    // key of a click is read without a wait).
    void onWait(WaitHook hook, void* context);
    // Called at every pause, after the screen was presented, with the pauses so far.
    void onPause(WaitHook hook, void* context);
    // Called at every present at once, with those presents so far.
    void onPresentNow(WaitHook hook, void* context);
    // Moves the clock on, as the time that the program's work takes.
    void advanceClock(int milliseconds) { clock_ += milliseconds; }
    std::size_t keysRead() const { return next_; }
    // What the game waits for: valid during a wait hook, and until the next wait.
    const Prompt& prompt() const { return *prompt_; }
    std::size_t keysLeft() const { return script_.size() - next_; }
    // The presents so far, and how many of them were presents at once.
    std::size_t presents() const { return presents_; }
    std::size_t presentsNow() const { return presentsNow_; }
    // The pauses so far and their milliseconds in all; a pause passes at once, moving the
    // clock on by its milliseconds.
    std::size_t pauses() const { return pauses_; }
    long pausedMilliseconds() const { return pausedMilliseconds_; }
    // The keys typed during pauses that pauses dropped.
    std::size_t droppedKeys() const { return droppedKeys_; }

    void present() override;
    void presentNow() override;
    std::int64_t clockMilliseconds() override { return clock_; }
    std::optional<KeyPress> takeKey() override { return queued_.pop(); }
    // Takes the script's next entry: its key, or the keys its click types; at the script's
    // end throws ScriptExhausted.
    void awaitInput(const Prompt& prompt) override;
    void pause(int milliseconds) override;
    [[noreturn]] void finish(int exitCode) override;

private:
    struct Entry {
        KeyPress key;
        bool isClick = false;
        int x = 0, y = 0;
    };
    std::vector<Entry> script_;
    std::size_t next_ = 0;
    const Prompt* prompt_ = &ANY_KEY;
    // What the entries taken so far gave and the game has not read yet.
    KeyQueue queued_;
    std::size_t presents_ = 0;
    std::size_t presentsNow_ = 0;
    std::size_t pauses_ = 0;
    long pausedMilliseconds_ = 0;
    std::int64_t clock_ = 0;
    WaitHook hook_ = nullptr;
    void* hookContext_ = nullptr;
    WaitHook pauseHook_ = nullptr;
    void* pauseHookContext_ = nullptr;
    WaitHook presentNowHook_ = nullptr;
    void* presentNowHookContext_ = nullptr;
    // Where each run of keys typed during a pause begins and ends in script_.
    std::vector<std::pair<std::size_t, std::size_t>> pauseKeys_;
    std::size_t droppedKeys_ = 0;
};

// Runs `program` and returns the exit code it ends with, or -1 when it returns instead.
// A script that runs out propagates as ScriptExhausted.
template <class Program>
int exitCodeOf(Program&& program) {
    try {
        program();
    } catch (const ProgramExit& exit) {
        return exit.exitCode;
    }
    return -1;
}
