// Broker addresses: what each accepted form gives, every refused form, and which schemes a
// page may use.
#include "online/broker_address.h"

#include <gtest/gtest.h>

namespace {

struct Accepted {
    const char* text;
    BrokerScheme scheme;
    const char* user;
    const char* host;
    bool ipv6;
    std::uint16_t port;
    const char* path;
};

TEST(BrokerAddress, AcceptedAddressesGiveTheirPartsAndTheDefaultPorts) {
    const Accepted cases[] = {
        {"mqtt://broker.quorvane.example", BrokerScheme::Mqtt, "", "broker.quorvane.example", false, 1883, ""},
        {"mqtts://broker.quorvane.example", BrokerScheme::Mqtts, "", "broker.quorvane.example", false, 8883, ""},
        {"ws://broker.quorvane.example", BrokerScheme::Ws, "", "broker.quorvane.example", false, 80, ""},
        {"wss://broker.quorvane.example", BrokerScheme::Wss, "", "broker.quorvane.example", false, 443, ""},
        {"mqtt://127.0.0.1:18830", BrokerScheme::Mqtt, "", "127.0.0.1", false, 18830, ""},
        {"mqtt://localhost:1", BrokerScheme::Mqtt, "", "localhost", false, 1, ""},
        {"mqtt://localhost:65535", BrokerScheme::Mqtt, "", "localhost", false, 65535, ""},
        {"mqtt://[::1]:1884", BrokerScheme::Mqtt, "", "::1", true, 1884, ""},
        {"mqtts://[2001:db8::7]", BrokerScheme::Mqtts, "", "2001:db8::7", true, 8883, ""},
        {"mqtt://ann@broker.quorvane.example", BrokerScheme::Mqtt, "ann", "broker.quorvane.example", false, 1883, ""},
        {"wss://ann.b_c-d~e@x-1.quorvane.example:8443/mqtt", BrokerScheme::Wss, "ann.b_c-d~e", "x-1.quorvane.example",
         false, 8443, "/mqtt"},
        {"ws://[::1]:9001/", BrokerScheme::Ws, "", "::1", true, 9001, "/"},
        {"ws://h/a/b%20c", BrokerScheme::Ws, "", "h", false, 80, "/a/b%20c"},
        {"MQTT://Broker.Quorvane.Example", BrokerScheme::Mqtt, "", "Broker.Quorvane.Example", false, 1883, ""},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.text);
        const auto address = parseBrokerAddress(c.text);
        ASSERT_TRUE(address.has_value());
        EXPECT_EQ(address->scheme, c.scheme);
        EXPECT_EQ(address->user, c.user);
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->ipv6, c.ipv6);
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->path, c.path);
    }
}

TEST(BrokerAddress, AddressesTheProgramCannotUseAreRefused) {
    for (const char* text : {
             "",
             "broker.quorvane.example",                 // no scheme
             "http://broker.quorvane.example",          // another scheme
             "tcp://broker.quorvane.example",
             "mqtt:/broker.quorvane.example",
             "mqtt://",                                 // no host
             "mqtt://:1883",
             "mqtt://ann:secret@broker.quorvane.example",  // a password
             "mqtt://ann:@broker.quorvane.example",
             "mqtt://@broker.quorvane.example",         // an empty user name
             "mqtt://a@b@broker.quorvane.example",
             "mqtt://broker.quorvane.example:",         // an empty port
             "mqtt://broker.quorvane.example:0",        // ports out of range
             "mqtt://broker.quorvane.example:65536",
             "mqtt://broker.quorvane.example:018830",
             "mqtt://broker.quorvane.example:+1883",    // not digits
             "mqtt://broker.quorvane.example:0x10",
             "mqtt://broker.quorvane.example:1883:1",
             "mqtt://broker quorvane.example",          // a blank
             "mqtt://broker.quorvane.example ",
             " mqtt://broker.quorvane.example",
             "mqtt://broker.quorvane.example\n",        // control characters
             "mqtt://broker\x01.quorvane.example",
             "mqtt://br\xc3\xb6ker.quorvane.example",   // beyond ASCII
             "mqtt://broker..quorvane.example",         // host names of bad labels
             "mqtt://.broker.quorvane.example",
             "mqtt://-broker.quorvane.example",
             "mqtt://broker-.quorvane.example",
             "mqtt://broker_1.quorvane.example",
             "mqtt://256.1.1.1",                        // IPv4 out of range or short
             "mqtt://1.2.3",
             "mqtt://[::1",                             // IPv6 unclosed, bad or zoned
             "mqtt://[::g]",
             "mqtt://[fe80::1%25eth0]",
             "mqtt://[::1]x",
             "mqtt://::1",
             "mqtt://broker.quorvane.example/mqtt",     // a path on plain MQTT
             "mqtt://broker.quorvane.example/",
             "ws://broker.quorvane.example/mqtt?x=1",   // a query or a fragment
             "ws://broker.quorvane.example/mqtt#top",
             "ws://broker.quorvane.example?x=1",
             "ws://broker.quorvane.example:9001/a b",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseBrokerAddress(text).has_value());
    }
    // A label of 64 characters, and a host name of more than 253.
    EXPECT_FALSE(parseBrokerAddress("mqtt://" + std::string(64, 'a') + ".quorvane.example").has_value());
    EXPECT_TRUE(parseBrokerAddress("mqtt://" + std::string(63, 'a') + ".quorvane.example").has_value());
    std::string longHost;
    for (int i = 0; i < 64; ++i) longHost += "abc.";
    EXPECT_FALSE(parseBrokerAddress("mqtt://" + longHost + "example").has_value());
}

TEST(BrokerAddress, PagesUseWebSocketOnlyAndTheSecureSchemesUseTls) {
    const struct {
        BrokerScheme scheme;
        bool page;
        bool tls;
    } cases[] = {
        {BrokerScheme::Mqtt, false, false},
        {BrokerScheme::Mqtts, false, true},
        {BrokerScheme::Ws, true, false},
        {BrokerScheme::Wss, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pageMayUse(c.scheme), c.page);
        EXPECT_EQ(usesTls(c.scheme), c.tls);
    }
}

}  // namespace
