// The game's topics: each name written and read back, and the topics of other games or of
// no game refused.
#include "online/topics.h"

#include <gtest/gtest.h>

namespace {

// The dashes belong to the written form only: the topics below carry the same sixteen characters
// without them.
const GameCode CODE = *parseGameCode("K7QM-X2D9-TRH4-BNW3");

TEST(Topics, EachTopicHasItsNameUnderTheGame) {
    const struct {
        TopicName name;
        const char* topic;
    } cases[] = {
        {{Seat::Player1, Channel::State}, "drobbletop/K7QMX2D9TRH4BNW3/p1"},
        {{Seat::Player1, Channel::Presence}, "drobbletop/K7QMX2D9TRH4BNW3/p1/on"},
        {{Seat::Player1, Channel::Keys}, "drobbletop/K7QMX2D9TRH4BNW3/p1/k"},
        {{Seat::Player2, Channel::State}, "drobbletop/K7QMX2D9TRH4BNW3/p2"},
        {{Seat::Player2, Channel::Presence}, "drobbletop/K7QMX2D9TRH4BNW3/p2/on"},
        {{Seat::Player2, Channel::Keys}, "drobbletop/K7QMX2D9TRH4BNW3/p2/k"},
    };
    for (const auto& c : cases) {
        // The view compares by content, not by pointer. An empty result from parseTopic equals no
        // name, so a refused topic fails here too.
        EXPECT_EQ(topicOf(CODE, c.name).view(), c.topic);
        EXPECT_EQ(parseTopic(CODE, c.topic), c.name);
    }
    // In MQTT a closing # matches every level below, so one subscription covers both seats and
    // their /on and /k topics.
    EXPECT_EQ(gameTopicFilter(CODE).view(), "drobbletop/K7QMX2D9TRH4BNW3/#");
}

TEST(Topics, OtherTopicsAreNoneOfTheGame) {
    // Mostly near misses: a missing or unknown seat, a trailing slash, a level too many, a code
    // ending in 2 instead of 3, and changed letter case, since topics are case-sensitive.
    for (const char* topic : {"", "drobbletop/K7QMX2D9TRH4BNW3", "drobbletop/K7QMX2D9TRH4BNW3/", "drobbletop/K7QMX2D9TRH4BNW3/p3",
                              "drobbletop/K7QMX2D9TRH4BNW3/p1/", "drobbletop/K7QMX2D9TRH4BNW3/p1/k/x",
                              "drobbletop/K7QMX2D9TRH4BNW2/p1", "Drobbletop/K7QMX2D9TRH4BNW3/p1", "drobbletop/k7qmx2d9trh4bnw3/p1"}) {
        SCOPED_TRACE(topic);
        EXPECT_FALSE(parseTopic(CODE, topic).has_value());
    }
}

}  // namespace
