// The native link through a real mosquitto: keys both ways, a broker killed and started
// again, TLS with a throw-away CA, every kind of address (TCP, TLS, WebSocket and secure
// WebSocket), a password file, and a port where nothing listens.
#include "platform/online/mqtt_link.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>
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
    if (!ann.session.connected) {
        ASSERT_EQ(ann.link->connect(BOUND), std::nullopt);
    }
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

// The remote keys `at` takes, serving the links until `count` have come.
std::vector<NetworkKey> receive(const std::vector<Device*>& devices, Device& at, std::size_t count) {
    std::vector<NetworkKey> keys;
    EXPECT_TRUE(serveUntil(devices, [&] {
        for (const NetworkKey& key : takeAll(at.session)) keys.push_back(key);
        return keys.size() >= count;
    }));
    return keys;
}

// A private broker and two devices on it, not yet connected.
struct TwoDevices {
    TestBroker broker;
    BrokerAddress address;
    Device ann, ben;

    TwoDevices()
        : address(addressOf(local("mqtt", broker.port()))), ann(SessionRole::Creator, ANN, address),
          ben(SessionRole::Joiner, BEN, address) {
        broker.start();
    }

    std::vector<NetworkKey> receive(Device& at, std::size_t count) { return ::receive({&ann, &ben}, at, count); }
};

TEST(Link, TwoLinksExchangeKeysBothWaysThroughTheBroker) {
    TwoDevices two;
    seat(two.ann, two.ben);
    ASSERT_TRUE(sessionLocalKey(two.ann.session, {'4', false}));
    EXPECT_EQ(two.receive(two.ben, 1), (std::vector<NetworkKey>{{'4', false}}));
    ASSERT_TRUE(sessionLocalKey(two.ben.session, {0x48, true}));
    EXPECT_EQ(two.receive(two.ann, 1), (std::vector<NetworkKey>{{0x48, true}}));
    EXPECT_EQ(two.ann.session.chain, two.ben.session.chain);

    two.ben.link->close(BOUND);
    EXPECT_TRUE(serveUntil({&two.ann}, [&] { return told(two.ann.session, SessionEventKind::PeerLeft); }));
}

// The topics under which the broker keeps a message, as an outsider's client reads them.
std::string retainedTopics(const TestBroker& broker) {
    const std::string command = "timeout 10 mosquitto_sub -h 127.0.0.1 -p " + std::to_string(broker.port()) +
                                " -t 'drobbletop/#' -v --retained-only -W 1 2>/dev/null";
    std::string topics;
    FILE* reader = popen(command.c_str(), "r");
    for (char line[2048]; reader && std::fgets(line, sizeof line, reader);) topics += std::strtok(line, " ") + std::string("\n");
    if (reader) pclose(reader);
    return topics;
}

// A device leaves as the program does: the session's goodbye published, then the link closed.
void leave(Device& device) {
    sessionLeave(device.session);
    device.link->service();
    device.link->close(BOUND);
}

// Ben says no, Ann is told and ends too: what either kept on the broker is gone with them.
TEST(Link, AGameBothHaveLeftLeavesNothingOnTheBroker) {
    TwoDevices two;
    seat(two.ann, two.ben);
    leave(two.ben);
    EXPECT_TRUE(serveUntil({&two.ann}, [&] { return told(two.ann.session, SessionEventKind::PeerLeft); }));
    leave(two.ann);
    EXPECT_EQ(retainedTopics(two.broker), "");
}

// Both devices leave at once: Ann's goodbye is out when Ben leaves, and Ben hears it while his
// own is on its way, so that he takes both devices' "left" off the broker.
TEST(Link, TwoDevicesLeavingAtOnceLeaveNothingOnTheBroker) {
    TwoDevices two;
    seat(two.ann, two.ben);
    sessionLeave(two.ann.session);
    two.ann.link->service();
    leave(two.ben);
    two.ann.link->close(BOUND);
    EXPECT_EQ(retainedTopics(two.broker), "");
}

TEST(Link, ABrokerKilledAndStartedAgainLosesNothing) {
    TwoDevices two;
    seat(two.ann, two.ben);
    std::vector<NetworkKey> typed;
    const auto type = [&](char from, char to) {
        for (char code = from; code < to; ++code) {
            typed.push_back({static_cast<std::uint8_t>(code), false});
            ASSERT_TRUE(sessionLocalKey(two.ann.session, typed.back()));
        }
    };
    type('a', 'f');
    two.broker.stop();
    ASSERT_TRUE(serveUntil({&two.ann, &two.ben}, [&] { return !two.ann.session.connected && !two.ben.session.connected; }));
    type('f', 'k');
    two.broker.start();
    EXPECT_EQ(two.receive(two.ben, typed.size()), typed);
    EXPECT_TRUE(serveUntil({&two.ann, &two.ben}, [&] { return two.ann.session.peerHave == typed.size(); }));
    EXPECT_TRUE(told(two.ann.session, SessionEventKind::LinkBack));
    EXPECT_FALSE(told(two.ben.session, SessionEventKind::PeerTimedOut));
}

// The sockets of this process connected to the broker's port.
std::set<int> socketsTo(int port) {
    std::set<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0 && peer.sin_family == AF_INET &&
            ntohs(peer.sin_port) == port) {
            found.insert(fd);
        }
    }
    return found;
}

