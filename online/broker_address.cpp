// Parsing broker addresses by hand: they are a small, strict subset of URLs, and the standard
// library has no URL parser; the IP address forms are checked by inet_pton.
#include "online/broker_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace {

struct SchemeEntry {
    std::string_view prefix;
    BrokerScheme scheme;
    // The registered default ports: MQTT 1883, MQTT over TLS 8883, and HTTP's own 80 and 443
    // for WebSocket and WebSocket over TLS.
    std::uint16_t defaultPort;
    bool takesPath;
};

constexpr std::array<SchemeEntry, 4> SCHEMES{{
    {"mqtt://", BrokerScheme::Mqtt, 1883, false},
    {"mqtts://", BrokerScheme::Mqtts, 8883, false},
    {"ws://", BrokerScheme::Ws, 80, true},
    {"wss://", BrokerScheme::Wss, 443, true},
}};

constexpr std::size_t MAX_HOST_NAME = 253;
constexpr std::size_t MAX_LABEL = 63;

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The URL's unreserved characters, which a user name and a path may hold.
bool isUnreserved(char c) { return isAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
        return p == ((t >= 'A' && t <= 'Z') ? static_cast<char>(t - 'A' + 'a') : t);
    });
}

bool isLabel(std::string_view label) {
    return !label.empty() && label.size() <= MAX_LABEL && label.front() != '-' && label.back() != '-' &&
           std::all_of(label.begin(), label.end(), [](char c) { return isAsciiAlnum(c) || c == '-'; });
}

bool isIpAddress(int family, std::string_view text) {
    std::array<char, 64> copy{};
    if (text.size() >= copy.size()) return false;
    std::copy(text.begin(), text.end(), copy.begin());
    std::array<unsigned char, 16> address{};
    return inet_pton(family, copy.data(), address.data()) == 1;
}

// A host name of dotted labels; one whose last label is all digits must be an IPv4 address,
// so that 256.1.1.1 or 1.2.3 are refused rather than looked up.
bool isHost(std::string_view host) {
    if (host.empty() || host.size() > MAX_HOST_NAME) return false;
    const std::string_view last = host.substr(host.rfind('.') == std::string_view::npos ? 0 : host.rfind('.') + 1);
    if (!last.empty() && std::all_of(last.begin(), last.end(), isDigit)) return isIpAddress(AF_INET, host);
    for (std::size_t start = 0;;) {
        const std::size_t dot = host.find('.', start);
        if (!isLabel(host.substr(start, dot - start))) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool isPath(std::string_view path) {
    constexpr std::string_view ALSO_ALLOWED = "/!$&'()*+,;=:@%";
    return path.front() == '/' && std::all_of(path.begin(), path.end(), [&](char c) {
               return isUnreserved(c) || ALSO_ALLOWED.find(c) != std::string_view::npos;
           });
}

std::optional<std::uint16_t> parsePort(std::string_view digits) {
    if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (value < 1 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// host, [v6] or either followed by :port, into the address.
bool parseHostAndPort(std::string_view text, BrokerAddress& address) {
    std::string_view rest;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return false;
        const std::string_view host = text.substr(1, close - 1);
        if (!isIpAddress(AF_INET6, host)) return false;
        address.host = host;
        address.ipv6 = true;
        rest = text.substr(close + 1);
    } else {
        const std::size_t colon = text.find(':');
        const std::string_view host = text.substr(0, colon);
        if (!isHost(host)) return false;
        address.host = host;
        rest = colon == std::string_view::npos ? std::string_view{} : text.substr(colon);
    }
    if (rest.empty()) return true;
    if (rest.front() != ':') return false;
    const auto port = parsePort(rest.substr(1));
    if (!port) return false;
    address.port = *port;
    return true;
}

}  // namespace

std::optional<BrokerAddress> parseBrokerAddress(std::string_view text) {
    const auto entry = std::find_if(SCHEMES.begin(), SCHEMES.end(),
                                    [&](const SchemeEntry& e) { return startsWithIgnoringCase(text, e.prefix); });
    if (entry == SCHEMES.end()) return std::nullopt;
    // Blanks, control characters and anything beyond ASCII never stand in an address.
    if (std::any_of(text.begin(), text.end(), [](char c) { return c <= ' ' || c >= 127; })) return std::nullopt;

    BrokerAddress address;
    address.scheme = entry->scheme;
    address.port = entry->defaultPort;
    std::string_view rest = text.substr(entry->prefix.size());

    const std::size_t slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    const std::string_view path = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    if (!path.empty() && (!entry->takesPath || !isPath(path))) return std::nullopt;
    address.path = path;

    std::string_view hostAndPort = authority;
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        const std::string_view user = authority.substr(0, at);
        // A colon in front of the host would be a password.
        if (user.empty() || !std::all_of(user.begin(), user.end(), isUnreserved)) return std::nullopt;
        address.user = user;
        hostAndPort = authority.substr(at + 1);
    }
    if (!parseHostAndPort(hostAndPort, address)) return std::nullopt;
    return address;
}

bool pageMayUse(BrokerScheme scheme) { return scheme == BrokerScheme::Ws || scheme == BrokerScheme::Wss; }

bool usesTls(BrokerScheme scheme) { return scheme == BrokerScheme::Mqtts || scheme == BrokerScheme::Wss; }
