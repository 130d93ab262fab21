// The lockstep session: two devices (and a watcher) against a broker in memory, through
// cut links, a restarted broker, duplicated and overtaking deliveries, and forged messages:
// every game the same on both sides, and every fault noticed where it should be.
#include "online/session.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/online/fake_broker.h"

namespace {

constexpr DeviceId ANN = 0x1111111111111111ULL;
constexpr DeviceId BEN = 0x2222222222222222ULL;
constexpr DeviceId CAL = 0x3333333333333333ULL;
const GameCode CODE = *parseGameCode("K7QM-X2D9-TRH4-BNW3");

SessionSetup setupOf(SessionRole role, DeviceId device, OnlineEdition edition = OnlineEdition::Text) {
    return {role, edition, device, CODE};
}

std::string topic(Seat seat, Channel channel) { return std::string(topicOf(CODE, {seat, channel}).view()); }

std::vector<SessionEventKind> eventsOf(FakeDevice& device) {
    std::vector<SessionEventKind> kinds;
    while (auto event = nextSessionEvent(device.session)) kinds.push_back(event->kind);
    return kinds;
}

bool told(FakeDevice& device, SessionEventKind kind) {
    const auto kinds = eventsOf(device);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::uint32_t ignoredCount(const FakeDevice& device, Ignored what) {
    return device.session.ignored[static_cast<std::size_t>(what)];
}

// One step of a shared game: a key at a player's prompt, and whether a coin then drops.
struct Step {
    std::uint8_t player;
    NetworkKey key;
    bool coin;
};

// Names of five keys each, then moves in turn, each followed by a coin; the keys differ from
// step to step, so that a lost, doubled or swapped key shows.
std::vector<Step> gameScript(int moves, int seed = 0) {
    std::vector<Step> script;
    for (std::uint8_t player = 1; player <= 2; ++player) {
        for (int i = 0; i < 5; ++i) script.push_back({player, {static_cast<std::uint8_t>('a' + (i + seed) % 26), false}, false});
        script.push_back({player, {13, false}, false});
    }
    for (int move = 0; move < moves; ++move) {
        script.push_back({static_cast<std::uint8_t>(1 + move % 2), {static_cast<std::uint8_t>('1' + (move * 3 + seed) % 7), move % 5 == 4}, true});
    }
    return script;
}

// A device walking through the script as its flow would: its own player's keys typed (and
// sent), the other's taken from the session in order, and after a coin the game's hash.
struct Walker {
    FakeDevice& device;
    const std::vector<Step>& script;
    std::size_t at = 0;
    std::vector<NetworkKey> consumed{};
    std::uint64_t coinSalt = 0;  // another salt: another game
    int pace = 0;                // rounds between two typed keys, as a person types
    int waiting = 0;

    bool done() const { return at == script.size(); }

    void advance() {
        while (!done()) {
            const Step& step = script[at];
            if (step.player == sessionPlayer(device.session)) {
                if (waiting > 0) {
                    --waiting;
                    return;
                }
                if (!sessionLocalKey(device.session, step.key)) return;
                waiting = pace;
                consumed.push_back(step.key);
            } else {
                const auto key = takeRemoteKey(device.session);
                if (!key) return;
                consumed.push_back(*key);
            }
            ++at;
            if (step.coin) {
                GameRecord record;
                record.moves.assign(std::string(std::min<std::size_t>(at % 30, 30), '4').substr(0, 5));
                sessionCoinDropped(device.session, at * 7919 + coinSalt, record);
            }
        }
    }
};

void expectSameGame(const Walker& a, const Walker& b) {
    EXPECT_TRUE(a.done());
    EXPECT_TRUE(b.done());
    ASSERT_EQ(a.consumed.size(), a.script.size());
    for (std::size_t i = 0; i < a.script.size(); ++i) EXPECT_EQ(a.consumed[i], a.script[i].key) << "step " << i;
    EXPECT_EQ(a.consumed, b.consumed);
    EXPECT_EQ(a.device.session.chain, b.device.session.chain);
}

// Two players seated and ready for the first game.
struct Pair {
    FakeBroker broker;
    FakeDevice ann, ben;

    explicit Pair(unsigned seed = 1) : broker(seed) {
        startSession(ann.session, setupOf(SessionRole::Creator, ANN), broker.now);
        startSession(ben.session, setupOf(SessionRole::Joiner, BEN), broker.now);
        broker.connect(ann);
        broker.settle();
        broker.connect(ben);
        broker.settle();
        sessionReady(ann.session, 1);
        sessionReady(ben.session, 1);
        broker.settle();
    }

    // Plays the script, calling `fault` before each round with the round's number.
    template <class Fault>
    void play(Walker& a, Walker& b, Fault fault, int rounds = 200000) {
        for (int round = 0; round < rounds && !(a.done() && b.done()); ++round) {
            fault(round);
            a.advance();
            b.advance();
            broker.round();
        }
        broker.settle();
    }
    void play(Walker& a, Walker& b) {
        play(a, b, [](int) {});
    }
};

TEST(Session, TheCreatorAdmitsTheFirstJoinerAndALaterOneWatches) {
    Pair pair;
    EXPECT_EQ(pair.ann.session.seat, SessionSeat::Player1);
    EXPECT_EQ(pair.ben.session.seat, SessionSeat::Player2);
    auto annEvents = eventsOf(pair.ann), benEvents = eventsOf(pair.ben);
    const std::vector<SessionEventKind> expected{SessionEventKind::PeerSeated, SessionEventKind::GameBegins};
    EXPECT_EQ(annEvents, expected);
    EXPECT_EQ(benEvents, expected);

    FakeDevice cal;
    startSession(cal.session, setupOf(SessionRole::Joiner, CAL), pair.broker.now);
    pair.broker.connect(cal);
    pair.broker.settle();
    EXPECT_EQ(cal.session.seat, SessionSeat::Watcher);
    EXPECT_EQ(eventsOf(cal), std::vector<SessionEventKind>{SessionEventKind::Watching});
    EXPECT_EQ(pair.ann.session.peer, BEN);
    // The watcher publishes nothing.
    EXPECT_EQ(pair.broker.retained().at(topic(Seat::Player2, Channel::State)).find("3333"), std::string::npos);
}

TEST(Session, TheGameBeginsWhenBothAreReadyForIt) {
    FakeBroker broker;
    FakeDevice ann, ben;
    startSession(ann.session, setupOf(SessionRole::Creator, ANN), broker.now);
    startSession(ben.session, setupOf(SessionRole::Joiner, BEN), broker.now);
    broker.connect(ann);
    broker.connect(ben);
    broker.settle();
    sessionReady(ann.session, 1);
    broker.settle();
    EXPECT_FALSE(told(ann, SessionEventKind::GameBegins));
    sessionReady(ben.session, 1);
    broker.settle();
    EXPECT_TRUE(told(ann, SessionEventKind::GameBegins));
    EXPECT_TRUE(told(ben, SessionEventKind::GameBegins));
    // The second game: Ben first this time.
    sessionReady(ben.session, 2);
    broker.settle();
    EXPECT_FALSE(told(ben, SessionEventKind::GameBegins));
    sessionReady(ann.session, 2);
    broker.settle();
    EXPECT_EQ(ann.session.begun, 2u);
    EXPECT_EQ(ben.session.begun, 2u);
}

TEST(Session, ADeviceOfTheOtherEditionOrVersionIsRefusedAndTheCreatorWaitsOn) {
    FakeBroker broker;
    FakeDevice ann, gfx;
    startSession(ann.session, setupOf(SessionRole::Creator, ANN), broker.now);
    startSession(gfx.session, setupOf(SessionRole::Joiner, CAL, OnlineEdition::Graphics), broker.now);
    broker.connect(ann);
    broker.connect(gfx);
    broker.settle();
    EXPECT_EQ(gfx.session.seat, SessionSeat::Refused);
    EXPECT_EQ(eventsOf(gfx), std::vector<SessionEventKind>{SessionEventKind::OtherEdition});
    EXPECT_FALSE(sessionWantsLink(gfx.session));
    // The refused device's claim tells the creator, which refuses it too; the seat stays free
    // and the broker keeps nothing of it.
    EXPECT_TRUE(told(ann, SessionEventKind::OtherEdition));
    EXPECT_EQ(broker.retained().count(topic(Seat::Player2, Channel::State)), 0u);
    // A device of another version claims seat 2.
    broker.publish(topic(Seat::Player2, Channel::State), "DT2 state t 4444444444444444 with more", true);
    broker.settle();
    EXPECT_TRUE(told(ann, SessionEventKind::OtherVersion));
    // A claim in Ann's own name.
    broker.publish(topic(Seat::Player2, Channel::State), "DT1 state t 1111111111111111 1 0 0 - - - 0 0 - -", true);
    broker.settle();
    EXPECT_FALSE(ann.session.peer.has_value());

    FakeDevice ben;
    startSession(ben.session, setupOf(SessionRole::Joiner, BEN), broker.now);
    broker.connect(ben);
    broker.settle();
    EXPECT_EQ(ben.session.seat, SessionSeat::Player2);
    EXPECT_EQ(ann.session.peer, BEN);

    // A joiner that finds a creator of another version.
    FakeBroker other;
    other.publish(topic(Seat::Player1, Channel::State), "DT3 state t 5555555555555555", true);
    FakeDevice late;
    startSession(late.session, setupOf(SessionRole::Joiner, CAL), other.now);
    other.connect(late);
    other.settle();
    EXPECT_EQ(late.session.seat, SessionSeat::Refused);
    EXPECT_TRUE(told(late, SessionEventKind::OtherVersion));
}

TEST(Session, AWholeGameIsTheSameOnBothSides) {
    Pair pair;
    const auto script = gameScript(30);
    Walker a{pair.ann, script}, b{pair.ben, script};
    pair.play(a, b);
    expectSameGame(a, b);
    EXPECT_EQ(ignoredCount(pair.ann, Ignored::Duplicate) + ignoredCount(pair.ben, Ignored::Skipped), 0u);
}

TEST(Session, CutLinksAndARestartedBrokerLoseNothing) {
    const struct {
        const char* what;
        int every;        // a fault every so many rounds
        int kind;         // 0 cut Ann, 1 cut Ben, 2 restart the broker, 3 both cut at once
        int downRounds;   // how long the link stays down
    } cases[] = {
        {"Ann's link cut", 7, 0, 40},
        {"Ben's link cut", 5, 1, 3},
        {"the broker restarted", 11, 2, 20},
        {"both cut", 13, 3, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pair pair;
        const auto script = gameScript(34);
        Walker a{pair.ann, script}, b{pair.ben, script};
        int downSince = -1;
        pair.play(a, b, [&](int round) {
            if (downSince >= 0 && round - downSince >= c.downRounds) {
                pair.broker.connect(pair.ann);
                pair.broker.connect(pair.ben);
                downSince = -1;
            } else if (downSince < 0 && round % c.every == c.every - 1) {
                if (c.kind == 0 || c.kind == 3) pair.broker.cut(pair.ann);
                if (c.kind == 1 || c.kind == 3) pair.broker.cut(pair.ben);
                if (c.kind == 2) pair.broker.restart();
                downSince = round;
            }
        });
        if (downSince >= 0) {
            pair.broker.connect(pair.ann);
            pair.broker.connect(pair.ben);
            pair.play(a, b);
        }
        expectSameGame(a, b);
        for (FakeDevice* device : {&pair.ann, &pair.ben}) {
            const auto kinds = eventsOf(*device);
            EXPECT_EQ(std::count(kinds.begin(), kinds.end(), SessionEventKind::PeerTimedOut), 0);
            EXPECT_EQ(std::count(kinds.begin(), kinds.end(), SessionEventKind::OutOfStep), 0);
        }
    }
}

// Keys that left the outbox but died with the connection go again as soon as it is back,
// before any wait for an acknowledgement (the clock stands still here).
TEST(Session, KeysLostWithTheConnectionGoAgainOnReconnecting) {
    Pair pair;
    for (std::uint8_t code = '1'; code <= '3'; ++code) ASSERT_TRUE(sessionLocalKey(pair.ann.session, {code, false}));
    pair.ann.lose = 3;
    pair.broker.round(0);
    pair.broker.cut(pair.ann);
    pair.broker.connect(pair.ann);
    pair.broker.settle(0, 50);
    EXPECT_EQ(pair.ben.session.have, 3u);
}

// An acknowledgement lost on a link that stays up: the keys go again after a while, and the
// duplicates are acknowledged again, so that the window empties.
TEST(Session, ALostAcknowledgementIsGivenAgainForTheDuplicates) {
    Pair pair;
    for (std::uint8_t code = '1'; code <= '3'; ++code) ASSERT_TRUE(sessionLocalKey(pair.ann.session, {code, false}));
    pair.broker.round(0);  // Ann's keys to the broker, and to Ben
    pair.ben.lose = 1;     // Ben's acknowledgement
    pair.broker.settle();
    EXPECT_EQ(pair.ben.session.have, 3u);
    EXPECT_EQ(pair.ann.session.peerHave, 3u);
    EXPECT_GT(ignoredCount(pair.ben, Ignored::Duplicate), 0u);
}

TEST(Session, DuplicatedAndOvertakingDeliveriesChangeNothing) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        Pair pair(seed);
        pair.broker.duplicateEverything = true;
        pair.broker.overtakeAcrossTopics = true;
        const auto script = gameScript(34, static_cast<int>(seed));
        Walker a{pair.ann, script}, b{pair.ben, script};
        pair.play(a, b, [&](int round) {
            if (round % 17 == 16) {
                pair.broker.cut(pair.ben);
                pair.broker.connect(pair.ben);
            }
        });
        expectSameGame(a, b);
        EXPECT_GT(ignoredCount(pair.ann, Ignored::Duplicate), 0u);
    }
}

// Two hundred games, each through its own mix of cut links, restarts, duplicates and
// overtaking, drawn from the game's number: every one the same on both sides.
TEST(Session, TwoHundredGamesThroughRandomFaultsAreTheSameOnBothSides) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Pair pair(seed);
        std::mt19937 random(seed);
        pair.broker.duplicateEverything = seed % 2 == 1;
        pair.broker.overtakeAcrossTopics = seed % 3 == 0;
        const auto script = gameScript(10 + static_cast<int>(seed % 25), static_cast<int>(seed));
        Walker a{pair.ann, script}, b{pair.ben, script};
        a.pace = b.pace = 20;  // a key every 100 ms
        std::array<int, 2> backAt{-1, -1};
        FakeDevice* devices[] = {&pair.ann, &pair.ben};
        pair.play(a, b, [&](int round) {
            std::uniform_int_distribution<int> percent(0, 999);
            for (std::size_t i = 0; i < 2; ++i) {
                if (backAt[i] == round) pair.broker.connect(*devices[i]);
                if (backAt[i] < round && percent(random) < 10) {
                    pair.broker.cut(*devices[i]);
                    backAt[i] = round + std::uniform_int_distribution<int>(1, 400)(random);  // up to 2 s
                }
            }
            if (percent(random) < 1) {
                pair.broker.restart();
                backAt = {round + 5, round + 7};
            }
        });
        for (FakeDevice* device : devices) pair.broker.connect(*device);
        pair.play(a, b);
        expectSameGame(a, b);
    }
}

