// The inbox between the library's thread and the program's: events in order, its descriptor
// readable exactly while one waits, and what does not fit dropped and counted.
#include "platform/online/link_inbox.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <string>

namespace {

bool readable(const LinkInbox& inbox) {
    pollfd wake{inbox.wakeDescriptor(), POLLIN, 0};
    return poll(&wake, 1, 0) == 1 && (wake.revents & POLLIN) != 0;
}

TEST(LinkInbox, ItsDescriptorIsReadableWhileAnyEventWaits) {
    LinkInbox inbox;
    EXPECT_FALSE(readable(inbox));
    inbox.push(LinkEventKind::Connected);
    inbox.pushMessage("drobbletop/K7QMX2D9TRH4BNW3/p1", "DT1 on a11ea11ea11ea11e 1");
    inbox.push(LinkEventKind::ConnectionLost);
    LinkEvent event;
    for (const LinkEventKind kind : {LinkEventKind::Connected, LinkEventKind::Message, LinkEventKind::ConnectionLost}) {
        EXPECT_TRUE(readable(inbox)) << "an event waits";
        ASSERT_TRUE(inbox.pop(event));
        EXPECT_EQ(event.kind, kind);
    }
    EXPECT_FALSE(readable(inbox)) << "nothing waits";
    EXPECT_FALSE(inbox.pop(event));
    inbox.push(LinkEventKind::Disconnected);
    EXPECT_TRUE(readable(inbox)) << "an event pushed after the ring ran empty";
}

TEST(LinkInbox, WhatDoesNotFitIsDroppedAndCounted) {
    LinkInbox inbox;
    inbox.pushMessage(std::string(Topic::CAPACITY + 1, 't'), "DT1");
    inbox.pushMessage("drobbletop/K7QMX2D9TRH4BNW3/p1", std::string(Payload::CAPACITY + 1, 'p'));
    EXPECT_EQ(inbox.dropped(), 2u);
    for (std::size_t i = 0; i < LinkInbox::CAPACITY + 3; ++i) inbox.push(LinkEventKind::Connected);
    EXPECT_EQ(inbox.dropped(), 5u);
    LinkEvent event;
    std::size_t popped = 0;
    while (inbox.pop(event)) ++popped;
    EXPECT_EQ(popped, LinkInbox::CAPACITY);
    EXPECT_FALSE(readable(inbox));
}

}  // namespace
