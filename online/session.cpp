// The lockstep session: joining, presence and patience, the keys both ways, the chain and the
// rendezvous at "start game".
#include "online/session.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <type_traits>

#include "online/chain.h"

// Everything the session keeps is in place: nothing of it lives on the heap.
static_assert(std::is_trivially_copyable_v<Session>);

namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(Ignored::COUNT)> IGNORED_NAMES{
    "malformed", "another version", "other topic", "foreign", "duplicate", "skipped",
    "over rate", "receive full", "window full", "stale", "events full",
};

void count(Session& s, Ignored what) { ++s.ignored[static_cast<std::size_t>(what)]; }

void tell(Session& s, SessionEventKind kind, std::uint32_t game = 0) {
    if (s.eventCount == s.events.size()) return count(s, Ignored::EventsFull);
    s.events[(s.firstEvent + s.eventCount) % s.events.size()] = {kind, game};
    ++s.eventCount;
}

Seat ownSeat(const Session& s) { return s.setup.role == SessionRole::Creator ? Seat::Player1 : Seat::Player2; }
Seat otherSeat(const Session& s) { return s.setup.role == SessionRole::Creator ? Seat::Player2 : Seat::Player1; }

bool isPlayer(const Session& s) { return s.seat == SessionSeat::Player1 || s.seat == SessionSeat::Player2; }

// Whether this device publishes on its seat: a player, or a joiner that claimed it.
bool publishes(const Session& s) { return isPlayer(s) || (s.seat == SessionSeat::Seeking && s.claimed); }

// A session that reads nothing more: out of step, given up, or refused.
bool stopped(const Session& s) { return s.outOfStep || s.linkGaveUp || s.seat == SessionSeat::Refused; }

// A session whose game is over, the peer gone included. The keys a peer sent before it left
// are still read and played, so that its last coin shows before the news that it left.
bool ended(const Session& s) { return stopped(s) || s.peerGone; }

// ---- the game's end on the broker ----

// The retained topics, each a bit of Session::clearing.
constexpr std::array<TopicName, 4> RETAINED{{
    {Seat::Player1, Channel::State},
    {Seat::Player1, Channel::Presence},
    {Seat::Player2, Channel::State},
    {Seat::Player2, Channel::Presence},
}};

std::uint8_t retainedBit(Seat seat, Channel channel) {
    const auto at = std::find(RETAINED.begin(), RETAINED.end(), TopicName{seat, channel});
    return static_cast<std::uint8_t>(1u << (at - RETAINED.begin()));
}

std::uint8_t bothRetained(Seat seat) { return retainedBit(seat, Channel::State) | retainedBit(seat, Channel::Presence); }

// A device that left empties what it keeps on the broker, but for its "left" while the other
// device may still come back to read it. It empties what the other device keeps there too
// when that one is away or gone: a device that comes back publishes its own again.
void clearAtTheEnd(Session& s) {
    if (!publishes(s)) return;
    const bool peerMayReadIt = s.peer && !s.peerGone;
    s.presenceDirty = peerMayReadIt;
    s.clearing |= peerMayReadIt ? retainedBit(ownSeat(s), Channel::State) : bothRetained(ownSeat(s));
    if (s.peer && (s.peerGone || s.peerLost)) s.clearing |= bothRetained(otherSeat(s));
}

// ---- the rate of keys: a bucket of tokens, refilled at `perSecond`, holding one second's worth.

bool takeToken(KeyRate& rate, int perSecond, std::int64_t now) {
    const std::int64_t full = perSecond * 1000LL;
    rate.milliTokens = std::min(full, rate.milliTokens + (now - rate.updated) * perSecond);
    rate.updated = now;
    if (rate.milliTokens < 1000) return false;
    rate.milliTokens -= 1000;
    return true;
}

std::int64_t nextToken(const KeyRate& rate, int perSecond) {
    return rate.updated + (1000 - rate.milliTokens + perSecond - 1) / perSecond;
}

// ---- the peer's presence and the rendezvous ----

void checkRendezvous(Session& s) {
    if (!isPlayer(s) || !s.peer || s.ready == 0 || s.ready <= s.begun || s.peerReady < s.ready) return;
    s.begun = s.ready;
    tell(s, SessionEventKind::GameBegins, s.begun);
}

void resendFromAcknowledged(Session& s, std::int64_t now) {
    s.nextToSend = s.peerHave + 1;
    s.lastProgress = now;
}

