// The inbox: the ring under its lock, and the eventfd counting what waits.
#include "platform/online/link_inbox.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

LinkInbox::LinkInbox() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

LinkInbox::~LinkInbox() {
    if (wake_ >= 0) close(wake_);
}

bool LinkInbox::reserve(LinkEvent*& slot) {
    if (count_ == events_.size()) {
        ++dropped_;
        return false;
    }
    slot = &events_[(first_ + count_) % events_.size()];
    return true;
}

void LinkInbox::commit() {
    ++count_;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
}

void LinkInbox::push(LinkEventKind kind, LinkFailure failure) {
    std::lock_guard guard(lock_);
    LinkEvent* slot = nullptr;
    if (!reserve(slot)) return;
    slot->kind = kind;
    slot->failure = failure;
    commit();
}

void LinkInbox::pushMessage(std::string_view topic, std::string_view payload) {
    std::lock_guard guard(lock_);
    if (topic.size() > Topic::CAPACITY || payload.size() > Payload::CAPACITY) {
        ++dropped_;
        return;
    }
    LinkEvent* slot = nullptr;
    if (!reserve(slot)) return;
    slot->kind = LinkEventKind::Message;
    slot->topic.assign(topic);
    slot->payload.assign(payload);
    commit();
}

bool LinkInbox::pop(LinkEvent& event) {
    std::lock_guard guard(lock_);
    if (count_ == 0) return false;
    event = events_[first_];
    first_ = (first_ + 1) % events_.size();
    --count_;
    // Read the counter only when the ring is empty, so that it stays readable while anything waits.
    if (count_ == 0) {
        std::uint64_t pending = 0;
        [[maybe_unused]] const auto got = read(wake_, &pending, sizeof pending);
    }
    return true;
}

std::uint32_t LinkInbox::dropped() const {
    std::lock_guard guard(lock_);
    return dropped_;
}
