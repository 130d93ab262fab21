// Whose keys each prompt takes, in both editions: the front door, the equal names' warning,
// the result and the replay answer are the device's own; each colour, each name and each
// move (with the key that dismisses its message) is the player's, whoever is on the move.
// A game shared between two devices takes a player's keys from that player's device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/front_door.h"
#include "tests/flow/game_test_support.h"

namespace {

constexpr KeyOwner DEVICE = KeyOwner::Device;
constexpr KeyOwner P1 = KeyOwner::Player1;
constexpr KeyOwner P2 = KeyOwner::Player2;

const char* nameOf(KeyOwner owner) {
    switch (owner) {
        case KeyOwner::Device: return "device";
        case KeyOwner::Player1: return "player 1";
        case KeyOwner::Player2: return "player 2";
    }
    return "?";
}

// A script and, for each of its keys, the owner of the prompt that is to read it.
struct OwnedScript {
    std::string keys;
    std::vector<KeyOwner> owners;
    OwnedScript& add(std::string_view typed, KeyOwner owner) {
        keys += typed;
        owners.insert(owners.end(), typed.size(), owner);
        return *this;
    }
};

// Runs the whole program and compares the owner at the wait for every key with the script's.
void expectOwners(const Edition& edition, const OwnedScript& script) {
    RecordingHost run;
    GameState state;
    run.type(script.keys);
    EXPECT_EQ(run.runScript([&] { runProgram(state, edition); }), 0);
    std::vector<KeyOwner> seen(script.owners.size(), DEVICE);
    for (const WaitRecord& wait : run.waits())
        if (wait.keysRead < seen.size()) seen[wait.keysRead] = wait.promptOwner;
    for (std::size_t key = 0; key < script.owners.size(); ++key)
        EXPECT_EQ(nameOf(seen[key]), std::string(nameOf(script.owners[key])))
            << "key " << key << " '" << script.keys[key] << "'";
}

// Equal names, a wrong key of each player with its message, a win of player 1 in column 1.
OwnedScript namesAndMoves(OwnedScript script) {
    return script.add("Ann\r", P1)
        .add("Ann\r", P2)
        .add(" ", DEVICE)  // the equal names' warning
        .add("1", P1)
        .add("x ", P2)  // a wrong key and the key that dismisses its message
        .add("2", P2)
        .add("9 1", P1)
        .add("2", P2)
        .add("1", P1)
        .add("2", P2)
        .add("1", P1);
}

TEST(PromptOwners, TextEditionFrontDoorIsTheDevicesAndEachMoveThePlayersOnTheMove) {
    OwnedScript script;
    script.add("es", DEVICE);
    script = namesAndMoves(script);
    script.add(" ", DEVICE).add("x", DEVICE).add("n", DEVICE).add(" ", DEVICE);  // result, replay, farewell
    expectOwners(textEdition({}), script);
}

TEST(PromptOwners, GraphicsEditionColoursAreThePlayersAndTheResultTheDevices) {
    OwnedScript script;
    script.add("es", DEVICE).add("0 1", P1).add("1 2", P2);  // no colour, then a taken one
    script = namesAndMoves(script);
    script.add("\r", DEVICE).add("n\r", DEVICE).add(" ", DEVICE);
    expectOwners(graphicsEdition({}), script);
}

// A draw's banner waits for the device's own key, as the win's result does.
TEST(PromptOwners, TheDrawIsTheDevicesAndTheReplayLeadsBackToTheDevicesMenu) {
    OwnedScript script;
    script.add("es", DEVICE).add("Ann\r", P1).add("Ben\r", P2);
    for (std::size_t i = 0; i < DRAWN_GAME.size(); ++i) script.add(DRAWN_GAME.substr(i, 1), i % 2 == 0 ? P1 : P2);
    script.add(" ", DEVICE).add("y", DEVICE).add("e", DEVICE).add(" ", DEVICE);
    expectOwners(textEdition({}), script);
}

// Against the computer its moves read no key: every key is the human's or the device's.
TEST(PromptOwners, AgainstTheComputerFirstThePersonIsPlayerTwo) {
    StartOptions options;
    options.computer = &defaultComputerLevel();
    options.computerFirst = true;
    OwnedScript script;
    script.add("es", DEVICE).add("Ben\r", P2).add("q", P2).add(" ", DEVICE);
    expectOwners(textEdition(options), script);
}

}  // namespace
