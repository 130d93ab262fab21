// A game shared with another device: what the game's flow tells it and asks of it. The online
// host installs one; at one keyboard there is none, and the flow asks nothing of it.
#pragma once

#include <cstdint>

// How a shared game ends from outside this device.
enum class SharedEnd : std::uint8_t {
    PeerLeft,   // the other device left: it quit, answered no, or closed
    PeerGone,   // the other device stayed away longer than the patience allows
    OutOfStep,  // the two devices no longer play the same game
    LinkLost,   // this device's own connection stayed away longer than the patience allows
};

class SharedGame {
public:
    virtual ~SharedGame() = default;
    // The player who sits at this device, 1 or 2; 0 where it only watches.
    virtual std::uint8_t localPlayer() const = 0;
    // Blocks until the other device has chosen to start the next game of the run as well.
    // What ends the program while it waits for a key ends it here too.
    virtual void awaitStart() = 0;
    // After each coin: a hash of the game as it stands, so that a difference between the two
    // devices is found at once.
    virtual void noteStep(std::uint64_t gameHash) = 0;
    // This device leaves: the other one hears of it at once, not only when the program ends.
    virtual void leave() = 0;
};

// What the flow does when the shared game ends from outside: tells the player and ends the
// program. Installed by the flow; called from a wait for a key or from awaitStart.
using SharedEndHandler = void (*)(SharedEnd end);

void installSharedGame(SharedGame& game);
void uninstallSharedGame(SharedGame& game);
// The shared game, or null at one keyboard.
SharedGame* sharedGame();

void setSharedEndHandler(SharedEndHandler handler);
// Calls the flow's handler, which ends the program; without a handler the program ends with
// exit code 1.
[[noreturn]] void endSharedGame(SharedEnd end);
