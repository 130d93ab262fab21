// The link on Paho's MQTTAsync: its callbacks run on the library's thread and only push to
// the inbox (and subscribe once connected); everything else runs on the program's thread.
#include "platform/online/mqtt_link.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/online/tcp_no_delay.h"
#include "platform/online/tcp_probe.h"

namespace {

constexpr int KEEP_ALIVE_SECONDS = 10;          // a silent broker is noticed within this
constexpr int RECONNECT_TIMEOUT_SECONDS = 5;
constexpr int ANSWER_MARGIN_MILLISECONDS = 1500;
constexpr int PROBE_MILLISECONDS = 1000;
constexpr std::int64_t FIRST_BACKOFF_MILLISECONDS = 250;
constexpr std::int64_t LAST_BACKOFF_MILLISECONDS = 4000;

// MQTT 3.1.1's answers to a connect that refuse the login.
constexpr int CONNACK_BAD_CREDENTIALS = 4;
constexpr int CONNACK_NOT_AUTHORIZED = 5;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Paho reports a failed TCP connection and a failed TLS handshake alike; OpenSSL's errors,
// which it hands to the link's callback, tell them apart.
LinkFailure failureOf(const MQTTAsync_failureData* failure, bool tlsFailed) {
    if (failure && (failure->code == CONNACK_BAD_CREDENTIALS || failure->code == CONNACK_NOT_AUTHORIZED)) {
        return LinkFailure::LoginRefused;
    }
    return tlsFailed ? LinkFailure::TlsFailed : LinkFailure::Unreachable;
}

}  // namespace

LinkCredentials credentialsFromEnvironment() {
    return {environment("DROBBLETOP_BROKER_PASSWORD"), environment("DROBBLETOP_BROKER_CA")};
}

std::string libraryServerUri(const BrokerAddress& address) {
    static constexpr const char* PREFIXES[] = {"tcp://", "ssl://", "ws://", "wss://"};
    std::string uri = PREFIXES[static_cast<int>(address.scheme)];
    uri += address.ipv6 ? "[" + address.host + "]" : address.host;
    uri += ":" + std::to_string(address.port) + address.path;
    return uri;
}

std::int64_t nextReconnectDelay(std::int64_t previous) {
    return previous == 0 ? FIRST_BACKOFF_MILLISECONDS : std::min(LAST_BACKOFF_MILLISECONDS, previous * 2);
}

MqttLink::MqttLink(const BrokerAddress& address, const LinkCredentials& credentials, Session& session, LinkClock clock)
    : address_(address), credentials_(credentials), session_(session), clock_(clock),
      paho_(pahoLibrary(usesTls(address.scheme))), filter_(gameTopicFilter(session.setup.code).view()) {
    char clientId[32];
    std::snprintf(clientId, sizeof clientId, "drobbletop-%016llx", static_cast<unsigned long long>(session.setup.device));
    MQTTAsync_createOptions options = MQTTAsync_createOptions_initializer;
    options.sendWhileDisconnected = 0;
    if (!paho_) return;
    paho_->createWithOptions(&client_, libraryServerUri(address).c_str(), clientId, MQTTCLIENT_PERSISTENCE_NONE, nullptr,
                             &options);
    if (client_) paho_->setCallbacks(client_, this, onConnectionLost, onMessage, nullptr);
}

MqttLink::~MqttLink() {
    if (client_) paho_->destroy(&client_);
}

void MqttLink::startConnect(int timeoutSeconds) {
    if (!client_) return inbox_.push(LinkEventKind::ConnectFailed, LinkFailure::Other);
    const Outgoing lastWill = sessionWill(session_);
    willTopic_ = lastWill.topic.view();
    willPayload_ = lastWill.payload.view();
    MQTTAsync_willOptions will = MQTTAsync_willOptions_initializer;
    will.topicName = willTopic_.c_str();
    will.message = willPayload_.c_str();
    will.retained = 1;
    will.qos = 1;

    MQTTAsync_SSLOptions ssl = MQTTAsync_SSLOptions_initializer;
    ssl.enableServerCertAuth = 1;
    ssl.verify = 1;  // the certificate must name the host
    ssl.trustStore = credentials_.caFile.empty() ? nullptr : credentials_.caFile.c_str();
    ssl.ssl_error_cb = onTlsError;
    ssl.ssl_error_context = this;
    tlsFailed_ = false;

    MQTTAsync_connectOptions options = MQTTAsync_connectOptions_initializer;
    options.MQTTVersion = MQTTVERSION_3_1_1;  // what every broker speaks; no fallback to 3.1
    options.keepAliveInterval = KEEP_ALIVE_SECONDS;
    options.cleansession = 1;
    options.connectTimeout = timeoutSeconds;
    options.will = &will;
    options.username = address_.user.empty() ? nullptr : address_.user.c_str();
    options.password = credentials_.password.empty() ? nullptr : credentials_.password.c_str();
    options.ssl = usesTls(address_.scheme) ? &ssl : nullptr;
    options.onSuccess = onConnected;
    options.onFailure = onConnectFailed;
    options.context = this;
    connecting_ = paho_->connect(client_, &options) == MQTTASYNC_SUCCESS;
    if (!connecting_) inbox_.push(LinkEventKind::ConnectFailed, LinkFailure::Other);
}

