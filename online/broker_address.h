// The address of an MQTT broker as a player gives it: mqtt://, mqtts:// (TLS), ws:// or wss://
// (WebSocket, plain or TLS), a host name, IPv4 address or [IPv6] address, an optional port and,
// for WebSocket, an optional path. A user name may stand in front of the host; a password may
// not (it would show in the process list and the shell's history): it comes from the
// environment only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class BrokerScheme : std::uint8_t { Mqtt, Mqtts, Ws, Wss };

struct BrokerAddress {
    BrokerScheme scheme = BrokerScheme::Mqtt;
    std::string user;     // empty: no login name
    std::string host;     // as written; an IPv6 address without its brackets
    bool ipv6 = false;
    std::uint16_t port = 0;
    std::string path;     // WebSocket only; empty when none was given
};

// The address, or none when the program cannot use it: another scheme, a password, a blank or
// control character, an empty or malformed host, a port that is not 1-65535 in digits, a path
// on an MQTT address, a query or a fragment.
std::optional<BrokerAddress> parseBrokerAddress(std::string_view text);

// Whether a browser page can reach it: pages speak WebSocket only.
bool pageMayUse(BrokerScheme scheme);

bool usesTls(BrokerScheme scheme);
