// The native link to the broker, on Eclipse Paho's asynchronous C client (MQTT over TCP, TLS,
// WebSocket and secure WebSocket). It connects within a bounded time, with the user name of
// the address and the password of the environment, TLS checked against the system's store or
// the given CA file (no option turns the check off), and the session's last will; it
// subscribes to the game's topics, publishes the session's outbox, reconnects with a back-off
// while the session wants it, and hands everything from the library's thread to the program's
// thread through the inbox and its wake-up descriptor.
#pragma once

#include <MQTTAsync.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "online/broker_address.h"
#include "online/session.h"
#include "platform/online/link_inbox.h"
#include "platform/online/paho_library.h"

// What only the environment gives: the password (never on the command line, never printed)
// and the file of the CA to check the broker's certificate with instead of the system's.
struct LinkCredentials {
    std::string password;  // DROBBLETOP_BROKER_PASSWORD, empty when unset
    std::string caFile;    // DROBBLETOP_BROKER_CA, empty when unset
};
LinkCredentials credentialsFromEnvironment();

// The address as the library takes it: tcp://, ssl://, ws:// or wss://, [IPv6] in brackets.
std::string libraryServerUri(const BrokerAddress& address);

// The wait before the next attempt to connect again after `previous` (0: the first attempt
// after a loss): a quarter second, doubled after each failed attempt up to four seconds.
std::int64_t nextReconnectDelay(std::int64_t previous);

// The host's monotonic clock in milliseconds: the session's times and the link's bounds.
using LinkClock = std::int64_t (*)();

class MqttLink {
public:
    // Keeps a reference to the session, which must outlive the link.
    MqttLink(const BrokerAddress& address, const LinkCredentials& credentials, Session& session, LinkClock clock);
    ~MqttLink();
    MqttLink(const MqttLink&) = delete;
    MqttLink& operator=(const MqttLink&) = delete;

    // The first connection: none once connected, else why not. The library gives up after
    // `boundMilliseconds`; its answer and, for TLS, a look whether the port answers at all
    // take at most 2.5 s more.
    std::optional<LinkFailure> connect(int boundMilliseconds);

    // Readable while the library has handed something over.
    int wakeDescriptor() const { return inbox_.wakeDescriptor(); }

    // On the program's thread, when the descriptor is readable or wakeTime has come: hands
    // what arrived to the session, connects again when due, and publishes the outbox.
    void service();
    std::optional<std::int64_t> wakeTime() const;

    // Publishes that this device left, then disconnects: returns once the broker has the
    // goodbye and the connection is closed, or after `boundMilliseconds` at most; lets the
    // library's client go: the link connects no more.
    void close(int boundMilliseconds);

    // Events and messages the inbox could not keep.
    std::uint32_t dropped() const { return inbox_.dropped(); }

private:
    void startConnect(int timeoutSeconds);
    void publishOutbox();
    void disconnect(std::int64_t end);  // by the link clock's time `end`
    // Waits on the descriptor until `done` holds for an event, at most `boundMilliseconds`.
    template <class Done>
    bool waitFor(int boundMilliseconds, Done done);
    void handle(const LinkEvent& event);

    static void onConnected(void* context, MQTTAsync_successData* response);
    static void onConnectFailed(void* context, MQTTAsync_failureData* response);
    static void onDisconnected(void* context, MQTTAsync_successData* response);
    static void onDelivered(void* context, MQTTAsync_successData* response);
    static void onNotDelivered(void* context, MQTTAsync_failureData* response);
    static int onTlsError(const char* text, std::size_t length, void* context);
    static void onConnectionLost(void* context, char* cause);
    static int onMessage(void* context, char* topicName, int topicLength, MQTTAsync_message* message);

    BrokerAddress address_;
    LinkCredentials credentials_;
    Session& session_;
    LinkClock clock_;
    LinkInbox inbox_;
    const PahoLibrary* paho_;  // none when it cannot be loaded; then no client is made
    MQTTAsync client_ = nullptr;
    std::string filter_;
    std::string willTopic_, willPayload_;  // the next connection's will, kept while it connects
    std::atomic<bool> tlsFailed_ = false;  // set on the library's thread
    bool connecting_ = false;
    bool connected_ = false;
    std::atomic<bool> closing_ = false;          // a message's delivery then wakes the program's thread
    std::optional<MQTTAsync_token> lastSent_;   // the last message handed to the library
    std::int64_t backoff_ = 0;
    std::optional<std::int64_t> reconnectAt_;
};
