// Connecting, creating or joining, and the waiting screens of an online game.
#include "apps/online/online_start.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "apps/online/online_game.h"
#include "apps/online/online_seating.h"
#include "platform/host.h"
#include "platform/online/mqtt_link.h"

namespace {

// The pages' address, for the link that joins from a browser.
constexpr const char* PAGES_VARIABLE = "DROBBLETOP_PAGES";
// Set (to anything), the program ends with a line on standard error that counts what the
// session ignored of the network: malformed, foreign, repeated or skipped messages and the like.
constexpr const char* DEBUG_VARIABLE = "DROBBLETOP_DEBUG";

[[noreturn]] void failBeforeScreen(const char* program, const char* line) {
    std::fprintf(stderr, "%s: %s\n", program, line);
    std::exit(1);
}

std::int64_t steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Before the host is installed the link reads the same clock as the hosts' own.
std::int64_t hostClock() { return installedHost() != nullptr ? installedHost()->clockMilliseconds() : steadyMilliseconds(); }

struct OnlineParts {
    Session session{};
    std::unique_ptr<MqttLink> link;
    std::unique_ptr<OnlineLink> adapter;
    std::unique_ptr<OnlineGame> game;
    BrokerAddress broker{};
    OnlineEdition edition = OnlineEdition::Text;
};
OnlineParts parts;

// The native link as the online game sees it.
class NativeLink final : public OnlineLink {
public:
    explicit NativeLink(MqttLink& link) : link_(link) {}
    void service() override { link_.service(); }
    int wakeDescriptor() const override { return link_.wakeDescriptor(); }
    std::optional<std::int64_t> wakeTime() const override { return link_.wakeTime(); }
    void close(int boundMilliseconds) override { link_.close(boundMilliseconds); }

private:
    MqttLink& link_;
};

// Written once the host has given the terminal back, so that the line stays readable.
void tellIgnored() {
    const FixedString<256> line = ignoredLine(parts.session);
    std::fprintf(stderr, "drobbletop: online, %.*s\n", static_cast<int>(line.length), line.chars.data());
}

// A program ends with exit() also on Ctrl+C, SIGTERM, a hang-up or the window's close button:
// the other device is then told at once that this one left (rather than by its will, and 60 s
// later that it did not come back), and the link closes before OpenSSL's own clean-up, which
// was registered while connecting and so runs after this.
void leaveAtExit() {
    if (parts.game) return parts.game->leave();
    if (parts.link) parts.link->close(LEAVE_BOUND_MILLISECONDS);
}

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

}  // namespace

void connectOnline(const StartOptions& options, OnlineEdition edition, const char* program) {
    parts.broker = *options.broker;
    parts.edition = edition;
    const std::optional<SessionSetup> setup = newSessionSetup(options, edition);
    if (!setup) failBeforeScreen(program, "cannot read the system's random source");
    startSession(parts.session, *setup, steadyMilliseconds());
    parts.link = std::make_unique<MqttLink>(parts.broker, credentialsFromEnvironment(), parts.session, hostClock);
    if (const std::optional<LinkFailure> failure = parts.link->connect(CONNECT_BOUND_MILLISECONDS))
        failBeforeScreen(program, failureLine(*failure));
    std::atexit(leaveAtExit);
}

void seatOnline(const StartOptions& options, const char* program) {
    const bool creating = !options.join.has_value();
    if (creating) {
        const char* pages = std::getenv(PAGES_VARIABLE);
        showInvitation({program, parts.session.setup.code, parts.broker, parts.edition, pages != nullptr ? pages : ""});
    } else {
        showJoining();
    }
    if (std::getenv(DEBUG_VARIABLE) != nullptr) std::atexit(tellIgnored);
    // Installed at once, so that the host's waits wake for the network.
    parts.adapter = std::make_unique<NativeLink>(*parts.link);
    parts.game = std::make_unique<OnlineGame>(parts.session, *parts.adapter);
    awaitSeats(parts.session, *parts.adapter, *parts.game, creating);
}
