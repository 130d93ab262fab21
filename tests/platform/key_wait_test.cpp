// The one wait for a key: a queued key is read without the host's wait, the wait goes on
// until something queued a key, and each host's wait gets the prompt; the scripted host
// through it: a click's keys all read before the script goes on, a click beside the choices
// typing nothing, the script's end.
#include "platform/key_wait.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/choices.h"
#include "platform/key_queue.h"
#include "platform/scripted/scripted_host.h"

namespace {

// A host whose waits are counted, each queueing what the test planned for it.
class CountingHost final : public Host {
public:
    KeyQueue keys;
    // What each wait queues, in order; a wait beyond them queues nothing.
    std::vector<std::optional<KeyPress>> comingAtWaits;
    std::vector<const Prompt*> promptsAwaited;

    void present() override {}
    void presentNow() override {}
    std::int64_t clockMilliseconds() override { return 0; }
    std::optional<KeyPress> takeKey() override { return keys.pop(); }
    void awaitInput(const Prompt& prompt) override {
        const std::size_t wait = promptsAwaited.size();
        promptsAwaited.push_back(&prompt);
        if (wait >= comingAtWaits.size()) std::abort();  // the test planned fewer waits
        if (comingAtWaits[wait]) keys.push(*comingAtWaits[wait]);
    }
    void pause(int) override {}
    [[noreturn]] void finish(int) override { std::abort(); }
};

constexpr KeyPress key(char ch) { return {static_cast<std::uint8_t>(ch), false}; }

TEST(KeyWait, AKeyQueuedBeforeTheWaitIsReadWithoutWaiting) {
    CountingHost host;
    host.keys.push(key('a'));
    host.keys.push(key('b'));
    EXPECT_EQ(waitForKey(host, ANY_KEY).code, 'a');
    EXPECT_EQ(waitForKey(host, ANY_KEY).code, 'b');
    EXPECT_TRUE(host.promptsAwaited.empty());
}

// A wait that brought no key (a redraw, a resize, the escape delay running out) is followed
// by another, with the same prompt, until one does.
TEST(KeyWait, WaitsAgainUntilAKeyCame) {
    CountingHost host;
    host.comingAtWaits = {std::nullopt, std::nullopt, key('4')};
    const std::array<Choice, 1> choices{{{"4", textCellsArea(1, 1, 1), "4"}}};
    const Prompt prompt{PromptKind::Choices, choices};
    EXPECT_EQ(waitForKey(host, prompt).code, '4');
    ASSERT_EQ(host.promptsAwaited.size(), 3u);
    for (const Prompt* awaited : host.promptsAwaited) EXPECT_EQ(awaited, &prompt);
}

// The scripted host's waits counted by its wait hook.
void countWait(void* waits, std::size_t) { ++*static_cast<int*>(waits); }

// A choice of a typed line: its click types two keys, its letter and Enter.
constexpr std::array<Choice, 1> TWO_KEY_CHOICE{{{"j", textCellsArea(1, 1, 4), "Ja"}}};
constexpr Prompt TWO_KEY_PROMPT{PromptKind::LineChoices, TWO_KEY_CHOICE};

TEST(KeyWait, AClickOfTheScriptGivesAllItsKeysBeforeTheScriptGoesOn) {
    ScriptedHost host;
    int waits = 0;
    host.onWait(countWait, &waits);
    const FrameArea area = TWO_KEY_CHOICE[0].area;
    host.click(area.left, area.top).type("x");
    EXPECT_EQ(waitForKey(host, TWO_KEY_PROMPT).code, 'j');
    EXPECT_EQ(waitForKey(host, TWO_KEY_PROMPT).code, '\r');
    EXPECT_EQ(waits, 1) << "the click's second key came from the queue, without a wait";
    EXPECT_EQ(waitForKey(host, TWO_KEY_PROMPT).code, 'x');
    EXPECT_EQ(waits, 2);
    EXPECT_THROW(waitForKey(host, TWO_KEY_PROMPT), ScriptExhausted);
}

TEST(KeyWait, AScriptedClickBesideTheChoicesTypesNothingAndTheWaitGoesOn) {
    ScriptedHost host;
    const FrameArea area = TWO_KEY_CHOICE[0].area;
    host.click(area.right + 1, area.top).type("x");
    EXPECT_EQ(waitForKey(host, TWO_KEY_PROMPT).code, 'x');
    EXPECT_EQ(host.keysRead(), 2u);
}

// A pause drops what a click queued and the game did not read, as the real hosts drop their
// queues.
TEST(KeyWait, APauseDropsTheKeysAScriptedClickLeftUnread) {
    ScriptedHost host;
    const FrameArea area = TWO_KEY_CHOICE[0].area;
    host.click(area.left, area.top).type("x");
    EXPECT_EQ(waitForKey(host, TWO_KEY_PROMPT).code, 'j');
    host.pause(0);
    EXPECT_EQ(waitForKey(host, TWO_KEY_PROMPT).code, 'x');
}

}  // namespace