template <class Done>
bool MqttLink::waitFor(int boundMilliseconds, Done done) {
    const std::int64_t end = clock_() + boundMilliseconds;
    for (;;) {
        LinkEvent event;
        while (inbox_.pop(event)) {
            handle(event);
            if (done(event)) return true;
        }
        const std::int64_t left = end - clock_();
        if (left <= 0) return false;
        pollfd wake{inbox_.wakeDescriptor(), POLLIN, 0};
        poll(&wake, 1, static_cast<int>(left));
    }
}

std::optional<LinkFailure> MqttLink::connect(int boundMilliseconds) {
    startConnect(std::max(1, (boundMilliseconds + 999) / 1000));
    std::optional<LinkFailure> failure = LinkFailure::Unreachable;
    // The library gives up at its own timeout; its answer may take a moment beyond.
    const bool answered = waitFor(boundMilliseconds + ANSWER_MARGIN_MILLISECONDS, [&](const LinkEvent& event) {
        if (event.kind == LinkEventKind::Connected) failure.reset();
        if (event.kind == LinkEventKind::ConnectFailed) failure = event.failure;
        return event.kind == LinkEventKind::Connected || event.kind == LinkEventKind::ConnectFailed;
    });
    if (!answered || failure) reconnectAt_.reset();  // the first connection is not retried
    if (failure == LinkFailure::Unreachable && usesTls(address_.scheme) &&
        tcpAnswers(address_.host, address_.port, PROBE_MILLISECONDS)) {
        failure = LinkFailure::TlsFailed;
    }
    if (!failure) publishOutbox();
    return failure;
}

void MqttLink::handle(const LinkEvent& event) {
    const std::int64_t now = clock_();
    switch (event.kind) {
        case LinkEventKind::Connected:
            connecting_ = false;
            connected_ = true;
            backoff_ = 0;
            reconnectAt_.reset();
            sessionConnected(session_, now);
            break;
        case LinkEventKind::ConnectFailed:
        case LinkEventKind::ConnectionLost:
            connecting_ = connected_ = false;
            sessionConnectionLost(session_, now);
            backoff_ = nextReconnectDelay(backoff_);
            reconnectAt_ = now + backoff_;
            break;
        case LinkEventKind::Message:
            sessionMessage(session_, event.topic.view(), event.payload.view(), now);
            break;
        case LinkEventKind::Delivered:
            break;
        case LinkEventKind::Disconnected:
            connected_ = false;
            break;
    }
}

void MqttLink::service() {
    LinkEvent event;
    while (inbox_.pop(event)) handle(event);
    const std::int64_t now = clock_();
    sessionTick(session_, now);
    if (!connected_ && !connecting_ && reconnectAt_ && now >= *reconnectAt_ && sessionWantsLink(session_)) {
        reconnectAt_.reset();
        startConnect(RECONNECT_TIMEOUT_SECONDS);
    }
    publishOutbox();
}

std::optional<std::int64_t> MqttLink::wakeTime() const {
    std::optional<std::int64_t> wake = ::wakeTime(session_);
    if (reconnectAt_ && sessionWantsLink(session_)) wake = wake ? std::min(*wake, *reconnectAt_) : *reconnectAt_;
    return wake;
}

void MqttLink::publishOutbox() {
    Outgoing out;
    while (connected_ && nextOutgoing(session_, clock_(), out)) {
        MQTTAsync_message message = MQTTAsync_message_initializer;
        message.payload = out.payload.chars.data();
        message.payloadlen = static_cast<int>(out.payload.length);
        message.qos = out.qos;
        message.retained = out.retained ? 1 : 0;
        const std::string topic(out.topic.view());
        MQTTAsync_responseOptions followed = MQTTAsync_responseOptions_initializer;
        followed.onSuccess = onDelivered;
        followed.onFailure = onNotDelivered;
        followed.context = this;
        if (paho_->sendMessage(client_, topic.c_str(), &message, &followed) == MQTTASYNC_SUCCESS)
            lastSent_ = followed.token;
    }
}

