// The broker's topics of one game, all under drobbletop/<CODE>/: each seat's retained state
// (p1, p2), its retained presence and last will (p1/on, p2/on) and its keys (p1/k, p2/k).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "online/game_code.h"
#include "rules/fixed_string.h"

enum class Seat : std::uint8_t { Player1, Player2 };
enum class Channel : std::uint8_t { State, Presence, Keys };

using Topic = FixedString<64>;

struct TopicName {
    Seat seat;
    Channel channel;
    friend bool operator==(const TopicName&, const TopicName&) = default;
};

Topic topicOf(const GameCode& code, TopicName name);

// The filter that takes every topic of the game.
Topic gameTopicFilter(const GameCode& code);

// Which of the game's topics this is; none for any other topic.
std::optional<TopicName> parseTopic(const GameCode& code, std::string_view topic);
