// Connecting, creating or joining, and the waiting screens of an online game.
#include "apps/online/online_start.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "apps/online/online_game.h"
#include "apps/online/online_texts.h"
#include "platform/host.h"
#include "platform/key_wait.h"
#include "platform/online/mqtt_link.h"
#include "platform/text_console.h"

namespace {

// A broker that does not answer within this is unreachable.
constexpr int CONNECT_BOUND_MILLISECONDS = 8000;
// How long a joiner waits for the creator's game to show itself.
constexpr std::int64_t JOIN_BOUND_MILLISECONDS = 10000;
// How long closing waits for the broker to take what is still on its way.
constexpr int CLOSE_BOUND_MILLISECONDS = 2000;
// The pages' address, for the link that joins from a browser.
constexpr const char* PAGES_VARIABLE = "DROBBLETOP_PAGES";

[[noreturn]] void failBeforeScreen(const char* program, const char* line) {
    std::fprintf(stderr, "%s: %s\n", program, line);
    std::exit(1);
}

template <std::size_t N>
std::array<std::uint8_t, N> randomBytes(const char* program) {
    std::array<std::uint8_t, N> bytes{};
    if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        failBeforeScreen(program, "cannot read the system's random source");
    return bytes;
}

std::int64_t steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Before the host is installed the link reads the same clock as the hosts' own.
std::int64_t hostClock() { return installedHost() != nullptr ? installedHost()->clockMilliseconds() : steadyMilliseconds(); }

// The native link as the online game sees it; the host's wait also wakes at `deadline`, for
// a wait of the start that gives up.
class NativeLink final : public OnlineLink {
public:
    explicit NativeLink(MqttLink& link) : link_(link) {}
    void service() override { link_.service(); }
    int wakeDescriptor() const override { return link_.wakeDescriptor(); }
    std::optional<std::int64_t> wakeTime() const override {
        const std::optional<std::int64_t> link = link_.wakeTime();
        if (link && deadline) return std::min(*link, *deadline);
        return link ? link : deadline;
    }
    void close(int boundMilliseconds) override { link_.close(boundMilliseconds); }

