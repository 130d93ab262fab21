// The inbox between the library's thread and the program's: order, what it drops, and the
// descriptor that is readable exactly while something waits.
#include "platform/online/link_inbox.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <string>
#include <thread>

namespace {

bool readable(const LinkInbox& inbox) {
    pollfd wake{inbox.wakeDescriptor(), POLLIN, 0};
    return poll(&wake, 1, 0) == 1;
}

TEST(LinkInbox, EventsComeOutInOrderAndTheDescriptorTellsWhileAnyWait) {
    LinkInbox inbox;
    EXPECT_FALSE(readable(inbox));
    inbox.push(LinkEventKind::Connected);
    inbox.pushMessage("drobbletop/K7QMX2D9TRH4BNW3/p1", "DT1 on 0123456789abcdef 1");
    EXPECT_TRUE(readable(inbox));
    LinkEvent event;
    ASSERT_TRUE(inbox.pop(event));
    EXPECT_EQ(event.kind, LinkEventKind::Connected);
    EXPECT_TRUE(readable(inbox));
    ASSERT_TRUE(inbox.pop(event));
    EXPECT_EQ(event.kind, LinkEventKind::Message);
    EXPECT_EQ(event.topic.view(), "drobbletop/K7QMX2D9TRH4BNW3/p1");
    EXPECT_EQ(event.payload.view(), "DT1 on 0123456789abcdef 1");
    EXPECT_FALSE(readable(inbox));
    EXPECT_FALSE(inbox.pop(event));
}

TEST(LinkInbox, WhatIsTooLongOrFindsItFullIsDroppedUnread) {
    LinkInbox inbox;
    inbox.pushMessage("t", std::string(MAX_MESSAGE + 1, 'x'));
    inbox.pushMessage(std::string(Topic::CAPACITY + 1, 't'), "DT1");
    EXPECT_EQ(inbox.dropped(), 2u);
    EXPECT_FALSE(readable(inbox));
    for (std::size_t i = 0; i < LinkInbox::CAPACITY + 3; ++i) inbox.pushMessage("t", std::to_string(i));
    EXPECT_EQ(inbox.dropped(), 5u);
    LinkEvent event;
    for (std::size_t i = 0; i < LinkInbox::CAPACITY; ++i) {
        ASSERT_TRUE(inbox.pop(event));
        EXPECT_EQ(event.payload.view(), std::to_string(i));
    }
    EXPECT_FALSE(inbox.pop(event));
}

// The ring keeps its order across its end, and when it starts over after emptying.
TEST(LinkInbox, EventsKeepTheirOrderAcrossTheRingsEndAndAfterItEmpties) {
    LinkInbox inbox;
    int pushed = 0, popped = 0;
    const auto push = [&](int count) {
        for (int i = 0; i < count; ++i) inbox.pushMessage("t", std::to_string(pushed++));
    };
    const auto pop = [&](int count) {
        LinkEvent event;
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(inbox.pop(event));
            EXPECT_EQ(event.payload.view(), std::to_string(popped++));
        }
    };
    const int most = static_cast<int>(LinkInbox::CAPACITY);
    push(most - 28);
    pop(most - 68);
    push(most - 48);  // past the ring's end: it holds all but 8 now
    pop(most - 8);
    LinkEvent event;
    EXPECT_FALSE(inbox.pop(event));
    push(3);
    inbox.push(LinkEventKind::ConnectionLost);
    pop(3);
    ASSERT_TRUE(inbox.pop(event));
    EXPECT_EQ(event.kind, LinkEventKind::ConnectionLost);
    EXPECT_FALSE(inbox.pop(event));
    EXPECT_EQ(inbox.dropped(), 0u);
}

TEST(LinkInbox, AnotherThreadsEventsWakeAPoll) {
    LinkInbox inbox;
    std::thread library([&] {
        for (int i = 0; i < 100; ++i) inbox.pushMessage("t", std::to_string(i));
    });
    int taken = 0;
    while (taken < 100) {
        pollfd wake{inbox.wakeDescriptor(), POLLIN, 0};
        ASSERT_EQ(poll(&wake, 1, 5000), 1);
        LinkEvent event;
        while (inbox.pop(event)) EXPECT_EQ(event.payload.view(), std::to_string(taken++));
    }
    library.join();
}

}  // namespace
