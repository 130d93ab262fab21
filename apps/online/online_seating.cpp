// The start of an online game that the programs and the pages share.
#include "apps/online/online_seating.h"

#include <unistd.h>

#include <array>
#include <cstdint>

#include "apps/online/online_texts.h"
#include "platform/choices.h"
#include "platform/host.h"
#include "platform/key_wait.h"
#include "platform/text_console.h"

namespace {

// How long a joiner waits for the creator's game to show itself.
constexpr std::int64_t JOIN_BOUND_MILLISECONDS = 10000;
// How long a refused joiner's goodbye waits for the broker.
constexpr int REFUSED_CLOSE_MILLISECONDS = 2000;

// getentropy: the system's random source natively, crypto.getRandomValues in the pages.
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> randomBytes() {
    // getentropy fills the whole buffer or fails, and it refuses more than 256 bytes in one call,
    // so N must not exceed that.
    std::array<std::uint8_t, N> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) return std::nullopt;
    return bytes;
}

// The return after the switch serves only a value outside the four enumerators; it also gives the
// function a result on every path.
const char* schemeOf(BrokerScheme scheme) {
    switch (scheme) {
        case BrokerScheme::Mqtt: return "mqtt";
        case BrokerScheme::Mqtts: return "mqtts";
        case BrokerScheme::Ws: return "ws";
        case BrokerScheme::Wss: return "wss";
    }
    return "mqtt";
}

void writeLine(std::string_view text) {
    writeText(text);
    endLine();
}

void writeBoth(const ByLanguage& text) {
    for (const Language language : {Language::German, Language::English}) writeLine(inLanguage(text, language));
}

// "German / English", then what follows.
void writeLabel(const ByLanguage& label, std::string_view after) {
    writeLine(std::string(inLanguage(label, Language::German)) + " / " + std::string(inLanguage(label, Language::English)) +
              std::string(after));
}

// Refused and TimedOut arise only for a joiner; a creator's wait ends only with Seated or with the
// program.
enum class Seating : std::uint8_t { Seated, Refused, TimedOut };

Seating seating(Session& session, OnlineLink& link, OnlineGame& game, bool creating) {
    Host& host = currentHost();
    // Nothing to choose: the page shows no button, a click types nothing.
    const Prompt waiting{PromptKind::Choices, {}, KeyOwner::Device};
    // A clock reading of 5000 gives a deadline of 15000. It is worked out for a creator too, but
    // only a joiner uses it.
    const std::int64_t giveUpAt = host.clockMilliseconds() + JOIN_BOUND_MILLISECONDS;
    // Without it a joiner whose code names no game would wait for a message that never comes.
    if (!creating) game.wakeAlsoAt(giveUpAt);
    for (;;) {
        // The first service hands arrived messages to the session before its tick; the second
        // publishes what the tick left to send, which would otherwise wait for the next pass.
        link.service();
        sessionTick(session, host.clockMilliseconds());
        link.service();
        // A return from inside this loop leaves later events in the session's queue, where
        // OnlineGame::service finds them once play begins.
        while (const std::optional<SessionEvent> event = nextSessionEvent(session)) {
            switch (event->kind) {
                case SessionEventKind::PeerSeated:
                case SessionEventKind::Watching: return Seating::Seated;  // the game's flow shows what it watches
                case SessionEventKind::OtherEdition:
                case SessionEventKind::OtherVersion:
                    if (!creating) return Seating::Refused;
                    writeBoth(event->kind == SessionEventKind::OtherEdition ? OTHER_EDITION_REFUSED : OTHER_VERSION_REFUSED);
                    // Leaves only the switch: the creator goes on reading events and keeps its
                    // game open for another device.
                    break;
                default: break;
            }
        }
        // Checked after the events, so a seat that arrives in the same pass as the deadline still
        // counts.
        if (!creating && host.clockMilliseconds() >= giveUpAt) return Seating::TimedOut;
        dropHostKeys(host);
        // Shows lines written in this pass, such as a refusal, before the host goes to sleep.
        host.present();
        host.awaitInput(waiting);
    }
}

}  // namespace

