// The native link through a real mosquitto: keys both ways, a broker killed and started
// again, TLS with a throw-away CA, a password file, and a port where nothing listens.
#include "platform/online/mqtt_link.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tests/online/link/test_broker.h"

namespace {

constexpr DeviceId ANN = 0xa11ea11ea11ea11eULL;
constexpr DeviceId BEN = 0xbe17be17be17be17ULL;
const GameCode CODE = *parseGameCode("K7QM-X2D9-TRH4-BNW3");
constexpr int BOUND = 3000;

std::int64_t nowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

BrokerAddress addressOf(const std::string& text) {
    const auto address = parseBrokerAddress(text);
    EXPECT_TRUE(address.has_value()) << text;
    return *address;
}

std::string local(const char* scheme, int port, const char* user = "") {
    return std::string(scheme) + "://" + user + "127.0.0.1:" + std::to_string(port);
}

struct Device {
    Session session{};
    std::unique_ptr<MqttLink> link;

    Device(SessionRole role, DeviceId id, const BrokerAddress& address, const LinkCredentials& credentials = {}) {
        startSession(session, {role, OnlineEdition::Text, id, CODE}, nowMilliseconds());
        link = std::make_unique<MqttLink>(address, credentials, session, nowMilliseconds);
    }
};

// Serves both links as a host would, waiting on their descriptors and wake times, until
// `done` holds or the bound passes.
template <class Done>
bool serveUntil(std::vector<Device*> devices, Done done, int boundMilliseconds = 10000) {
    const std::int64_t end = nowMilliseconds() + boundMilliseconds;
    while (!done()) {
        const std::int64_t now = nowMilliseconds();
        if (now >= end) return false;
        std::vector<pollfd> wakes;
        std::int64_t timeout = std::min<std::int64_t>(end - now, 100);
        for (Device* d : devices) {
            wakes.push_back({d->link->wakeDescriptor(), POLLIN, 0});
            if (auto wake = d->link->wakeTime()) timeout = std::clamp<std::int64_t>(*wake - now, 0, timeout);
        }
        poll(wakes.data(), wakes.size(), static_cast<int>(timeout));
        for (Device* d : devices) d->link->service();
    }
    return true;
}

bool told(Session& session, SessionEventKind kind) {
    while (auto event = nextSessionEvent(session)) {
        if (event->kind == kind) return true;
    }
    return false;
}

// Both devices connected, seated and in the first game.
void seat(Device& ann, Device& ben) {
    ASSERT_EQ(ann.link->connect(BOUND), std::nullopt);
    ASSERT_EQ(ben.link->connect(BOUND), std::nullopt);
    sessionReady(ann.session, 1);
    sessionReady(ben.session, 1);
    ASSERT_TRUE(serveUntil({&ann, &ben}, [&] { return ann.session.begun == 1 && ben.session.begun == 1; }));
}

std::vector<NetworkKey> takeAll(Session& session) {
    std::vector<NetworkKey> keys;
    while (auto key = takeRemoteKey(session)) keys.push_back(*key);
    return keys;
}

TEST(Link, TwoLinksExchangeKeysBothWaysThroughTheBroker) {
    TestBroker broker;
    broker.start();
    const BrokerAddress address = addressOf(local("mqtt", broker.port()));
    Device ann(SessionRole::Creator, ANN, address), ben(SessionRole::Joiner, BEN, address);
    seat(ann, ben);

    ASSERT_TRUE(sessionLocalKey(ann.session, {'4', false}));
    std::vector<NetworkKey> atBen;
    ASSERT_TRUE(serveUntil({&ann, &ben}, [&] {
        for (const NetworkKey& key : takeAll(ben.session)) atBen.push_back(key);
        return !atBen.empty();
    }));
    EXPECT_EQ(atBen, (std::vector<NetworkKey>{{'4', false}}));

    ASSERT_TRUE(sessionLocalKey(ben.session, {0x48, true}));
    std::vector<NetworkKey> atAnn;
    ASSERT_TRUE(serveUntil({&ann, &ben}, [&] {
        for (const NetworkKey& key : takeAll(ann.session)) atAnn.push_back(key);
        return !atAnn.empty();
    }));
    EXPECT_EQ(atAnn, (std::vector<NetworkKey>{{0x48, true}}));
    EXPECT_EQ(ann.session.chain, ben.session.chain);

    ben.link->close(BOUND);
    EXPECT_TRUE(serveUntil({&ann}, [&] { return told(ann.session, SessionEventKind::PeerLeft); }));
}

TEST(Link, ABrokerKilledAndStartedAgainLosesNothing) {
    TestBroker broker;
    broker.start();
    const BrokerAddress address = addressOf(local("mqtt", broker.port()));
    Device ann(SessionRole::Creator, ANN, address), ben(SessionRole::Joiner, BEN, address);
    seat(ann, ben);

    std::vector<NetworkKey> typed, atBen;
    for (std::uint8_t code = 'a'; code < 'f'; ++code) {
        typed.push_back({code, false});
        ASSERT_TRUE(sessionLocalKey(ann.session, typed.back()));
    }
    broker.stop();
    ASSERT_TRUE(serveUntil({&ann, &ben}, [&] { return !ann.session.connected && !ben.session.connected; }));
    for (std::uint8_t code = 'f'; code < 'k'; ++code) {
        typed.push_back({code, false});
        ASSERT_TRUE(sessionLocalKey(ann.session, typed.back()));
    }
    broker.start();
    ASSERT_TRUE(serveUntil({&ann, &ben}, [&] {
        for (const NetworkKey& key : takeAll(ben.session)) atBen.push_back(key);
        return atBen.size() >= typed.size() && ann.session.peerHave == typed.size();
    }));
    EXPECT_EQ(atBen, typed);
    EXPECT_TRUE(told(ann.session, SessionEventKind::LinkBack));
    EXPECT_FALSE(told(ben.session, SessionEventKind::PeerTimedOut));
}

// A throw-away CA, a certificate of 127.0.0.1 signed by it and one of another host signed by
// it too, made with openssl.
void makeCertificates(const std::string& folder) {
    const std::string commands =
        "cd '" + folder + "' && "
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=drobbletop-test-ca -keyout ca.key -out ca.crt && "
        "openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout server.key -out server.csr && "
        "printf 'subjectAltName=IP:127.0.0.1\\n' > san.ext && "
        "openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 1 -extfile san.ext -out server.crt && "
        "openssl req -newkey rsa:2048 -nodes -subj /CN=broker.quorvane.example -keyout other.key -out other.csr && "
        "printf 'subjectAltName=DNS:broker.quorvane.example\\n' > other.ext && "
        "openssl x509 -req -in other.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 1 -extfile other.ext -out other.crt";
    ASSERT_EQ(std::system((commands + " >/dev/null 2>&1").c_str()), 0);
}

TEST(Link, TlsIsCheckedAgainstTheGivenCaAndTheHostAndRefusedWithoutIt) {
    TestBroker broker("allow_anonymous true\n");
    makeCertificates(broker.folder());
    TestBroker tls("allow_anonymous true\ncafile " + broker.folder() + "/ca.crt\ncertfile " + broker.folder() +
                   "/server.crt\nkeyfile " + broker.folder() + "/server.key\n");
    tls.start();
    const BrokerAddress address = addressOf(local("mqtts", tls.port()));

    Device trusting(SessionRole::Creator, ANN, address, {"", broker.folder() + "/ca.crt"});
    EXPECT_EQ(trusting.link->connect(BOUND), std::nullopt);
    Device plain(SessionRole::Joiner, BEN, address);
    EXPECT_EQ(plain.link->connect(BOUND), LinkFailure::TlsFailed);
    // A certificate from the same CA for another host is refused. The library reports the
    // host's check failing as a failed connection, not through OpenSSL's errors, so the
    // failure is not told apart from an unreachable broker.
    TestBroker impostor("allow_anonymous true\ncafile " + broker.folder() + "/ca.crt\ncertfile " + broker.folder() +
                        "/other.crt\nkeyfile " + broker.folder() + "/other.key\n");
    impostor.start();
    Device fooled(SessionRole::Joiner, BEN, addressOf(local("mqtts", impostor.port())), {"", broker.folder() + "/ca.crt"});
    EXPECT_NE(fooled.link->connect(BOUND), std::nullopt);
    // TLS to a port where nothing listens is no TLS failure.
    Device nowhere(SessionRole::Joiner, BEN, addressOf(local("mqtts", freePort())), {"", broker.folder() + "/ca.crt"});
    EXPECT_EQ(nowhere.link->connect(1000), LinkFailure::Unreachable);
}

TEST(Link, AWrongPasswordIsRefusedAndTheRightOneTaken) {
    TestBroker broker;
    const std::string passwords = broker.folder() + "/passwords";
    ASSERT_EQ(std::system(("mosquitto_passwd -b -c '" + passwords + "' ann s3cret >/dev/null 2>&1").c_str()), 0);
    TestBroker guarded("allow_anonymous false\npassword_file " + passwords + "\n");
    guarded.start();
    const BrokerAddress address = addressOf(local("mqtt", guarded.port(), "ann@"));

    Device wrong(SessionRole::Creator, ANN, address, {"wrong", ""});
    EXPECT_EQ(wrong.link->connect(BOUND), LinkFailure::LoginRefused);
    Device right(SessionRole::Creator, BEN, address, {"s3cret", ""});
    EXPECT_EQ(right.link->connect(BOUND), std::nullopt);
}

TEST(Link, APortWhereNothingListensFailsWithinTheBound) {
    Device lonely(SessionRole::Creator, ANN, addressOf(local("mqtt", freePort())));
    const std::int64_t start = nowMilliseconds();
    EXPECT_EQ(lonely.link->connect(1000), LinkFailure::Unreachable);
    EXPECT_LT(nowMilliseconds() - start, 2500);
}

TEST(Link, TheServerAddressIsWrittenAsTheLibraryTakesIt) {
    const struct {
        const char* address;
        const char* uri;
    } cases[] = {
        {"mqtt://broker.quorvane.example", "tcp://broker.quorvane.example:1883"},
        {"mqtts://ann@broker.quorvane.example:8884", "ssl://broker.quorvane.example:8884"},
        {"ws://[::1]:9001/mqtt", "ws://[::1]:9001/mqtt"},
        {"wss://broker.quorvane.example", "wss://broker.quorvane.example:443"},
    };
    for (const auto& c : cases) EXPECT_EQ(libraryServerUri(addressOf(c.address)), c.uri);
}

}  // namespace
