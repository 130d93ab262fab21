// The pages' link to the broker: the page's MQTT client over the browser's WebSocket
// (page_online.js, MQTT.js), which the program asks to open (within a bound), publish and
// close, and which hands each connection event and message straight to the session, then
// wakes the program's wait as a key does. The client connects again by itself after a loss,
// with the will that the session gives for the next connection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "apps/online/online_link.h"
#include "online/session.h"
#include "platform/web/page_contract.h"

class WebLink final : public OnlineLink {
public:
    // `url` is the broker's ws:// or wss:// address as written, a user name in it if any.
    // The page's events go to `session`, which must outlive the link; one link at a time.
    WebLink(std::string url, Session& session);
    ~WebLink() override;
    WebLink(const WebLink&) = delete;
    WebLink& operator=(const WebLink&) = delete;

    // Loads the page's online scripts and connects, waiting at most `boundMilliseconds`.
    PageOnlineOpen connect(int boundMilliseconds);

    // Publishes the session's outbox while connected.
    void service() override;
    // The page wakes the program itself when something arrives.
    int wakeDescriptor() const override { return -1; }
    std::optional<std::int64_t> wakeTime() const override;
    // Publishes that this device left and closes within the bound, without waiting for it.
    void close(int boundMilliseconds) override;

    // From the page: an event, a message's topic and payload in the page's buffers.
    void deliver(PageOnlineEvent event, int topicLength, int payloadLength);

private:
    std::string url_;
    Session& session_;
    bool connected_ = false;
    bool closed_ = false;
};
