// The pages' link: the calls to the page's MQTT client, and the page's calls with what it
// brought, which go to the session of the one link there is.
#include "platform/web/web_link.h"

#include <emscripten.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/web/hex_digits.h"

// The page's side: page_online.js, which loads the online scripts, and the client they bring
// (online/online_client.js). Text goes as pointer and length: the topic and payload are bytes
// of the session's, not NUL-terminated.
EM_ASYNC_JS(int, pageOnlineOpen,
            (const char* url, const char* clientId, const char* filter, const char* willTopic,
             int willTopicLength, const char* willPayload, int willPayloadLength, int bound),
            {
                return await drobbletopOnline.open({
                    url: UTF8ToString(url), clientId: UTF8ToString(clientId),
                    filter: UTF8ToString(filter), willTopic: drobbletopOnline.text(willTopic, willTopicLength),
                    willPayload: drobbletopOnline.text(willPayload, willPayloadLength)
                }, bound);
            });
EM_JS(void, pageOnlineSetWill, (const char* topic, int topicLength, const char* payload, int payloadLength), {
    drobbletopOnlineClient.setWill(drobbletopOnline.text(topic, topicLength),
                                   drobbletopOnline.text(payload, payloadLength));
});
EM_JS(void, pageOnlinePublish, (const char* topic, int topicLength, const char* payload, int payloadLength, int qos, int retain), {
    drobbletopOnlineClient.publish(drobbletopOnline.text(topic, topicLength),
                                   drobbletopOnline.text(payload, payloadLength), qos, retain !== 0);
});
// Not awaited: the page lives on after the program's end, and its client sends what is still
// on its way before it closes (within the bound), also from the page's goodbye (pagehide).
// Without the client (its scripts never came) there is nothing to close.
EM_JS(void, pageOnlineClose, (int bound), {
    if (window.drobbletopOnlineClient) drobbletopOnlineClient.close(bound);
});

namespace {

// The link the page's events go to, and the buffers the page writes a message into.
WebLink* current = nullptr;
std::array<char, PAGE_TOPIC_CAPACITY> topicBuffer{};
std::array<char, PAGE_PAYLOAD_CAPACITY> payloadBuffer{};

// How long the client may go on sending as the page goes away.
constexpr int PAGE_GOODBYE_MILLISECONDS = 1000;

std::int64_t now() { return static_cast<std::int64_t>(emscripten_get_now()); }

// The will the next connection leaves with the broker: this seat's presence, lost.
void setWill(const Session& session) {
    const Outgoing will = sessionWill(session);
    pageOnlineSetWill(will.topic.chars.data(), static_cast<int>(will.topic.length), will.payload.chars.data(),
                      static_cast<int>(will.payload.length));
}

}  // namespace

WebLink::WebLink(std::string url, Session& session) : url_(std::move(url)), session_(session) { current = this; }

WebLink::~WebLink() {
    if (current == this) current = nullptr;
}

PageOnlineOpen WebLink::connect(int boundMilliseconds) {
    // As the programs name their clients, so that a broker's log tells the devices apart.
    std::array<char, 28> clientId{"drobbletop-"};
    writeHexDigits(std::span(clientId).subspan(11, 16), session_.setup.device);
    const std::string filter(gameTopicFilter(session_.setup.code).view());
    const Outgoing will = sessionWill(session_);
    const int opened = pageOnlineOpen(url_.c_str(), clientId.data(), filter.c_str(),
                                      will.topic.chars.data(), static_cast<int>(will.topic.length),
                                      will.payload.chars.data(), static_cast<int>(will.payload.length), boundMilliseconds);
    if (opened == PAGE_ONLINE_OPENED) service();
    return static_cast<PageOnlineOpen>(opened);
}

void WebLink::deliver(PageOnlineEvent event, int topicLength, int payloadLength) {
    if (closed_) return;
    switch (event) {
        case PAGE_ONLINE_CONNECTED:
            connected_ = true;
            sessionConnected(session_, now());
            break;
        case PAGE_ONLINE_LOST:
            if (!connected_) break;
            connected_ = false;
            sessionConnectionLost(session_, now());
            setWill(session_);
            break;
        case PAGE_ONLINE_MESSAGE:
            if (topicLength < 0 || topicLength > PAGE_TOPIC_CAPACITY || payloadLength < 0 ||
                payloadLength > PAGE_PAYLOAD_CAPACITY)
                break;
            sessionMessage(session_, {topicBuffer.data(), static_cast<std::size_t>(topicLength)},
                           {payloadBuffer.data(), static_cast<std::size_t>(payloadLength)}, now());
            break;
    }
}

void WebLink::service() {
    sessionTick(session_, now());
    Outgoing out;
    while (connected_ && !closed_ && nextOutgoing(session_, now(), out))
        pageOnlinePublish(out.topic.chars.data(), static_cast<int>(out.topic.length), out.payload.chars.data(),
                          static_cast<int>(out.payload.length), out.qos, out.retained ? 1 : 0);
}

std::optional<std::int64_t> WebLink::wakeTime() const { return ::wakeTime(session_); }

void WebLink::close(int boundMilliseconds) {
    if (closed_) return;
    sessionLeave(session_);
    service();
    closed_ = true;
    pageOnlineClose(boundMilliseconds);
}

extern "C" {

EMSCRIPTEN_KEEPALIVE char* drobbletop_onlineTopic() { return topicBuffer.data(); }
EMSCRIPTEN_KEEPALIVE char* drobbletop_onlinePayload() { return payloadBuffer.data(); }

// The page goes away (the tab closed, another address): the other device hears that this one
// left, as after a "no", rather than waiting out its patience.
EMSCRIPTEN_KEEPALIVE void drobbletop_onlineLeave() {
    if (current != nullptr) current->close(PAGE_GOODBYE_MILLISECONDS);
}

// An event of the page's client; the answer wakes the waiting program (page_contract.h).
EMSCRIPTEN_KEEPALIVE int drobbletop_onlineEvent(int event, int topicLength, int payloadLength) {
    if (current == nullptr) return 0;
    current->deliver(static_cast<PageOnlineEvent>(event), topicLength, payloadLength);
    return PAGE_NETWORK_CAME;
}

}  // extern "C"
