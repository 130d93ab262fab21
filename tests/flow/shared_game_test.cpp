// The flow of a game shared with another device: it starts when both devices chose to start,
// each coin tells the other device how the game stands, leaving tells it at once, and an end
// from outside (the other device left or stayed away, the two fell out of step, the link was
// lost) is one line in the device's language and the farewell.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flow/front_door.h"
#include "platform/shared_game.h"
#include "rules/game_hash.h"
#include "tests/flow/game_test_support.h"

namespace {

// What the flow told the shared game, with the key of the script it was at.
struct FakeSharedGame final : SharedGame {
    explicit FakeSharedGame(RecordingHost& recorder, std::uint8_t localSeat) : run(recorder), seat(localSeat) {
        installSharedGame(*this);
    }
    ~FakeSharedGame() override { uninstallSharedGame(*this); }
    std::uint8_t localPlayer() const override { return seat; }
    void awaitStart() override { startsAt.push_back({run.host.keysRead(), screenText(textScreen())}); }
    void noteStep(std::uint64_t hash) override { steps.push_back(hash); }
    void leave() override { leftAt.push_back(run.host.keysRead()); }
    void noteRecord(const Record& record) override { lastColumns = std::string(record.columns); }
    std::optional<KeyPress> takeKey(Host& host, const Prompt&) override { return host.takeKey(); }
    Record awaitRecord() override {
        screensAtRecord.push_back(textScreen());
        if (watched.empty()) throw ScriptExhausted{};
        const Record next = watched.front();
        watched.erase(watched.begin());
        return next;
    }
    std::vector<Record> watched;
    std::vector<TextScreen> screensAtRecord;  // the screen each time the next record is awaited
    int wakeDescriptor() const override { return -1; }
    std::optional<std::int64_t> wakeTime() const override { return std::nullopt; }

