// One device's side of an online game, in lockstep by keys: a pure state machine over fixed
// buffers. The transport tells it of its connection and hands it each message; the game
// gives it the local player's keys, takes the remote player's, and says when it is ready for
// a game and when it leaves. It writes nothing itself: the transport empties its outbox
// (nextOutgoing) and the host reads its events (nextSessionEvent). Time is passed in, in
// milliseconds of any monotonic clock; wakeTime says when it next needs sessionTick.
//
// The creator is player 1 and admits the first compatible device that claims seat 2; that
// device is player 2, any later one watches. Each player numbers its keys from 1 and keeps
// them until the peer's state acknowledges them ("have"), re-publishing those above it after
// either side connects again, or when no acknowledgement came for a while: a dropped link or
// a restarted broker loses nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "online/game_code.h"
#include "online/messages.h"
#include "online/topics.h"

inline constexpr std::int64_t PATIENCE_MILLISECONDS = 60000;  // a lost device may come back within
inline constexpr std::int64_t RESEND_MILLISECONDS = 1000;     // unacknowledged keys go again after
inline constexpr std::uint32_t KEY_WINDOW = 512;              // keys kept unacknowledged, and received unread
inline constexpr int PEER_KEYS_PER_SECOND = 50;               // more from the peer are ignored
inline constexpr int SENT_KEYS_PER_SECOND = 40;               // the own pace, below the peer's limit

enum class SessionRole : std::uint8_t { Creator, Joiner };

enum class SessionSeat : std::uint8_t {
    Seeking,  // a joiner before the creator's state has said who plays
    Player1,
    Player2,
    Watcher,
    Refused,  // a joiner that cannot play this game: another edition or protocol version
};

enum class SessionEventKind : std::uint8_t {
    PeerSeated,      // both seats are taken: the creator admitted a joiner, or this joiner was admitted
    Watching,        // the game has its two players; this device watches
    OtherEdition,    // a device of the other edition: this joiner cannot join, or one tried to
    OtherVersion,    // the same for a device that speaks another protocol version
    GameBegins,      // both devices are ready for game `game`
    PeerLost,        // the peer's link is gone; the patience runs
    PeerBack,        // it came back within the patience
    PeerLeft,        // the peer left the game
    PeerTimedOut,    // the peer did not come back within the patience
    LinkLost,        // this device's link is gone
    LinkBack,
    LinkGaveUp,      // this device's link did not come back within the patience
    OutOfStep,       // the two games differ; the session has ended
    RecordChanged,   // a watcher: the creator's record of the game changed
};

struct SessionEvent {
    SessionEventKind kind;
    std::uint32_t game = 0;
};

// What the session ignored, counted for a debug line.
enum class Ignored : std::uint8_t {
    Malformed,       // a payload that is no message of this protocol
    AnotherVersion,  // a message of another protocol version, after the seats were taken
    OtherTopic,      // a topic outside the game
    Foreign,         // from a device that is not the one on that seat
    Duplicate,       // a key already received
    Skipped,         // a key beyond the next one expected
    OverRate,        // a key beyond the peer's rate
    ReceiveFull,     // a key while KEY_WINDOW keys wait unread
    WindowFull,      // a local key while KEY_WINDOW keys wait unacknowledged
    Stale,           // a presence of an older connection, an acknowledgement beyond what was sent
    EventsFull,      // an event while the queue was full
    COUNT,
};

struct Outgoing {
    Topic topic;
    Payload payload;
    bool retained = false;
    int qos = 1;
};

struct SessionSetup {
    SessionRole role;
    OnlineEdition edition;
    DeviceId device;  // 64 random bits
    GameCode code;
};

struct KeyRate {
    std::int64_t milliTokens = 0;
    std::int64_t updated = 0;
};

struct StoredKey {
    NetworkKey key;
    std::uint64_t chain = 0;  // the sender's chain before the key
};

inline constexpr std::size_t SESSION_EVENTS = 32;

struct Session {
    SessionSetup setup{};
    SessionSeat seat = SessionSeat::Seeking;
    bool claimed = false;  // a joiner that has published its claim of seat 2
    bool refusalToTell = false;  // a joiner of the other edition: its claim, once, so the creator says so