void peerLeft(Session& s) {
    s.peerGone = true;
    tell(s, SessionEventKind::PeerLeft);
    // Both have left: neither needs the other's "left" any more.
    if (s.leaving) clearAtTheEnd(s);
}

void peerPresence(Session& s, const Presence& p, std::int64_t now) {
    if (p.epoch < s.peerEpoch) return count(s, Ignored::Stale);
    const bool newConnection = p.epoch > s.peerEpoch;
    s.peerEpoch = p.epoch;
    switch (p.kind) {
        case PresenceKind::On:
            s.peerDeadline.reset();
            if (s.peerLost) tell(s, SessionEventKind::PeerBack);
            s.peerLost = false;
            // Its new connection may have missed what was published before it.
            if (newConnection) resendFromAcknowledged(s, now);
            break;
        case PresenceKind::Lost:
            if (s.peerLost) break;
            s.peerLost = true;
            if (!s.peerDeadline) s.peerDeadline = now + PATIENCE_MILLISECONDS;
            tell(s, SessionEventKind::PeerLost);
            break;
        case PresenceKind::Left: return peerLeft(s);
    }
}

// ---- states ----

void refuse(Session& s, SessionEventKind why) {
    tell(s, why);
    if (s.setup.role == SessionRole::Joiner) s.seat = SessionSeat::Refused;
}

void peerState(Session& s, const DeviceState& state, std::int64_t now) {
    if (state.have > s.lastSequence) return count(s, Ignored::Stale);
    if (state.have > s.peerHave) {
        s.peerHave = state.have;
        s.nextToSend = std::max(s.nextToSend, s.peerHave + 1);
        s.lastProgress = now;
    }
    s.peerReady = std::max(s.peerReady, state.ready);
    checkRendezvous(s);
}

// The creator: the first compatible device on seat 2 is player 2.
void creatorSeesSeat2(Session& s, const DeviceState& state, std::int64_t now) {
    if (s.peer) return state.device == *s.peer ? peerState(s, state, now) : count(s, Ignored::Foreign);
    if (state.edition != s.setup.edition) return refuse(s, SessionEventKind::OtherEdition);
    s.peer = state.device;
    s.stateDirty = true;
    tell(s, SessionEventKind::PeerSeated);
    peerState(s, state, now);
}

// A joiner or a watcher: the creator's state says who plays.
void joinerSeesSeat1(Session& s, const DeviceState& state, std::int64_t now) {
    if (s.peer && state.device != *s.peer) return count(s, Ignored::Foreign);
    if (state.edition != s.setup.edition) {
        // Once the seats are taken the creator's edition cannot change: a forgery in its name.
        if (s.seat != SessionSeat::Seeking) return count(s, Ignored::Foreign);
        s.refusalToTell = true;
        return refuse(s, SessionEventKind::OtherEdition);
    }
    s.peer = state.device;
    if (s.seat == SessionSeat::Seeking) {
        if (!state.admitted) {
            if (!s.claimed) s.claimed = s.stateDirty = s.presenceDirty = true;
            return;
        }
        s.seat = *state.admitted == s.setup.device ? SessionSeat::Player2 : SessionSeat::Watcher;
        tell(s, s.seat == SessionSeat::Player2 ? SessionEventKind::PeerSeated : SessionEventKind::Watching);
    }
    if (s.seat == SessionSeat::Watcher) {
        if (state.record == s.watchedRecord) return;
        s.watchedRecord = state.record;
        return tell(s, SessionEventKind::RecordChanged);
    }
    peerState(s, state, now);
}

// ---- keys ----

void peerKey(Session& s, const KeyMessage& k, std::int64_t now) {
    if (!takeToken(s.peerRate, PEER_KEYS_PER_SECOND, now)) return count(s, Ignored::OverRate);
    if (k.sequence <= s.have) {
        // Its acknowledgement may have been lost: say again what was received.
        s.stateDirty = true;
        return count(s, Ignored::Duplicate);
    }
    if (k.sequence > s.have + 1) return count(s, Ignored::Skipped);
    if (s.have - s.consumed >= KEY_WINDOW) return count(s, Ignored::ReceiveFull);
    s.received[k.sequence % KEY_WINDOW] = {k.key, k.chain};
    s.have = k.sequence;
    s.stateDirty = true;  // the acknowledgement
}

