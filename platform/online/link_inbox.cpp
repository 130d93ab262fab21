// The inbox: the ring under its lock, and the eventfd counting what waits.
#include "platform/online/link_inbox.h"

#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <type_traits>

namespace {

// Passes events between threads through a ring of mapped slots. Both pushes take the lock, reserve
// a slot, fill it and commit it, which also raises the eventfd's counter; pop copies the oldest
// slot out and resets the counter once the ring is empty. reserve and commit rely on the caller
// holding the lock.
constexpr std::size_t MAPPED_BYTES = LinkInbox::CAPACITY * sizeof(LinkEvent);

// Slots are reused without being destroyed, and copied out whole.
static_assert(std::is_trivially_destructible_v<LinkEvent> && std::is_trivially_copyable_v<LinkEvent>);

}  // namespace

// Non-blocking, so that the read in pop returns at once even when the counter is zero.
LinkInbox::LinkInbox() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    void* slots = mmap(nullptr, MAPPED_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (slots != MAP_FAILED) events_ = static_cast<LinkEvent*>(slots);
}

LinkInbox::~LinkInbox() {
    if (events_) munmap(events_, MAPPED_BYTES);
    if (wake_ >= 0) close(wake_);
}

bool LinkInbox::reserve(LinkEvent*& slot) {
    if (!events_ || count_ == CAPACITY) {
        ++dropped_;
        return false;
    }
    // Builds a fresh event over whatever the slot held. With first_ 126 and count_ 3 it is slot
    // 129 % 128 = 1; count_ rises only in commit.
    slot = new (&events_[(first_ + count_) % CAPACITY]) LinkEvent{};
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
    first_ = (first_ + 1) % CAPACITY;
    --count_;
    // Read the counter only when the ring is empty, so that it stays readable while anything waits.
    if (count_ == 0) {
        first_ = 0;
        std::uint64_t pending = 0;
        // One read sets the counter to zero however many commits raised it; the lock keeps a new
        // commit from slipping in between the empty check and the read.
        [[maybe_unused]] const auto got = read(wake_, &pending, sizeof pending);
    }
    return true;
}

std::uint32_t LinkInbox::dropped() const {
    std::lock_guard guard(lock_);
    return dropped_;
}