TEST(Session, ForgedMessagesChangeNothing) {
    Pair pair;
    const auto script = gameScript(20);
    Walker a{pair.ann, script}, b{pair.ben, script};
    const std::string annKeys = topic(Seat::Player1, Channel::Keys), benKeys = topic(Seat::Player2, Channel::Keys);
    const std::string forged[][2] = {
        {annKeys, "DT1 key 3333333333333333 1 0000000000000000 52 c"},          // another device
        {benKeys, "DT1 key 1111111111111111 1 0000000000000000 52 c"},          // Ann's id on Ben's seat
        {annKeys, "DT1 key 1111111111111111 999 0000000000000000 52 c"},        // a skipped sequence number
        {annKeys, "DT1 key 1111111111111111 1 0000000000000000 52 c"},          // an old one
        {annKeys, "DT1 on 1111111111111111 1"},                                  // a presence on the keys' topic
        {annKeys, "garbage"},
        {annKeys, std::string(2000, 'x')},
        {annKeys, "DT9 key 1111111111111111 5 0000000000000000 52 c"},
        {topic(Seat::Player1, Channel::Presence), "DT1 left 3333333333333333 99"},    // someone else leaves
        {topic(Seat::Player1, Channel::Presence), "DT1 lost 1111111111111111 0"},     // an old connection's will
        {topic(Seat::Player1, Channel::State), "DT1 state t 3333333333333333 9 0 1 3333333333333333 - - 0 0 - -"},
        {topic(Seat::Player1, Channel::State), "DT1 state t 1111111111111111 9 4000 1 2222222222222222 - - 0 0 - -"},
        // Ann's id with the other edition: the seats were taken in this one
        {topic(Seat::Player1, Channel::State), "DT1 state g 1111111111111111 1 0 1 2222222222222222 - - 0 0 - -"},
        {"drobbletop/OTHERGAME/p1/k", "DT1 key 1111111111111111 1 0000000000000000 52 c"},
    };
    pair.play(a, b, [&](int round) {
        if (round >= 2) {
            for (const auto& f : forged) pair.broker.publish(f[0], f[1], false);
        }
    });
    expectSameGame(a, b);
    EXPECT_FALSE(told(pair.ben, SessionEventKind::PeerLeft));
    EXPECT_FALSE(told(pair.ben, SessionEventKind::PeerLost));
    for (Ignored what : {Ignored::Foreign, Ignored::Skipped, Ignored::Malformed, Ignored::AnotherVersion, Ignored::Stale,
                         Ignored::OtherTopic, Ignored::Duplicate}) {
        EXPECT_GT(ignoredCount(pair.ben, what), 0u) << static_cast<int>(what);
    }
    EXPECT_NE(std::string(ignoredLine(pair.ben.session).view()).find("foreign"), std::string::npos);
}