    // This device's link and what it publishes.
    bool connected = false;
    bool everConnected = false;
    std::uint32_t epoch = 0;
    std::optional<std::int64_t> linkLostSince;
    bool linkGaveUp = false;
    bool leaving = false;
    std::uint8_t clearing = 0;  // retained topics to empty at the game's end: bits of the seats' states and presences
    bool presenceDirty = false;
    bool stateDirty = false;
    std::uint32_t ready = 0;
    std::uint32_t begun = 0;  // the last game that began
    GameRecord record{};

    // The other device: player 2 for the creator; the creator for a joiner and a watcher.
    std::optional<DeviceId> peer;
    std::uint32_t peerEpoch = 0;
    std::uint32_t peerReady = 0;
    bool peerLost = false;                       // its presence says lost; PeerLost was told
    std::optional<std::int64_t> peerDeadline;    // it is gone unless it shows itself by then
    bool peerGone = false;
    GameRecord watchedRecord{};

    // The own keys: sequence numbers up to `lastSent` taken, `peerHave` acknowledged,
    // `nextToSend` the next one to publish.
    std::array<StoredKey, KEY_WINDOW> sent{};
    std::uint32_t lastSequence = 0;
    std::uint32_t peerHave = 0;
    std::uint32_t nextToSend = 1;
    std::int64_t lastProgress = 0;
    KeyRate sendRate{};

    // The peer's keys: up to `have` received, up to `consumed` taken by the game.
    std::array<StoredKey, KEY_WINDOW> received{};
    std::uint32_t have = 0;
    std::uint32_t consumed = 0;
    KeyRate peerRate{};

    std::uint64_t chain = 0;
    bool outOfStep = false;

    std::array<SessionEvent, SESSION_EVENTS> events{};
    std::size_t firstEvent = 0;
    std::size_t eventCount = 0;
    std::array<std::uint32_t, static_cast<std::size_t>(Ignored::COUNT)> ignored{};
};

void startSession(Session& session, const SessionSetup& setup, std::int64_t now);

// ---- the transport ----
// The last will for the next connection: this seat's presence, lost, with the next epoch.
Outgoing sessionWill(const Session& session);
// The link is up and the game's topics are subscribed.
void sessionConnected(Session& session, std::int64_t now);
void sessionConnectionLost(Session& session, std::int64_t now);
void sessionMessage(Session& session, std::string_view topic, std::string_view payload, std::int64_t now);
// The next message to publish, while connected; false when there is none now.
bool nextOutgoing(Session& session, std::int64_t now, Outgoing& out);
// Whether the link should keep trying to connect.
bool sessionWantsLink(const Session& session);

// ---- the clock ----
void sessionTick(Session& session, std::int64_t now);
// When sessionTick has something to do, or none while nothing waits for time.
std::optional<std::int64_t> wakeTime(const Session& session);

// ---- the game ----
// A key typed at the local player's prompt: false when it cannot be sent (the window is
// full, or there is no game), and the game then drops it.
bool sessionLocalKey(Session& session, NetworkKey key);
// The remote player's next key, for a prompt of theirs, in order; none while none is here.
std::optional<NetworkKey> takeRemoteKey(Session& session);
// After each coin, the hash of the game (hashOfGame) and its record.
void sessionCoinDropped(Session& session, std::uint64_t gameHash, const GameRecord& record);
// The record of the current game, as names and colours are chosen.
void sessionRecord(Session& session, const GameRecord& record);
// This device chose "start game": it is ready for game `game` (1, 2, ...).
void sessionReady(Session& session, std::uint32_t game);
// The player quit, said no or closed: publish that this device left. What this device keeps
// on the broker goes at the game's end (an empty retained message on each topic), and with it
// what a device gone for good left there; only a "left" stays while the other device may still
// come back to read it, until that device ends in turn.
void sessionLeave(Session& session);

std::optional<SessionEvent> nextSessionEvent(Session& session);

// Which seat's keys are this device's, and whether the seats are taken.
bool sessionPlays(const Session& session);
std::uint8_t sessionPlayer(const Session& session);  // 1 or 2; 0 while not a player

// "ignored: malformed 2, duplicate 5" (only what is not 0), for the debug line.
FixedString<256> ignoredLine(const Session& session);