TEST(Link, ACutConnectionLeavesItsWillAndComesBack) {
    TwoDevices two;
    ASSERT_EQ(two.ann.link->connect(BOUND), std::nullopt);
    const std::set<int> anns = socketsTo(two.broker.port());
    seat(two.ann, two.ben);
    std::set<int> bens = socketsTo(two.broker.port());
    for (int fd : anns) bens.erase(fd);
    ASSERT_EQ(bens.size(), 1u);

    // The network drops Ben's connection: the broker publishes his will, and he comes back.
    shutdown(*bens.begin(), SHUT_RDWR);
    ASSERT_TRUE(serveUntil({&two.ann, &two.ben}, [&] { return two.ann.session.peerLost; }));
    ASSERT_TRUE(sessionLocalKey(two.ann.session, {'7', false}));
    EXPECT_EQ(two.receive(two.ben, 1), (std::vector<NetworkKey>{{'7', false}}));
    EXPECT_TRUE(serveUntil({&two.ann, &two.ben}, [&] { return !two.ann.session.peerLost; }));
    EXPECT_TRUE(told(two.ann.session, SessionEventKind::PeerBack));
}

TEST(Link, TlsIsCheckedAgainstTheGivenCaAndRefusedWithoutIt) {
    TestBroker broker;
    ASSERT_TRUE(makeCertificates(broker.folder()));
    TestBroker tls(tlsListener(broker.folder()));
    tls.start();
    const BrokerAddress address = addressOf(local("mqtts", tls.port()));

    Device trusting(SessionRole::Creator, ANN, address, {"", broker.folder() + "/ca.crt"});
    EXPECT_EQ(trusting.link->connect(BOUND), std::nullopt);
    Device plain(SessionRole::Joiner, BEN, address);
    EXPECT_EQ(plain.link->connect(BOUND), LinkFailure::TlsFailed);
    // TLS to a port where nothing listens is no TLS failure.
    Device nowhere(SessionRole::Joiner, BEN, addressOf(local("mqtts", freePort())), {"", broker.folder() + "/ca.crt"});
    EXPECT_EQ(nowhere.link->connect(1000), LinkFailure::Unreachable);
}

TEST(Link, ACertificateOfAnotherHostIsRefused) {
    TestBroker broker;
    ASSERT_TRUE(makeCertificates(broker.folder(), "192.0.2.7"));
    TestBroker tls(tlsListener(broker.folder()));
    tls.start();
    Device device(SessionRole::Creator, ANN, addressOf(local("mqtts", tls.port())), {"", broker.folder() + "/ca.crt"});
    EXPECT_EQ(device.link->connect(BOUND), LinkFailure::TlsFailed);
}

// The project's WebSocket bridge on a free port of 127.0.0.1 in front of a broker's TCP
// listener; with the folder of makeCertificates' files it speaks TLS (wss://).
class WebSocketBridge {
public:
    explicit WebSocketBridge(int brokerPort, const std::string& certificates = "") : port_(freePort()) {
        const std::string port = std::to_string(port_), broker = std::to_string(brokerPort);
        const std::string certificate = certificates + "/server.crt", key = certificates + "/server.key";
        std::vector<const char*> arguments = {"python3", WEBSOCKET_BRIDGE, "127.0.0.1", port.c_str(), "127.0.0.1", broker.c_str()};
        if (!certificates.empty()) arguments.insert(arguments.end(), {certificate.c_str(), key.c_str()});
        arguments.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            execv("/usr/bin/python3", const_cast<char* const*>(arguments.data()));
            _exit(127);
        }
        for (int i = 0; i < 500 && !takesConnections(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(takesConnections(port_)) << "the WebSocket bridge did not start";
    }
    ~WebSocketBridge() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    WebSocketBridge(const WebSocketBridge&) = delete;
    WebSocketBridge& operator=(const WebSocketBridge&) = delete;
    int port() const { return port_; }

private:
    int port_;
    pid_t pid_ = -1;
};

// Each link loads the library with or without TLS as its address needs, and one process may
// hold both: a pair of devices on two kinds of address, one plain and one with TLS, over one
// broker with a TCP and a TLS listener and a bridge of each kind in front of its TCP one. The
// joiner on WebSocket gets the creator's retained messages right behind the answer to its
// subscription.
TEST(Link, EveryKindOfAddressCarriesKeysToAnyOther) {
    TestBroker certificates;  // for its folder
    ASSERT_TRUE(makeCertificates(certificates.folder()));
    const int tlsPort = freePort();
    TestBroker broker("allow_anonymous true\nlistener " + std::to_string(tlsPort) + " 127.0.0.1\n" +
                      tlsListener(certificates.folder()));
    WebSocketBridge ws(broker.port()), wss(broker.port(), certificates.folder());
    const LinkCredentials trusting{"", certificates.folder() + "/ca.crt"};
    const struct {
        std::string ann, ben;
    } pairs[] = {
        {local("mqtts", tlsPort), local("ws", ws.port())},
        {local("mqtt", broker.port()), local("wss", wss.port())},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.ann + " with " + pair.ben);
        broker.start();  // afresh for each pair: nothing retained of the one before
        Device ann(SessionRole::Creator, ANN, addressOf(pair.ann), trusting);
        Device ben(SessionRole::Joiner, BEN, addressOf(pair.ben), trusting);
        seat(ann, ben);
        ASSERT_TRUE(sessionLocalKey(ann.session, {'4', false}));
        EXPECT_EQ(receive({&ann, &ben}, ben, 1), (std::vector<NetworkKey>{{'4', false}}));
        ASSERT_TRUE(sessionLocalKey(ben.session, {'5', false}));
        EXPECT_EQ(receive({&ann, &ben}, ann, 1), (std::vector<NetworkKey>{{'5', false}}));
        broker.stop();
    }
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