// A message on the own seat's topic from another device: a joiner that lost the race for the
// seat, a watcher's will, or a forgery. It may have replaced what the broker keeps of this
// device, so this device publishes its own again.
void someoneOnOwnSeat(Session& s, Channel channel) {
    count(s, Ignored::Foreign);
    if (!publishes(s) || s.leaving) return;
    if (channel == Channel::State) s.stateDirty = true;
    if (channel == Channel::Presence) s.presenceDirty = true;
}

DeviceId senderOf(const Message& m) {
    switch (m.kind) {
        case MessageKind::State: return m.state.device;
        case MessageKind::Presence: return m.presence.device;
        case MessageKind::Key: return m.key.device;
    }
    return 0;
}

void otherSeatMessage(Session& s, const Message& m, std::int64_t now) {
    // This device's own id on the other seat is a forgery: it never plays against itself.
    if (senderOf(m) == s.setup.device) return count(s, Ignored::Foreign);
    const bool fromPeer = s.peer && senderOf(m) == *s.peer;
    if (s.peerGone && m.kind != MessageKind::Key) return;
    switch (m.kind) {
        case MessageKind::State:
            return s.setup.role == SessionRole::Creator ? creatorSeesSeat2(s, m.state, now) : joinerSeesSeat1(s, m.state, now);
        case MessageKind::Presence:
            return fromPeer ? peerPresence(s, m.presence, now) : count(s, Ignored::Foreign);
        case MessageKind::Key:
            return fromPeer && isPlayer(s) ? peerKey(s, m.key, now) : count(s, Ignored::Foreign);
    }
}

// A topic emptied on the broker: the other device's presence gone with the end of its game
// (as good as its "left"), or someone emptying what this device keeps there. The presence of
// a device that is away was emptied by another one, this one among them.
void emptied(Session& s, TopicName name) {
    if (name.channel == Channel::Keys) return count(s, Ignored::Malformed);
    if (name.seat == ownSeat(s)) return someoneOnOwnSeat(s, name.channel);
    if (name.channel == Channel::Presence && s.peer && !s.peerLost && !s.peerGone) peerLeft(s);
}

// A device of another protocol version claiming seat 2, or a creator of one.
void anotherVersion(Session& s, TopicName name) {
    const bool decidesSeats = name.seat == otherSeat(s) && name.channel == Channel::State &&
                              (s.setup.role == SessionRole::Creator ? !s.peer : s.seat == SessionSeat::Seeking);
    if (decidesSeats) return refuse(s, SessionEventKind::OtherVersion);
    count(s, Ignored::AnotherVersion);
}

// ---- writing messages ----

void writeOut(const Session& s, Channel channel, const Message& m, bool retained, Outgoing& out) {
    out.topic = topicOf(s.setup.code, {ownSeat(s), channel});
    out.retained = retained;
    out.qos = 1;
    encodeMessage(m, out.payload);
}

Message presenceMessage(const Session& s, PresenceKind kind, std::uint32_t epoch) {
    Message m;
    m.kind = MessageKind::Presence;
    m.presence = {kind, s.setup.device, epoch};
    return m;
}

Message stateMessage(const Session& s) {
    Message m;
    m.kind = MessageKind::State;
    m.state.edition = s.setup.edition;
    m.state.device = s.setup.device;
    m.state.epoch = s.epoch;
    m.state.have = s.have;
    m.state.ready = s.ready;
    if (s.setup.role == SessionRole::Creator) m.state.admitted = s.peer;
    m.state.record = s.record;
    return m;
}

bool keysToSend(const Session& s) { return isPlayer(s) && s.peer && !ended(s) && s.nextToSend <= s.lastSequence; }

// A device that leaves sends the keys it has left at once, whatever its pace: it has no later
// chance, and its last coin must reach the other device.
bool nextKey(Session& s, std::int64_t now, Outgoing& out) {
    if (!keysToSend(s)) return false;
    if (!s.leaving && !takeToken(s.sendRate, SENT_KEYS_PER_SECOND, now)) return false;
    // The wait for an acknowledgement starts with the first key that has none.
    if (s.nextToSend == s.peerHave + 1) s.lastProgress = now;
    const StoredKey& stored = s.sent[s.nextToSend % KEY_WINDOW];
    Message m;
    m.kind = MessageKind::Key;
    m.key = {s.setup.device, s.nextToSend, stored.chain, stored.key};
    ++s.nextToSend;
    writeOut(s, Channel::Keys, m, false, out);
    return true;
}

}  // namespace