// Whoever knows the code reads the players' device ids in their states; a key forged with the
// peer's id and the next sequence number is taken, but its chain gives it away.
TEST(Session, AForgedNextKeyIsOutOfStepRatherThanPlayed) {
    Pair pair;
    pair.broker.publish(topic(Seat::Player1, Channel::Keys), "DT1 key 1111111111111111 1 0000000000000000 52 c", false);
    pair.broker.settle();
    EXPECT_FALSE(takeRemoteKey(pair.ben.session).has_value());
    EXPECT_TRUE(told(pair.ben, SessionEventKind::OutOfStep));
}

TEST(Session, AnotherGameOnOneSideIsOutOfStepAtTheNextKey) {
    Pair pair;
    const auto script = gameScript(10);
    Walker a{pair.ann, script}, b{pair.ben, script};
    b.coinSalt = 1;  // Ben's game differs from the first coin on
    pair.play(a, b, [](int) {}, 2000);
    EXPECT_FALSE(a.done());
    // The first coin is Ann's; Ben hashes it otherwise, so his next key disagrees with her chain.
    EXPECT_TRUE(told(pair.ann, SessionEventKind::OutOfStep));
    EXPECT_EQ(a.at, 13u);  // the names and the first move, then nothing more
    EXPECT_FALSE(takeRemoteKey(pair.ann.session).has_value());
}

