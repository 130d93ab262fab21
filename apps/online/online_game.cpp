// The online game: the session's keys routed by the prompt's owner, its events turned into
// the notice and the ends, and the flow's records and coins handed to it.
#include "apps/online/online_game.h"

#include <algorithm>
#include <utility>

#include "platform/choices.h"

namespace {

NetworkKey networkKeyOf(KeyPress key) { return {key.code, key.extended}; }

GameResult resultOf(std::uint8_t result) {
    switch (result) {
        case 1: return GameResult::Player1Won;
        case 2: return GameResult::Player2Won;
        case 3: return GameResult::Draw;
        default: return GameResult::Playing;
    }
}

}  // namespace

void dropHostKeys(Host& host) {
    while (host.takeKey()) {
    }
}

OnlineGame::OnlineGame(Session& session, OnlineLink& link) : session_(session), link_(link) { installSharedGame(*this); }

OnlineGame::~OnlineGame() { uninstallSharedGame(*this); }

std::uint8_t OnlineGame::localPlayer() const { return sessionPlayer(session_); }

// Waits for the host's input or the network until `done` holds; keys meanwhile are dropped.
template <class Done>
void awaitNetwork(OnlineGame& game, Done done) {
    Host& host = currentHost();
    // Nothing to choose: the page shows no button, a click types nothing.
    const Prompt waiting{PromptKind::Choices, {}, KeyOwner::Device};
    for (;;) {
        game.service(host);
        if (done()) return;
        dropHostKeys(host);
        host.present();
        host.awaitInput(waiting);
    }
}

void OnlineGame::awaitStart() {
    resultShown_ = resultSeen_ = false;
    sessionReady(session_, ++gamesStarted_);
    awaitNetwork(*this, [this] { return session_.begun >= gamesStarted_; });
}

SharedGame::Record OnlineGame::awaitRecord() {
    awaitNetwork(*this, [this] { return std::exchange(recordChanged_, false); });
    const GameRecord& seen = session_.watchedRecord;
    constexpr std::uint8_t RESULTS[] = {0, 1, 2, 3};  // by GameResult: playing, player 1, player 2, a draw
    return {{seen.names[0].view(), seen.names[1].view()},
            {seen.colours[0], seen.colours[1]},
            seen.moves.view(),
            RESULTS[static_cast<std::size_t>(seen.result)]};
}

void OnlineGame::noteStep(std::uint64_t gameHash) {
    sessionCoinDropped(session_, gameHash, record_);
    link_.service();
}

void OnlineGame::noteRecord(const Record& record) {
    for (std::size_t i = 0; i < record_.names.size(); ++i) {
        record_.names[i].assign(record.names[i]);
        record_.colours[i] = record.colours[i];
    }
    record_.moves.assign(record.columns);
    record_.result = resultOf(record.result);
    resultShown_ = record.result != 0;
    sessionRecord(session_, record_);
    link_.service();
}

void OnlineGame::leave() {
    if (left_) return;
    left_ = true;
    sessionLeave(session_);
    link_.service();
    link_.close(LEAVE_BOUND_MILLISECONDS);
}

void OnlineGame::endFromOutside(SharedEnd end) {
    leave();
    setHostNotice({});
    endSharedGame(end);
}

// The notice while the game cannot go on: this device's own link first, then the other one.
void OnlineGame::showNotice(Host& host) {
    const bool linkDown = session_.everConnected && !session_.connected;
    const std::string_view notice = linkDown          ? sharedNoticeWords(SharedNotice::WaitingForLink)
                                    : session_.peerLost ? sharedNoticeWords(SharedNotice::WaitingForPeer)
                                                        : std::string_view{};
    if (notice == hostNotice()) return;
    setHostNotice(notice);
    host.present();
}

void OnlineGame::service(Host& host) {
    if (left_) return;
    link_.service();
    sessionTick(session_, host.clockMilliseconds());
    link_.service();
    while (const std::optional<SessionEvent> event = nextSessionEvent(session_)) {
        switch (event->kind) {
            case SessionEventKind::PeerLeft: peerLeft_ = true; break;
            case SessionEventKind::PeerTimedOut: endFromOutside(SharedEnd::PeerGone);
            case SessionEventKind::LinkGaveUp: endFromOutside(SharedEnd::LinkLost);
            case SessionEventKind::OutOfStep: endFromOutside(SharedEnd::OutOfStep);
            case SessionEventKind::RecordChanged: recordChanged_ = true; break;
            default: break;
        }
    }
    if (peerLeft_ && mayTellLeaving()) endFromOutside(SharedEnd::PeerLeft);
    showNotice(host);
}

// The other device's last keys (its winning coin, say) are played first, and a result stays
// until this device's own key: then this device says that the other one left.
bool OnlineGame::mayTellLeaving() const {
    if (session_.have > session_.consumed) return false;
    return !resultShown_ || resultSeen_;
}

// While the game waits for the other device or for its own link, no player's key is taken.
std::optional<KeyPress> OnlineGame::takeKey(Host& host, const Prompt& prompt) {
    service(host);
    if (left_ || prompt.owner == KeyOwner::Device) {
        const std::optional<KeyPress> key = host.takeKey();
        if (key && resultShown_) resultSeen_ = true;
        return key;
    }
    if (!hostNotice().empty()) {
        dropHostKeys(host);
        return std::nullopt;
    }
    if (keyOwnerOf(localPlayer()) != prompt.owner || localPlayer() == 0) {
        dropHostKeys(host);
        const std::optional<NetworkKey> key = takeRemoteKey(session_);
        service(host);  // a key out of step ends the game here
        if (!key) return std::nullopt;
        return KeyPress{key->code, key->extended};
    }
    const std::optional<KeyPress> key = host.takeKey();
    if (!key) return std::nullopt;
    if (!sessionLocalKey(session_, networkKeyOf(*key))) return std::nullopt;
    link_.service();
    return key;
}

int OnlineGame::wakeDescriptor() const { return left_ ? -1 : link_.wakeDescriptor(); }

std::optional<std::int64_t> OnlineGame::wakeTime() const {
    if (left_) return std::nullopt;
    std::optional<std::int64_t> earliest = ::wakeTime(session_);
    for (const std::optional<std::int64_t> at : {link_.wakeTime(), alsoAt_})
        if (at && (!earliest || *at < *earliest)) earliest = at;
    return earliest;
}