void startSession(Session& s, const SessionSetup& setup, std::int64_t now) {
    s = Session{};
    s.setup = setup;
    s.seat = setup.role == SessionRole::Creator ? SessionSeat::Player1 : SessionSeat::Seeking;
    s.presenceDirty = s.stateDirty = setup.role == SessionRole::Creator;
    s.chain = CHAIN_START;
    s.lastProgress = now;
    s.sendRate = {SENT_KEYS_PER_SECOND * 1000LL, now};
    s.peerRate = {PEER_KEYS_PER_SECOND * 1000LL, now};
}

Outgoing sessionWill(const Session& s) {
    Outgoing out;
    writeOut(s, Channel::Presence, presenceMessage(s, PresenceKind::Lost, s.epoch + 1), true, out);
    return out;
}

void sessionConnected(Session& s, std::int64_t now) {
    ++s.epoch;
    s.connected = true;
    // A restarted broker may have lost what it kept: publish it all again.
    s.presenceDirty = s.stateDirty = publishes(s);
    resendFromAcknowledged(s, now);
    if (s.linkLostSince) tell(s, SessionEventKind::LinkBack);
    s.linkLostSince.reset();
    // The peer must show itself again, as its presence may have changed meanwhile.
    if (s.everConnected && s.peer && !s.peerDeadline) s.peerDeadline = now + PATIENCE_MILLISECONDS;
    s.everConnected = true;
}

void sessionConnectionLost(Session& s, std::int64_t now) {
    if (!s.connected) return;
    s.connected = false;
    s.linkLostSince = now;
    tell(s, SessionEventKind::LinkLost);
}

void sessionMessage(Session& s, std::string_view topic, std::string_view payload, std::int64_t now) {
    // A device that left still hears whether the other one left too, to empty the broker of both.
    if (stopped(s) && !(s.leaving && !s.peerGone)) return;
    const auto name = parseTopic(s.setup.code, topic);
    if (!name) return count(s, Ignored::OtherTopic);
    if (s.leaving && !(name->seat == otherSeat(s) && name->channel == Channel::Presence)) return;
    if (payload.empty()) return emptied(s, *name);
    Message m;
    switch (decodeMessage(payload, m)) {
        case Decoding::Refused: return count(s, Ignored::Malformed);
        case Decoding::AnotherVersion: return anotherVersion(s, *name);
        case Decoding::Decoded: break;
    }
    // Each seat's topic carries only its own kind of message.
    const bool kindFits = (name->channel == Channel::State) == (m.kind == MessageKind::State) &&
                          (name->channel == Channel::Keys) == (m.kind == MessageKind::Key);
    if (!kindFits) return count(s, Ignored::Malformed);
    if (name->seat == otherSeat(s)) return otherSeatMessage(s, m, now);
    if (senderOf(m) != s.setup.device) someoneOnOwnSeat(s, name->channel);
}

// The state goes before the presence, so that the creator has admitted a joiner (from its
// state) when the joiner's presence comes; a device that leaves sends its last keys and then
// says only that.
bool nextOutgoing(Session& s, std::int64_t now, Outgoing& out) {
    if (!s.connected) return false;
    if (s.stateDirty && publishes(s) && !s.leaving) {
        s.stateDirty = false;
        writeOut(s, Channel::State, stateMessage(s), true, out);
        return true;
    }
    if (s.presenceDirty && !(s.leaving && keysToSend(s))) {
        s.presenceDirty = false;
        writeOut(s, Channel::Presence, presenceMessage(s, s.leaving ? PresenceKind::Left : PresenceKind::On, s.epoch), true, out);
        return true;
    }
    if (s.refusalToTell) {
        // Not retained: the broker keeps nothing of a device that cannot play.
        s.refusalToTell = false;
        writeOut(s, Channel::State, stateMessage(s), false, out);
        return true;
    }
    if (publishes(s) && nextKey(s, now, out)) return true;
    if (s.clearing != 0) {
        // An empty retained message: the broker forgets what it kept on the topic.
        const int bit = std::countr_zero(s.clearing);
        s.clearing &= static_cast<std::uint8_t>(s.clearing - 1);
        out = {topicOf(s.setup.code, RETAINED[bit]), {}, true, 1};
        return true;
    }
    return false;
}