    struct Start {
        std::size_t key;
        std::string screen;
    };
    RecordingHost& run;
    std::uint8_t seat;
    std::vector<Start> startsAt;
    std::vector<std::uint64_t> steps;
    std::vector<std::size_t> leftAt;
    std::string lastColumns;
};

struct SharedRun : RecordingHost {
    GameState state;
    Edition edition = textEdition({});
    int run() {
        return runScript([&] { runProgram(state, edition); });
    }
};

TEST(SharedGame, StartsWhenBothChoseToAndTellsEachCoin) {
    SharedRun run;
    FakeSharedGame shared(run, 1);
    run.type("es").type("Ann\r").type("Ben\r").type("44").type("q ");
    EXPECT_EQ(run.run(), 0);
    ASSERT_EQ(shared.startsAt.size(), 1u);
    EXPECT_EQ(shared.startsAt[0].key, 2u) << "before the first name";
    EXPECT_NE(shared.startsAt[0].screen.find("Waiting for the other device to start the game..."), std::string::npos)
        << shared.startsAt[0].screen;
    // After each of the two coins, the game's hash: two coins in column 4, at the second move.
    ASSERT_EQ(shared.steps.size(), 2u);
    EXPECT_NE(shared.steps[0], shared.steps[1]);
    GameState afterSecondCoin = run.state;
    afterSecondCoin.moveNumber = 2;
    EXPECT_EQ(shared.steps[1], hashOfGame(afterSecondCoin));
    EXPECT_EQ(shared.lastColumns, "44");
    // The quit key (key 12) leaves at once, before the farewell waits for its key.
    EXPECT_EQ(shared.leftAt, std::vector<std::size_t>{13});
}

// Each end from outside, at the move prompt of the first game, in both languages.
TEST(SharedGame, AnEndFromOutsideIsOneLineAndTheFarewell) {
    const struct {
        SharedEnd end;
        Language language;
        std::uint8_t seat;
        const char* line;
        int exitCode;
    } cases[] = {
        {SharedEnd::PeerLeft, Language::English, 1, "Ben has left the game.", 0},
        {SharedEnd::PeerLeft, Language::German, 2, "Ann hat das Spiel verlassen.", 0},
        {SharedEnd::PeerGone, Language::English, 2, "Ann did not come back and has left the game.", 0},
        {SharedEnd::OutOfStep, Language::German, 1,
         "Die beiden Geräte zeigen nicht mehr dasselbe Spiel; es ist beendet.", 1},
        {SharedEnd::LinkLost, Language::English, 1, "The connection to the broker is lost; the game has ended.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SharedRun run;
        FakeSharedGame shared(run, c.seat);
        run.type(c.language == Language::English ? "es" : "ds").type("Ann\r").type("Ben\r").type("4").type("!");
        const std::size_t endsAt = 11;  // the second move's key
        bool ended = false;
        run.alsoAtEveryWait = [&](const WaitRecord& wait) {
            if (wait.keysRead == endsAt && !std::exchange(ended, true)) endSharedGame(c.end);
        };
        EXPECT_EQ(run.run(), c.exitCode);
        const std::string screen = screenText(run.waits().back().text);
        const std::string farewell = c.language == Language::English ? "Thank you for playing our game! See you later..."
                                                                     : "Danke, dass ihr unser Spiel gespielt habt! Bis später...";
        EXPECT_EQ(screen.substr(0, screen.find_last_not_of("\n ") + 1), std::string(c.line) + "\n" + farewell);
        EXPECT_TRUE(shared.leftAt.empty()) << "an end from outside is no leaving of this device's";
    }
}

// Before the other player has typed a name, the line names them so.
TEST(SharedGame, BeforeTheNamesTheOtherPlayerIsNamedSo) {
    SharedRun run;
    FakeSharedGame shared(run, 2);
    run.type("es").type("!");
    bool ended = false;
    run.alsoAtEveryWait = [&](const WaitRecord& wait) {
        if (wait.keysRead == 2 && !std::exchange(ended, true)) endSharedGame(SharedEnd::PeerLeft);
    };
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(rowText(run.waits().back().text, 1), "The other player has left the game.");
}

// At one keyboard there is no shared game: no notice, and the game begins at once.
TEST(SharedGame, AtOneKeyboardNothingIsAwaited) {
    SharedRun run;
    run.type("es").type("Ann\r");
    EXPECT_EQ(run.run(), SCRIPT_ENDED);
    EXPECT_EQ(screenText(run.waits().back().text).find("Waiting"), std::string::npos);
}

// The other device may leave at any prompt: the language, the menu, a colour, a name, a move,
// a message's key, the result, the replay prompt. Each time this device says so in one line
// (naming the other player once there is a name) and ends through the farewell with exit 0.
TEST(SharedGame, TheOtherDeviceMayLeaveAtEveryPrompt) {
    const struct {
        const char* what;
        bool graphics;
        std::string keys;
    } games[] = {
        {"text", false, "esAnn\rBen\r4x 5454545 y"},
        {"graphics", true, "es11 2Ann\rBen\r4x 545454\r" "5\r"},
    };
    for (const auto& game : games) {
        for (std::size_t endsAt = 0; endsAt < game.keys.size(); ++endsAt) {
            SCOPED_TRACE(testing::Message() << game.what << ", at key " << endsAt);
            SharedRun run;
            if (game.graphics) run.edition = graphicsEdition({});
            FakeSharedGame shared(run, 1);
            run.type(game.keys).type("!");
            bool ended = false;
            run.alsoAtEveryWait = [&](const WaitRecord& wait) {
                if (wait.keysRead >= endsAt && !std::exchange(ended, true)) endSharedGame(SharedEnd::PeerLeft);
            };
            EXPECT_EQ(run.run(), 0);
            ASSERT_TRUE(ended);
            const std::string first = rowText(run.waits().back().text, 1);
            const std::string farewell = rowText(run.waits().back().text, 2);
            if (endsAt == 0) {  // before the language is chosen, German is the language
                EXPECT_EQ(first, "Der andere Spieler hat das Spiel verlassen.");
                continue;
            }
            EXPECT_TRUE(first == "Ben has left the game." || first == "The other player has left the game.") << first;
            EXPECT_EQ(farewell, "Thank you for playing our game! See you later...");
            EXPECT_FALSE(graphicsIsOpen());
        }
    }
}

// A device that watches shows each record as the players' screens have it: the coins, the
// round to come and the player on the move, then the result.
TEST(SharedGame, AWatcherShowsTheRoundAndThePlayerOnTheMoveOfEachRecord) {
    SharedRun run;
    FakeSharedGame shared(run, 0);
    shared.watched = {{{"Ann", "Ben"}, {1, 2}, "4", 0}, {{"Ann", "Ben"}, {1, 2}, "43", 0},
                      {{"Ann", "Ben"}, {1, 2}, "4343434", 1}};
    run.type("e");
    run.run();
    // Awaited before each record is shown and once after the last.
    ASSERT_EQ(shared.screensAtRecord.size(), 4u);
    const struct {
        const char* round;
        const char* turn;
        const char* board;
    } shown[] = {
        {"Round: 2", "Your turn Ben", "0000000\n0000000\n0000000\n0000000\n0001000\n"},
        {"Round: 3", "Your turn Ann", "0000000\n0000000\n0000000\n0000000\n0021000\n"},
    };
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        const std::string screen = screenText(shared.screensAtRecord[i + 1]);
        SCOPED_TRACE(screen);
        EXPECT_EQ(boardShown(shared.screensAtRecord[i + 1]), shown[i].board);
        EXPECT_NE(screen.find(shown[i].round), std::string::npos);
        EXPECT_NE(screen.find(shown[i].turn), std::string::npos);
        EXPECT_NE(screen.find("You are watching this game."), std::string::npos);
    }
    const std::string result = screenText(shared.screensAtRecord[3]);
    EXPECT_NE(result.find("Ann has won this game!\nBen has no chance."), std::string::npos) << result;
}

}  // namespace