// Both random values are drawn for a joiner as well, though it uses only the device id, so an
// unreadable source stops either role.
std::optional<SessionSetup> newSessionSetup(const StartOptions& options, OnlineEdition edition) {
    const std::optional<std::array<std::uint8_t, 8>> id = randomBytes<8>();
    const std::optional<std::array<std::uint8_t, GAME_CODE_BYTES>> code = randomBytes<GAME_CODE_BYTES>();
    if (!id || !code) return std::nullopt;
    DeviceId device = 0;
    // Shifts the earlier bytes up and puts the next one below them: 0x01 followed by 0x02 gives
    // 0x0102.
    for (const std::uint8_t byte : *id) device = device << 8 | byte;
    const SessionRole role = options.join ? SessionRole::Joiner : SessionRole::Creator;
    return SessionSetup{role, edition, device, options.join ? *options.join : gameCodeFromBytes(*code)};
}

// The port is written even where it is the scheme's usual one. Brackets keep the colons of an IPv6
// host apart from the one before the port.
std::string brokerAddressText(const BrokerAddress& address) {
    std::string text = std::string(schemeOf(address.scheme)) + "://";
    if (!address.user.empty()) text += address.user + "@";
    text += address.ipv6 ? "[" + address.host + "]" : address.host;
    text += ":" + std::to_string(address.port) + address.path;
    return text;
}

// The array carries no terminating null, so the length is passed along with the pointer.
std::string writtenCode(const GameCode& code) {
    const std::array<char, GAME_CODE_WRITTEN> written = writtenGameCode(code);
    return {written.data(), written.size()};
}

std::string_view editionProgram(OnlineEdition edition) {
    return edition == OnlineEdition::Graphics ? "drobbletop-gfx" : "drobbletop-txt";
}

std::string_view editionPage(OnlineEdition edition) {
    return edition == OnlineEdition::Graphics ? "drobbletop-gfx.html" : "drobbletop-txt.html";
}

void showInvitation(const Invitation& invitation) {
    clearScreen();
    writeLabel(INVITATION_TITLE, "");
    endLine();
    const std::string code = writtenCode(invitation.code);
    writeLabel(CODE_LABEL, ":  " + code);
    endLine();
    writeLabel(TO_JOIN, ":");
    const std::string address = brokerAddressText(invitation.broker);
    writeLine("  " + std::string(invitation.program) + " --online=" + address + " --join=" + code);
    // A browser page cannot open a plain MQTT connection, so its link appears only for the schemes
    // that pageMayUse accepts.
    if (pageMayUse(invitation.broker.scheme)) {
        writeLabel(PAGE_JOINS, ":");
        writeLine("  " + std::string(invitation.pages) + std::string(editionPage(invitation.edition)) +
                  "?online=" + address + "&join=" + code);
    }
    endLine();
    writeBoth(CODE_IS_SECRET);
    endLine();
    writeBoth(invitation.inPage ? AWAITING_JOIN_IN_PAGE : AWAITING_JOIN);
}

void showJoining() {
    clearScreen();
    writeBoth(JOINING);
}

void showConnecting() {
    clearScreen();
    writeBoth(CONNECTING);
}

// Returns only when seated; otherwise it ends the program itself.
void awaitSeats(Session& session, OnlineLink& link, OnlineGame& game, bool creating) {
    const Seating seated = seating(session, link, game, creating);
    // Clears the joiner's deadline, which would otherwise keep waking the host during the game.
    // For a creator none was set.
    game.wakeAlsoAt(std::nullopt);
    if (seated == Seating::Seated) return;
    link.close(REFUSED_CLOSE_MILLISECONDS);
    // Has to come before the wait for a key below, so that the key is no longer routed through a
    // game whose link is closed.
    uninstallSharedGame(game);
    clearScreen();
    writeBoth(seated == Seating::Refused ? CANNOT_JOIN_OTHER : NO_SUCH_GAME);
    Host& host = currentHost();
    host.present();
    waitForKey(host, {PromptKind::AnyKey, {}, KeyOwner::Device});
    endProgram(1);
}