bool sessionWantsLink(const Session& s) { return !s.linkGaveUp && !s.leaving && s.seat != SessionSeat::Refused; }

void sessionTick(Session& s, std::int64_t now) {
    if (s.peerDeadline && now >= *s.peerDeadline && !s.peerGone && !ended(s)) {
        s.peerGone = true;
        tell(s, SessionEventKind::PeerTimedOut);
    }
    if (s.linkLostSince && now - *s.linkLostSince >= PATIENCE_MILLISECONDS && !s.linkGaveUp) {
        s.linkGaveUp = true;
        tell(s, SessionEventKind::LinkGaveUp);
    }
    const bool unacknowledged = s.nextToSend > s.peerHave + 1;
    if (s.connected && unacknowledged && now - s.lastProgress >= RESEND_MILLISECONDS) resendFromAcknowledged(s, now);
}

std::optional<std::int64_t> wakeTime(const Session& s) {
    if (ended(s) || s.leaving) return std::nullopt;
    std::optional<std::int64_t> wake;
    const auto consider = [&](std::int64_t at) { wake = wake ? std::min(*wake, at) : at; };
    if (s.peerDeadline) consider(*s.peerDeadline);
    if (s.linkLostSince) consider(*s.linkLostSince + PATIENCE_MILLISECONDS);
    if (s.connected && s.nextToSend > s.peerHave + 1) consider(s.lastProgress + RESEND_MILLISECONDS);
    if (s.connected && isPlayer(s) && s.peer && s.nextToSend <= s.lastSequence) consider(nextToken(s.sendRate, SENT_KEYS_PER_SECOND));
    return wake;
}

bool sessionLocalKey(Session& s, NetworkKey key) {
    if (!isPlayer(s) || !s.peer || ended(s) || s.leaving) return false;
    if (s.lastSequence - s.peerHave >= KEY_WINDOW) {
        count(s, Ignored::WindowFull);
        return false;
    }
    ++s.lastSequence;
    s.sent[s.lastSequence % KEY_WINDOW] = {key, s.chain};
    s.chain = chainKey(s.chain, key);
    return true;
}

std::optional<NetworkKey> takeRemoteKey(Session& s) {
    if (stopped(s) || s.consumed == s.have) return std::nullopt;
    const StoredKey& next = s.received[(s.consumed + 1) % KEY_WINDOW];
    if (next.chain != s.chain) {
        s.outOfStep = true;
        tell(s, SessionEventKind::OutOfStep);
        return std::nullopt;
    }
    ++s.consumed;
    s.chain = chainKey(s.chain, next.key);
    return next.key;
}

void sessionCoinDropped(Session& s, std::uint64_t gameHash, const GameRecord& record) {
    s.chain = chainCoin(s.chain, gameHash);
    sessionRecord(s, record);
}

void sessionRecord(Session& s, const GameRecord& record) {
    if (record == s.record) return;
    s.record = record;
    s.stateDirty = true;
}

void sessionReady(Session& s, std::uint32_t game) {
    s.ready = game;
    s.stateDirty = true;
    checkRendezvous(s);
}

void sessionLeave(Session& s) {
    if (s.leaving) return;
    s.leaving = true;
    clearAtTheEnd(s);
}

std::optional<SessionEvent> nextSessionEvent(Session& s) {
    if (s.eventCount == 0) return std::nullopt;
    const SessionEvent event = s.events[s.firstEvent];
    s.firstEvent = (s.firstEvent + 1) % s.events.size();
    --s.eventCount;
    return event;
}

bool sessionPlays(const Session& s) { return isPlayer(s) && s.peer.has_value(); }

std::uint8_t sessionPlayer(const Session& s) {
    return s.seat == SessionSeat::Player1 ? 1 : s.seat == SessionSeat::Player2 ? 2 : 0;
}

FixedString<256> ignoredLine(const Session& s) {
    FixedString<256> line;
    const auto append = [&](std::string_view text) { line.append(text); };
    append("ignored:");
    for (std::size_t i = 0; i < s.ignored.size(); ++i) {
        if (s.ignored[i] == 0) continue;
        append(line.length > 8 ? ", " : " ");
        append(IGNORED_NAMES[i]);
        std::array<char, 12> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), s.ignored[i]).ptr;
        append(" ");
        append({digits.data(), static_cast<std::size_t>(end - digits.data())});
    }
    return line;
}
