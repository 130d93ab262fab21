// Two devices, one game: each device runs the whole program with its own keys at its own and
// its player's prompts, and the other player's keys at that player's prompts, as the network
// brings them. The games they play and their last screens are those of the same keys typed at
// one keyboard, in both editions.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "flow/front_door.h"
#include "platform/shared_game.h"
#include "tests/flow/game_test_support.h"

namespace {

// One device's side of the game: the other player's keys come from `remote`, in order; this
// device's player's keys are noted as sent.
struct FakeDevice final : SharedGame {
    explicit FakeDevice(std::uint8_t seat) : player(seat) { installSharedGame(*this); }
    ~FakeDevice() override { uninstallSharedGame(*this); }
    std::uint8_t localPlayer() const override { return player; }
    void awaitStart() override {}
    void noteStep(std::uint64_t) override {}
    void leave() override {}
    void noteRecord(const Record&) override {}
    Record awaitRecord() override { throw ScriptExhausted{}; }
    int wakeDescriptor() const override { return -1; }
    std::optional<std::int64_t> wakeTime() const override { return std::nullopt; }
    std::optional<KeyPress> takeKey(Host& host, const Prompt& prompt) override {
        if (prompt.owner == KeyOwner::Device) return host.takeKey();
        if (prompt.owner == keyOwnerOf(player)) {
            const std::optional<KeyPress> key = host.takeKey();
            if (key) sent.push_back(static_cast<char>(key->code));
            return key;
        }
        while (host.takeKey()) {
        }
        if (remote.empty()) return std::nullopt;
        const char key = remote.front();
        remote.pop_front();
        return KeyPress{static_cast<std::uint8_t>(key), false};
    }

    std::uint8_t player;
    std::deque<char> remote;
    std::string sent;
};

struct Played {
    std::string screen;
    std::string board;
    std::vector<KeyOwner> owners;  // the owner of the prompt that read each key
    int exitCode;
};

// The whole program from `keys` at one keyboard, or on the device of `seat` with the other
// player's keys given.
Played play(const Edition& edition, const std::string& keys, std::uint8_t seat = 0, const std::string& remote = {}) {
    RecordingHost run;
    GameState state;
    std::unique_ptr<FakeDevice> device;
    if (seat != 0) {
        device = std::make_unique<FakeDevice>(seat);
        device->remote.assign(remote.begin(), remote.end());
    }
    run.type(keys);
    Played played;
    played.exitCode = run.runScript([&] { runProgram(state, edition); });
    played.screen = screenText(run.waits().back().text);
    played.board = boardPicture(state.board);
    for (const WaitRecord& wait : run.waits()) played.owners.push_back(wait.promptOwner);
    if (device) {
        EXPECT_EQ(device->remote.size(), 0u) << "keys of the other player left unread";
    }
    return played;
}

// The keys of the one-keyboard script that a device types: its own (the device's prompts) and
// its player's; and those of the other player, which the network brings.
struct Split {
    std::string own, other;
};
Split split(const std::string& keys, const std::vector<KeyOwner>& owners, std::uint8_t seat) {
    Split parts;
    for (std::size_t i = 0; i < keys.size() && i < owners.size(); ++i) {
        const bool others = owners[i] != KeyOwner::Device && owners[i] != keyOwnerOf(seat);
        (others ? parts.other : parts.own) += keys[i];
    }
    return parts;
}

void expectLockstep(const Edition& edition, const std::string& keys) {
    const Played alone = play(edition, keys);
    ASSERT_EQ(alone.owners.size(), keys.size()) << "every key is read at a wait of its own at one keyboard";
    for (const std::uint8_t seat : {std::uint8_t{1}, std::uint8_t{2}}) {
        SCOPED_TRACE(testing::Message() << "the device of player " << int(seat));
        const Split parts = split(keys, alone.owners, seat);
        const Played device = play(edition, parts.own, seat, parts.other);
        EXPECT_EQ(device.exitCode, alone.exitCode);
        EXPECT_EQ(device.board, alone.board);
        EXPECT_EQ(device.screen, alone.screen);
    }
}

// A wrong key and a full column on the way, a win of player 2, the replay answered no.
TEST(Lockstep, TwoTextDevicesPlayTheGameOfOneKeyboard) {
    expectLockstep(textEdition({}), "es" "Ann\r" "Ben\r" "4" "x " "5" "4" "5" "4" "5" "4" "5" "1" "5" " n ");
}

TEST(Lockstep, TwoGraphicsDevicesChooseTheirColoursAndDraw) {
    std::string keys = "ds" "1" "1 2" "Ann\r" "Ben\r";
    keys += DRAWN_GAME;
    keys += "\r" "n\r" " ";
    expectLockstep(graphicsEdition({}), keys);
}

// A key without a character at the device's own prompt (the equal names' warning): at one
// keyboard its scan code is read as the first move's key; in a game of two devices it is not,
// for the other device never saw that key.
TEST(Lockstep, AScanCodeOfTheDevicesOwnKeyIsNoPlayersKey) {
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "two devices" : "one keyboard");
        RecordingHost run;
        GameState state;
        std::unique_ptr<FakeDevice> device = shared ? std::make_unique<FakeDevice>(1) : nullptr;
        run.type("es").type("Ann\r");
        if (device)
            device->remote.assign({'A', 'n', 'n', '\r'});  // player 2's name, from the other device
        else
            run.type("Ann\r");
        run.press(SpecialKey::F1).type("4");
        EXPECT_EQ(run.runScript([&] { runProgram(state, textEdition({})); }), SCRIPT_ENDED);
        EXPECT_EQ(state.board[cellIndex(4, 1)], shared ? 1 : 0) << boardPicture(state.board);
    }
}

}  // namespace