TEST(Session, ALostPeerHasSixtySecondsToComeBack) {
    Pair pair;
    eventsOf(pair.ann);
    pair.broker.cut(pair.ben);
    pair.broker.settle(1000, 30);
    EXPECT_EQ(eventsOf(pair.ann), std::vector<SessionEventKind>{SessionEventKind::PeerLost});
    pair.broker.connect(pair.ben);
    pair.broker.settle();
    EXPECT_EQ(eventsOf(pair.ann), std::vector<SessionEventKind>{SessionEventKind::PeerBack});

    pair.broker.cut(pair.ben);
    pair.broker.settle(1000, 59);
    EXPECT_EQ(eventsOf(pair.ann), std::vector<SessionEventKind>{SessionEventKind::PeerLost});
    pair.broker.settle(1000, 2);
    EXPECT_EQ(eventsOf(pair.ann), std::vector<SessionEventKind>{SessionEventKind::PeerTimedOut});
    EXPECT_FALSE(wakeTime(pair.ann.session).has_value());
}

TEST(Session, ALeavingPeerIsGoneAtOnce) {
    Pair pair;
    eventsOf(pair.ann);
    sessionLeave(pair.ben.session);
    pair.broker.settle();
    EXPECT_EQ(eventsOf(pair.ann), std::vector<SessionEventKind>{SessionEventKind::PeerLeft});
    EXPECT_NE(pair.broker.retained().at(topic(Seat::Player2, Channel::Presence)).find("left"), std::string::npos);
}

