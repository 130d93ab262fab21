// What the MQTT library's thread hands to the program's thread: connection events and
// messages, in order, in a fixed ring under a lock, with an eventfd that is readable while
// anything waits, so that the terminal's poll (or the window's event thread) can wait on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "online/messages.h"
#include "online/topics.h"

enum class LinkFailure : std::uint8_t {
    Unreachable,   // no broker answered at that address within the bound
    LoginRefused,  // the broker refused the user name or password
    TlsFailed,     // the broker's certificate did not check out, or TLS failed otherwise
    Other,
};

// Delivered: while the link closes, a message is on the broker (or will never be).
enum class LinkEventKind : std::uint8_t { Connected, ConnectFailed, ConnectionLost, Message, Delivered, Disconnected };

struct LinkEvent {
    LinkEventKind kind = LinkEventKind::Message;
    LinkFailure failure = LinkFailure::Other;
    Topic topic{};
    Payload payload{};
};

class LinkInbox {
public:
    // Room for a burst of re-sent keys and states; the session paces its peer well below it.
    static constexpr std::size_t CAPACITY = 128;

    LinkInbox();
    ~LinkInbox();
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;

    // From any thread. A message whose topic or payload is too long for the game is dropped
    // unread, as is anything while the ring is full (counted).
    void push(LinkEventKind kind, LinkFailure failure = LinkFailure::Other);
    void pushMessage(std::string_view topic, std::string_view payload);

    // On the program's thread: the oldest event, or none.
    bool pop(LinkEvent& event);

    // Readable while an event waits.
    int wakeDescriptor() const { return wake_; }
    std::uint32_t dropped() const;

private:
    bool reserve(LinkEvent*& slot);
    void commit();

    mutable std::mutex lock_;
    // The slots, mapped from the kernel: each page takes memory once a slot on it is first
    // written. The ring starts over at its first slot whenever it empties, so that only as
    // many slots take memory as the longest queue ever held (a few in play, against 140 KiB
    // for all). None when the mapping failed: then everything is dropped (counted).
    LinkEvent* events_ = nullptr;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    std::uint32_t dropped_ = 0;
    int wake_ = -1;
};
