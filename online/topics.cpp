// The topics' names, from one table.
#include "online/topics.h"

#include <array>

namespace {

constexpr std::string_view ROOT = "drobbletop/";

struct TopicEntry {
    std::string_view suffix;
    TopicName name;
};

// Both directions read this table: topicOf goes from name to suffix, parseTopic from suffix to
// name. It holds each pairing of two seats and three channels, so topicOf finds every valid name.
constexpr std::array<TopicEntry, 6> TOPICS{{
    {"p1", {Seat::Player1, Channel::State}},
    {"p1/on", {Seat::Player1, Channel::Presence}},
    {"p1/k", {Seat::Player1, Channel::Keys}},
    {"p2", {Seat::Player2, Channel::State}},
    {"p2/on", {Seat::Player2, Channel::Presence}},
    {"p2/k", {Seat::Player2, Channel::Keys}},
}};

Topic gameTopic(const GameCode& code, std::string_view suffix) {
    Topic topic;
    const std::string_view parts[] = {ROOT, code.compact(), "/", suffix};
    for (std::string_view part : parts) {
        // Nothing here checks the length, so root, code, slash and suffix must together fit a
        // Topic.
        for (char c : part) topic.chars[topic.length++] = c;
    }
    return topic;
}

}  // namespace

Topic topicOf(const GameCode& code, TopicName name) {
    for (const TopicEntry& entry : TOPICS) {
        if (entry.name == name) return gameTopic(code, entry.suffix);
    }
    return {};
}

// In MQTT "#" matches all deeper levels, so one subscription covers both p1 and p1/on.
Topic gameTopicFilter(const GameCode& code) { return gameTopic(code, "#"); }

std::optional<TopicName> parseTopic(const GameCode& code, std::string_view topic) {
    const Topic prefix = gameTopic(code, "");
    // A topic shorter than the prefix fails here too, which keeps the next substr within range.
    if (topic.substr(0, prefix.length) != prefix.view()) return std::nullopt;
    const std::string_view suffix = topic.substr(prefix.length);
    for (const TopicEntry& entry : TOPICS) {
        if (entry.suffix == suffix) return entry.name;
    }
    return std::nullopt;
}