// Cal joins the pair's game, which has its two players: Cal watches it.
void watch(Pair& pair, FakeDevice& cal) {
    startSession(cal.session, setupOf(SessionRole::Joiner, CAL), pair.broker.now);
    pair.broker.connect(cal);
    pair.broker.settle();
    EXPECT_EQ(cal.session.seat, SessionSeat::Watcher);
    eventsOf(cal);
}

std::vector<std::string> retainedTopics(const FakeBroker& broker) {
    std::vector<std::string> topics;
    for (const auto& [name, payload] : broker.retained()) topics.push_back(name);
    return topics;
}

// However a game ends, the broker keeps nothing of it once both devices have ended; while one
// of them may still come back, it keeps only the other one's "left" for it to read.
TEST(Session, AGameThatEndsLeavesNothingOnTheBroker) {
    const struct {
        const char* ending;
        void (*play)(Pair&);
    } cases[] = {
        {"Ben says no, then Ann is told and ends",
         [](Pair& pair) {
             sessionLeave(pair.ben.session);
             pair.broker.settle();
             // Ann's state and presence while her game goes on, and Ben's "left".
             EXPECT_EQ(retainedTopics(pair.broker),
                       (std::vector{topic(Seat::Player1, Channel::State), topic(Seat::Player1, Channel::Presence),
                                    topic(Seat::Player2, Channel::Presence)}));
             EXPECT_TRUE(told(pair.ann, SessionEventKind::PeerLeft));
             sessionLeave(pair.ann.session);
         }},
        {"both say no at once",
         [](Pair& pair) {
             sessionLeave(pair.ann.session);
             sessionLeave(pair.ben.session);
         }},
        {"Ann says no while Ben is away; he comes back within the patience, learns it and ends",
         [](Pair& pair) {
             pair.broker.cut(pair.ben);
             pair.broker.settle(1000, 10);
             sessionLeave(pair.ann.session);
             pair.broker.settle(5, 20);
             EXPECT_EQ(retainedTopics(pair.broker), std::vector{topic(Seat::Player1, Channel::Presence)});
             eventsOf(pair.ben);
             pair.broker.connect(pair.ben);
             pair.broker.settle();
             EXPECT_TRUE(told(pair.ben, SessionEventKind::PeerLeft));
             sessionLeave(pair.ben.session);
         }},
        {"Ben's device is gone for good: Ann gives up on it and ends",
         [](Pair& pair) {
             pair.broker.cut(pair.ben);
             pair.broker.settle(1000, 61);
             EXPECT_TRUE(told(pair.ann, SessionEventKind::PeerTimedOut));
             sessionLeave(pair.ann.session);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        Pair pair;
        EXPECT_EQ(retainedTopics(pair.broker).size(), 4u);  // while the game goes on, both states and presences
        c.play(pair);
        pair.broker.settle(5, 20);
        EXPECT_EQ(retainedTopics(pair.broker), std::vector<std::string>{});
    }
}

TEST(Session, ACreatorThatEndsAloneLeavesNoGameToJoin) {
    FakeBroker broker;
    FakeDevice ann, ben;
    startSession(ann.session, setupOf(SessionRole::Creator, ANN), broker.now);
    broker.connect(ann);
    broker.settle();
    sessionLeave(ann.session);
    broker.settle();
    EXPECT_EQ(retainedTopics(broker), std::vector<std::string>{});
    // A joiner of that code finds nothing, claims nothing and is never seated.
    startSession(ben.session, setupOf(SessionRole::Joiner, BEN), broker.now);
    broker.connect(ben);
    broker.settle(5, 200);
    EXPECT_EQ(ben.session.seat, SessionSeat::Seeking);
    EXPECT_EQ(retainedTopics(broker), std::vector<std::string>{});
}

// A watcher follows the game while it goes on; the game's end empties the broker, and that
// tells the watcher that the creator has gone.
TEST(Session, AWatcherLearnsTheEndFromTheEmptiedBroker) {
    Pair pair;
    FakeDevice cal;
    watch(pair, cal);
    sessionLeave(pair.ben.session);
    pair.broker.settle();
    EXPECT_FALSE(told(cal, SessionEventKind::PeerLeft));  // the creator plays on until it ends
    sessionLeave(pair.ann.session);
    pair.broker.settle();
    EXPECT_TRUE(told(cal, SessionEventKind::PeerLeft));
    EXPECT_EQ(retainedTopics(pair.broker), std::vector<std::string>{});
}

// The keys that come in together with the news that the peer left are still played: its
// last coin shows, and only then does the game end.
TEST(Session, ThePeersLastKeysAreTakenAfterItLeft) {
    Pair pair;
    eventsOf(pair.ann);
    const NetworkKey keys[] = {{'3', false}, {'5', false}};
    for (const NetworkKey key : keys) ASSERT_TRUE(sessionLocalKey(pair.ben.session, key));
    sessionLeave(pair.ben.session);
    pair.broker.settle();
    EXPECT_EQ(eventsOf(pair.ann), std::vector<SessionEventKind>{SessionEventKind::PeerLeft});
    for (const NetworkKey key : keys) EXPECT_EQ(takeRemoteKey(pair.ann.session), key);
    EXPECT_FALSE(takeRemoteKey(pair.ann.session).has_value());
    EXPECT_FALSE(sessionLocalKey(pair.ann.session, {'1', false}));
}

TEST(Session, TheOwnLinkLostIsToldAndGivenUpAfterSixtySeconds) {
    Pair pair;
    eventsOf(pair.ben);
    pair.broker.cut(pair.ben);
    pair.broker.settle(1000, 10);
    pair.broker.connect(pair.ben);
    pair.broker.settle();
    EXPECT_EQ(eventsOf(pair.ben), (std::vector<SessionEventKind>{SessionEventKind::LinkLost, SessionEventKind::LinkBack}));
    pair.broker.cut(pair.ben);
    pair.broker.settle(1000, 61);
    EXPECT_TRUE(told(pair.ben, SessionEventKind::LinkGaveUp));
    EXPECT_FALSE(sessionWantsLink(pair.ben.session));
}

TEST(Session, APeerThatNeverReturnsAfterABrokerRestartIsGone) {
    Pair pair;
    eventsOf(pair.ann);
    pair.broker.restart();  // no will: the broker itself went away
    pair.broker.connect(pair.ann);
    pair.broker.settle(1000, 61);
    EXPECT_TRUE(told(pair.ann, SessionEventKind::PeerTimedOut));
}

TEST(Session, KeysBeyondTheWindowOrThePeersRateAreDropped) {
    Pair pair;
    pair.broker.cut(pair.ben);
    for (std::uint32_t i = 0; i < KEY_WINDOW; ++i) EXPECT_TRUE(sessionLocalKey(pair.ann.session, {'x', false}));
    EXPECT_FALSE(sessionLocalKey(pair.ann.session, {'y', false}));
    EXPECT_EQ(ignoredCount(pair.ann, Ignored::WindowFull), 1u);

    // A flood of Ann's keys in one instant: the peer's rate lets 50 through.
    pair.broker.connect(pair.ben);
    FakeDevice& ben = pair.ben;
    std::uint64_t chain = 0;
    for (int sequence = 1; sequence <= 100; ++sequence) {
        char payload[80];
        std::snprintf(payload, sizeof payload, "DT1 key 1111111111111111 %d %016llx 52 c", 1000 + sequence,
                      static_cast<unsigned long long>(chain));
        sessionMessage(ben.session, topic(Seat::Player1, Channel::Keys), payload, pair.broker.now);
    }
    EXPECT_EQ(ignoredCount(ben, Ignored::OverRate), 50u);

    // The window's keys all arrive, at the own pace, once the link is back.
    pair.broker.settle();
    EXPECT_EQ(ben.session.have, KEY_WINDOW);
    EXPECT_EQ(pair.ann.session.peerHave, KEY_WINDOW);
    EXPECT_TRUE(sessionLocalKey(pair.ann.session, {'y', false}));
}

TEST(Session, AWatcherFollowsTheCreatorsRecord) {
    Pair pair;
    FakeDevice cal;
    watch(pair, cal);
    GameRecord record;
    record.names[0].assign("Ann");
    record.moves.assign("44");
    sessionCoinDropped(pair.ann.session, 1, record);
    pair.broker.settle();
    EXPECT_EQ(eventsOf(cal), std::vector<SessionEventKind>{SessionEventKind::RecordChanged});
    EXPECT_EQ(cal.session.watchedRecord, record);
}

TEST(Session, AClaimThatLostTheRaceIsOverwrittenByThePlayer) {
    Pair pair;
    // A late joiner's claim replaces Ben's retained state and presence.
    pair.broker.publish(topic(Seat::Player2, Channel::State), "DT1 state t 3333333333333333 1 0 0 - - - 0 0 - -", true);
    pair.broker.publish(topic(Seat::Player2, Channel::Presence), "DT1 lost 3333333333333333 1", true);
    pair.broker.settle();
    EXPECT_NE(pair.broker.retained().at(topic(Seat::Player2, Channel::State)).find("2222222222222222"), std::string::npos);
    EXPECT_NE(pair.broker.retained().at(topic(Seat::Player2, Channel::Presence)).find("DT1 on 2222222222222222"), std::string::npos);
    EXPECT_FALSE(told(pair.ann, SessionEventKind::PeerLost));
}

}  // namespace
