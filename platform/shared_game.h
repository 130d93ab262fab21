// A game shared with another device: what the game's flow tells it and asks of it. The online
// host installs one; at one keyboard there is none, and the flow asks nothing of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/host.h"

struct Prompt;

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
    // The game as it stands, for a device that watches: the names, the colours, the columns
    // played (digits 1-7) and the result (0 playing, 1 or 2 the winner, 3 a draw).
    struct Record {
        std::string_view names[2];
        std::uint8_t colours[2];
        std::string_view columns;
        std::uint8_t result;
    };
    virtual void noteRecord(const Record& record) = 0;
    // A device that watches: blocks until the players' record of the game changed, then gives
    // it (valid until the next call). Keys meanwhile are dropped; what ends the program while
    // it waits for a key ends it here too.
    virtual Record awaitRecord() = 0;

    // The key for `prompt`, or none while none has come: from this device's keyboard at its
    // own prompts and at its player's (each of those also goes to the other device), from the
    // other device at its player's; a key typed at the other player's prompt is dropped. It
    // also takes in what the network brought, and an end from outside ends the program here.
    virtual std::optional<KeyPress> takeKey(Host& host, const Prompt& prompt) = 0;
    // What the host's wait wakes for besides its own input: a descriptor that is readable
    // while the network has brought something (-1: none), and the time of the host's clock
    // at which the game next needs to look (a patience running out).
    virtual int wakeDescriptor() const = 0;
    virtual std::optional<std::int64_t> wakeTime() const = 0;
};

// What a host waits for besides its own input while a shared game is installed.
struct WakeSources {
    int descriptor = -1;
    std::optional<std::int64_t> at;
};
WakeSources sharedGameWake();

// A line the hosts show over the picture's bottom while it is set (code page 850): what a
// device of a shared game waits for ("waiting for Ben's device..."). Empty: none.
void setHostNotice(std::string_view text);
std::string_view hostNotice();

// What the flow does when the shared game ends from outside: tells the player and ends the
// program. Installed by the flow; called from a wait for a key or from awaitStart.
using SharedEndHandler = void (*)(SharedEnd end);

void installSharedGame(SharedGame& game);
void uninstallSharedGame(SharedGame& game);
// The shared game, or null at one keyboard.
SharedGame* sharedGame();

void setSharedEndHandler(SharedEndHandler handler);

// What a device of a shared game waits for while its game cannot go on: the other device, or
// its own connection. The flow gives the words, in the player's language.
enum class SharedNotice : std::uint8_t { WaitingForPeer, WaitingForLink };
using SharedNoticeWords = std::string_view (*)(SharedNotice notice);
void setSharedNoticeWords(SharedNoticeWords words);
// The flow's words for the notice; empty without them.
std::string_view sharedNoticeWords(SharedNotice notice);
// Calls the flow's handler, which ends the program; without a handler the program ends with
// exit code 1.
[[noreturn]] void endSharedGame(SharedEnd end);
