// The messages two devices exchange through the broker: compact ASCII text of at most 1 KiB,
// fields separated by single blanks, the first field the protocol's name and version (DT1).
//
//   DT1 state EDITION DEVICE EPOCH HAVE READY ADMITTED NAME1 NAME2 COLOUR1 COLOUR2 MOVES RESULT
//   DT1 on|lost|left DEVICE EPOCH
//   DT1 key DEVICE SEQUENCE CHAIN CODE c|s
//
// EDITION is t or g; DEVICE, ADMITTED and CHAIN are 16 lower-case hex digits (ADMITTED "-" for
// none); the counters are decimal without leading zeros; a name is its code page 850 bytes in
// lower-case hex ("-" when empty); MOVES the columns 1-7 in order ("-" before the first
// coin); RESULT "-" (playing), 1 or 2 (that player won) or d (a draw). Every field has exactly
// one written form, so that what decodes encodes back to the same bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/fixed_string.h"
#include "rules/game_state.h"

inline constexpr std::size_t MAX_MESSAGE = 1024;
inline constexpr unsigned PROTOCOL_VERSION = 1;

using DeviceId = std::uint64_t;
using Payload = FixedString<MAX_MESSAGE>;

enum class OnlineEdition : std::uint8_t { Text, Graphics };
enum class GameResult : std::uint8_t { Playing, Player1Won, Player2Won, Draw };

// What a device's state tells a watcher, or a device that comes back, about the current game.
struct GameRecord {
    std::array<PlayerName, 2> names{};
    std::array<std::uint8_t, 2> colours{};  // 0 in the text edition, else 1-15
    FixedString<BOARD_CELLS> moves{};       // column digits '1'-'7'
    GameResult result = GameResult::Playing;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// A device's retained state on its seat's topic.
struct DeviceState {
    OnlineEdition edition = OnlineEdition::Text;
    DeviceId device = 0;
    std::uint32_t epoch = 0;   // its connection: raised on every connect
    std::uint32_t have = 0;    // the highest sequence number it has received from the peer
    std::uint32_t ready = 0;   // the game number it is ready for (0: none yet)
    std::optional<DeviceId> admitted;  // the creator's: the device it took as player 2
    GameRecord record{};

    friend bool operator==(const DeviceState&, const DeviceState&) = default;
};

enum class PresenceKind : std::uint8_t { On, Lost, Left };

// On the seat's presence topic, retained; `lost` is the connection's last will.
struct Presence {
    PresenceKind kind = PresenceKind::On;
    DeviceId device = 0;
    std::uint32_t epoch = 0;

    friend bool operator==(const Presence&, const Presence&) = default;
};

// A key as the console reads it: a code page 850 character, or the scan code of a key
// without one.
struct NetworkKey {
    std::uint8_t code = 0;
    bool extended = false;

    friend bool operator==(const NetworkKey&, const NetworkKey&) = default;
};

struct KeyMessage {
    DeviceId device = 0;
    std::uint32_t sequence = 0;  // 1 for the sender's first key, then one more each
    std::uint64_t chain = 0;     // the sender's chain before this key
    NetworkKey key{};

    friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

enum class MessageKind : std::uint8_t { State, Presence, Key };

struct Message {
    MessageKind kind = MessageKind::State;
    DeviceState state{};
    Presence presence{};
    KeyMessage key{};
};

enum class Decoding : std::uint8_t {
    Decoded,
    AnotherVersion,  // the protocol's name with another version: a device this one cannot play
    Refused,         // anything else that is not a message of this version
};

// Reads a payload into `message` (only the part of its kind is meaningful). Every field's shape
// and range is checked; a payload longer than MAX_MESSAGE is refused unread.
Decoding decodeMessage(std::string_view payload, Message& message);

// Writes the message of `message.kind`; false when it does not fit in MAX_MESSAGE (two names
// of more than about 200 bytes each; the console's line input takes 126 characters).
bool encodeMessage(const Message& message, Payload& payload);