void MqttLink::close(int boundMilliseconds) {
    const std::int64_t end = clock_() + boundMilliseconds;
    sessionLeave(session_);
    closing_ = true;
    // The goodbye is on the broker once the last message is (QoS 1 keeps their order). What the
    // other device's own goodbye asks for goes out too: the broker hands it to this device
    // before the answer to this device's last message when it came first.
    LinkEvent came;
    while (inbox_.pop(came)) handle(came);
    publishOutbox();
    const auto onItsWay = [this] { return lastSent_ && paho_->isComplete(client_, *lastSent_) != MQTTASYNC_TRUE; };
    while (connected_ && onItsWay() && waitFor(static_cast<int>(end - clock_()), [](const LinkEvent& event) {
               return event.kind == LinkEventKind::Delivered || event.kind == LinkEventKind::ConnectionLost;
           })) {
        publishOutbox();
    }
    if (connected_) disconnect(end);
    // The client goes now, not in the destructor: a program ends with exit(), whose handlers
    // (OpenSSL's cleanup among them, registered once the link had used it) run before the
    // destructors of objects made earlier, and a client still connected then writes its
    // goodbye with OpenSSL gone (a WebSocket frame takes its mask from OpenSSL's RAND_bytes).
    if (client_) paho_->destroy(&client_);
    connecting_ = connected_ = false;
}

// Nothing is on its way any more (or the bound is spent): Paho's own wait for it would end
// only at its thread's next turn, a second or more later.
void MqttLink::disconnect(std::int64_t end) {
    MQTTAsync_disconnectOptions options = MQTTAsync_disconnectOptions_initializer;
    options.timeout = 0;
    options.onSuccess = onDisconnected;
    options.context = this;
    if (paho_->disconnect(client_, &options) != MQTTASYNC_SUCCESS) return;
    waitFor(static_cast<int>(std::max<std::int64_t>(0, end - clock_())),
            [](const LinkEvent& event) { return event.kind == LinkEventKind::Disconnected; });
}

// ---- on the library's thread ----

void MqttLink::onConnected(void* context, MQTTAsync_successData*) {
    auto* link = static_cast<MqttLink*>(context);
    sendAtOnceToPort(link->address_.port);
    link->inbox_.push(LinkEventKind::Connected);
    link->paho_->subscribe(link->client_, link->filter_.c_str(), 1, nullptr);
}

void MqttLink::onConnectFailed(void* context, MQTTAsync_failureData* response) {
    auto* link = static_cast<MqttLink*>(context);
    link->inbox_.push(LinkEventKind::ConnectFailed, failureOf(response, link->tlsFailed_));
}

int MqttLink::onTlsError(const char*, std::size_t, void* context) {
    static_cast<MqttLink*>(context)->tlsFailed_ = true;
    return 0;
}

void MqttLink::onDisconnected(void* context, MQTTAsync_successData*) {
    static_cast<MqttLink*>(context)->inbox_.push(LinkEventKind::Disconnected);
}

void MqttLink::onDelivered(void* context, MQTTAsync_successData*) {
    auto* link = static_cast<MqttLink*>(context);
    if (link->closing_) link->inbox_.push(LinkEventKind::Delivered);
}

void MqttLink::onNotDelivered(void* context, MQTTAsync_failureData*) {
    auto* link = static_cast<MqttLink*>(context);
    if (link->closing_) link->inbox_.push(LinkEventKind::Delivered);
}

void MqttLink::onConnectionLost(void* context, char* cause) {
    auto* link = static_cast<MqttLink*>(context);
    if (cause) link->paho_->free(cause);
    link->inbox_.push(LinkEventKind::ConnectionLost);
}

int MqttLink::onMessage(void* context, char* topicName, int topicLength, MQTTAsync_message* message) {
    auto* link = static_cast<MqttLink*>(context);
    const std::size_t length = topicLength > 0 ? static_cast<std::size_t>(topicLength) : std::strlen(topicName);
    link->inbox_.pushMessage({topicName, length}, {static_cast<const char*>(message->payload), static_cast<std::size_t>(message->payloadlen)});
    link->paho_->freeMessage(&message);
    link->paho_->free(topicName);
    return 1;
}
