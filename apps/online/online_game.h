// A game played with another device through a broker: the shared game that the flow and the
// one wait for a key see, over the lockstep session and its link. The keys of the other
// device's player come from the session; this device's player's keys go to it; the session's
// events become the host's notice ("waiting for Ben's device...") or the end of the game.
#pragma once

#include <cstdint>
#include <optional>

#include "apps/online/online_link.h"
#include "online/session.h"
#include "platform/shared_game.h"

// Drops the keys this device's host holds: keys typed while the game waits for the network.
void dropHostKeys(Host& host);

// How long leaving waits for the broker to take the news.
inline constexpr int LEAVE_BOUND_MILLISECONDS = 2000;

class OnlineGame final : public SharedGame {
public:
    // Both must outlive the game. Installs itself as the process's shared game.
    OnlineGame(Session& session, OnlineLink& link);
    ~OnlineGame() override;

    std::uint8_t localPlayer() const override;
    void awaitStart() override;
    void noteStep(std::uint64_t gameHash) override;
    void leave() override;
    void noteRecord(const Record& record) override;
    Record awaitRecord() override;
    std::optional<KeyPress> takeKey(Host& host, const Prompt& prompt) override;
    int wakeDescriptor() const override;
    std::optional<std::int64_t> wakeTime() const override;

    // Takes in what the network brought and acts on the session's events; an end from
    // outside ends the program here.
    void service(Host& host);
    // The host's wait also wakes at this time (none: only for the game's own): for a wait of
    // the start that gives up.
    void wakeAlsoAt(std::optional<std::int64_t> at) { alsoAt_ = at; }

private:
    void showNotice(Host& host);
    bool mayTellLeaving() const;
    [[noreturn]] void endFromOutside(SharedEnd end);

    Session& session_;
    OnlineLink& link_;
    std::uint32_t gamesStarted_ = 0;
    bool left_ = false;
    bool recordChanged_ = false;
    // The other device left; told once its last keys are played and a result has been seen.
    bool peerLeft_ = false;
    bool resultShown_ = false;
    bool resultSeen_ = false;
    std::optional<std::int64_t> alsoAt_;
    GameRecord record_{};
};