    std::optional<std::int64_t> deadline;

private:
    MqttLink& link_;
};

struct OnlineParts {
    Session session{};
    std::unique_ptr<MqttLink> link;
    std::unique_ptr<NativeLink> adapter;
    std::unique_ptr<OnlineGame> game;
    GameCode code{};
    BrokerAddress broker{};
    OnlineEdition edition = OnlineEdition::Text;
};
OnlineParts parts;

const char* failureLine(LinkFailure failure) {
    switch (failure) {
        case LinkFailure::Unreachable: return "the broker cannot be reached";
        case LinkFailure::LoginRefused: return "the broker refused the login (user name or DROBBLETOP_BROKER_PASSWORD)";
        case LinkFailure::TlsFailed:
            return "TLS with the broker failed: its certificate does not check out against the system's store or DROBBLETOP_BROKER_CA";
        case LinkFailure::Other: break;
    }
    return "the connection to the broker failed";
}

const char* schemeOf(BrokerScheme scheme) {
    switch (scheme) {
        case BrokerScheme::Mqtt: return "mqtt";
        case BrokerScheme::Mqtts: return "mqtts";
        case BrokerScheme::Ws: return "ws";
        case BrokerScheme::Wss: return "wss";
    }
    return "mqtt";
}

// The address as a player writes it again, for the join command and the page's link.
std::string addressText(const BrokerAddress& address) {
    std::string text = std::string(schemeOf(address.scheme)) + "://";
    if (!address.user.empty()) text += address.user + "@";
    text += address.ipv6 ? "[" + address.host + "]" : address.host;
    text += ":" + std::to_string(address.port) + address.path;
    return text;
}

void writeLine(std::string_view text) {
    writeText(text);
    endLine();
}

void writeBoth(const BothLanguages& text) {
    writeLine(text.german);
    writeLine(text.english);
}

// The code, the command and, where the broker speaks WebSocket, the page's link.
void showInvitation(const char* program) {
    clearScreen();
    writeLine(std::string(INVITATION_TITLE.german) + " / " + std::string(INVITATION_TITLE.english));
    endLine();
    const std::array<char, GAME_CODE_WRITTEN> written = writtenGameCode(parts.code);
    const std::string code(written.data(), written.size());
    writeLine(std::string(CODE_LABEL.german) + " / " + std::string(CODE_LABEL.english) + ":  " + code);
    endLine();
    writeLine(std::string(TO_JOIN.german) + " / " + std::string(TO_JOIN.english) + ":");
    const std::string address = addressText(parts.broker);
    writeLine("  " + std::string(program) + " --online=" + address + " --join=" + code);
    if (pageMayUse(parts.broker.scheme)) {
        const char* pages = std::getenv(PAGES_VARIABLE);
        const std::string page = parts.edition == OnlineEdition::Graphics ? "drobbletop-gfx.html" : "drobbletop-txt.html";
        writeLine(std::string(PAGE_JOINS.german) + " / " + std::string(PAGE_JOINS.english) + ":");
        writeLine("  " + std::string(pages != nullptr ? pages : "") + page + "?online=" + address + "&join=" + code);
    }
    endLine();
    writeBoth(CODE_IS_SECRET);
    endLine();
    writeBoth(AWAITING_JOIN);
}

// Until the session says the seats are taken; keys meanwhile are dropped. Another edition's or
// version's device is refused: the creator says so and waits on, a joiner ends.
enum class Seating : std::uint8_t { Seated, Watching, Refused, TimedOut };
Seating awaitSeats(bool creating) {
    Host& host = currentHost();
    const Prompt waiting{PromptKind::AnyKey, {}, KeyOwner::Device};
    const std::int64_t giveUpAt = host.clockMilliseconds() + JOIN_BOUND_MILLISECONDS;
    // Without it a joiner whose code names no game would wait for a message that never comes.
    if (!creating) parts.adapter->deadline = giveUpAt;
    for (;;) {
        parts.link->service();
        sessionTick(parts.session, host.clockMilliseconds());
        parts.link->service();
        while (const std::optional<SessionEvent> event = nextSessionEvent(parts.session)) {
            switch (event->kind) {
                case SessionEventKind::PeerSeated: return Seating::Seated;
                case SessionEventKind::Watching: return Seating::Watching;
                case SessionEventKind::OtherEdition:
                case SessionEventKind::OtherVersion:
                    if (!creating) return Seating::Refused;
                    writeBoth(event->kind == SessionEventKind::OtherEdition ? OTHER_EDITION_REFUSED : OTHER_VERSION_REFUSED);
                    break;
                default: break;
            }
        }
        if (!creating && host.clockMilliseconds() >= giveUpAt) return Seating::TimedOut;
        while (host.takeKey()) {
        }
        host.present();
        host.awaitInput(waiting);
    }
}

// A joiner that cannot play: the reason, and a key as at the farewell, so that a window
// does not close before it is read; then exit code 1.
[[noreturn]] void endBeforeGame(const BothLanguages& why) {
    parts.game.reset();
    parts.link->close(CLOSE_BOUND_MILLISECONDS);
    clearScreen();
    writeBoth(why);
    currentHost().present();
    waitForKey(currentHost(), {PromptKind::AnyKey, {}, KeyOwner::Device});
    endProgram(1);
}

}  // namespace

void connectOnline(const StartOptions& options, OnlineEdition edition, const char* program) {
    parts.broker = *options.broker;
    parts.edition = edition;
    parts.code = options.join ? *options.join : gameCodeFromBytes(randomBytes<GAME_CODE_BYTES>(program));
    const std::array<std::uint8_t, 8> id = randomBytes<8>(program);
    DeviceId device = 0;
    for (const std::uint8_t byte : id) device = device << 8 | byte;
    const SessionRole role = options.join ? SessionRole::Joiner : SessionRole::Creator;
    startSession(parts.session, {role, edition, device, parts.code}, steadyMilliseconds());
    parts.link = std::make_unique<MqttLink>(parts.broker, credentialsFromEnvironment(), parts.session, hostClock);
    if (const std::optional<LinkFailure> failure = parts.link->connect(CONNECT_BOUND_MILLISECONDS))
        failBeforeScreen(program, failureLine(*failure));
}

void seatOnline(const StartOptions& options, const char* program) {
    const bool creating = !options.join.has_value();
    if (creating) {
        showInvitation(program);
    } else {
        clearScreen();
        writeBoth(JOINING);
    }
    // Installed at once, so that the host's waits wake for the network.
    parts.adapter = std::make_unique<NativeLink>(*parts.link);
    parts.game = std::make_unique<OnlineGame>(parts.session, *parts.adapter);
    const Seating seating = awaitSeats(creating);
    parts.adapter->deadline.reset();
    switch (seating) {
        case Seating::Seated: break;
        case Seating::Watching: break;  // the game's flow shows what it watches
        case Seating::Refused: endBeforeGame(CANNOT_JOIN_OTHER);
        case Seating::TimedOut: endBeforeGame(NO_SUCH_GAME);
    }
}
