// Writing and reading the messages, field by field. Each field has a writer and a reader of
// the same shape, and a reader accepts only what the writer writes.
#include "online/messages.h"

#include <algorithm>
#include <charconv>

namespace {

// Turns a message into one line of blank-separated fields and back. Encoding appends through a
// Writer, which remembers whether a piece failed to fit; decoding takes fields in the same order
// from a Reader, which remembers whether a field was missing or empty. Both flags stay set once
// tripped, so the field code runs on without checking them and the outcome is judged at the end. A
// change to a field's form or place has to be made on both sides, or devices refuse each other's
// messages.
constexpr std::string_view PROTOCOL_NAME = "DT";
constexpr std::string_view NONE = "-";

struct KindName {
    std::string_view name;
    MessageKind kind;
    PresenceKind presence;
};

// The presence column counts only in the rows of kind Presence; the others hold On as filler. The
// names state and key are also written as literals in encodeMessage and must match these.
constexpr std::array<KindName, 5> KIND_NAMES{{
    {"state", MessageKind::State, PresenceKind::On},
    {"on", MessageKind::Presence, PresenceKind::On},
    {"lost", MessageKind::Presence, PresenceKind::Lost},
    {"left", MessageKind::Presence, PresenceKind::Left},
    {"key", MessageKind::Key, PresenceKind::On},
}};

// Indexed by the enum's value when writing and turned back from position to value when reading, so
// the order must follow GameResult, as EDITION_MARKS must follow OnlineEdition.
constexpr std::array<char, 4> RESULT_MARKS{'-', '1', '2', 'd'};
constexpr std::array<char, 2> EDITION_MARKS{'t', 'g'};
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

// ---- writing -------------------------------------------------------------------------------

struct Writer {
    Payload& out;
    bool fits = true;

    void raw(std::string_view text) {
        // A piece that does not fit is left out whole, but a shorter one after it may still be
        // added, so the text is unusable once fits is false.
        if (out.length + text.size() > Payload::CAPACITY) {
            fits = false;
            return;
        }
        std::copy(text.begin(), text.end(), out.chars.begin() + static_cast<std::ptrdiff_t>(out.length));
        out.length += text.size();
    }
    void field(std::string_view text) {
        raw(" ");
        raw(text);
    }
    void digits(std::uint64_t value) {
        // The largest 64-bit value has 20 digits, so the conversion cannot run out of room.
        std::array<char, 24> text{};
        const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
        raw({text.data(), static_cast<std::size_t>(end - text.data())});
    }
    void number(std::uint64_t value) {
        raw(" ");
        digits(value);
    }
    void hex64(std::uint64_t value) {
        std::array<char, 16> digits{};
        // Filled from the last digit backwards, which keeps the leading zeros: 0x1f becomes
        // fourteen zeros followed by 1f.
        for (int i = 15; i >= 0; --i, value >>= 4) digits[static_cast<std::size_t>(i)] = HEX_DIGITS[value & 15];
        field({digits.data(), digits.size()});
    }
    // Hex keeps a blank inside a name from splitting the field: "A B" is written as 412042.
    void bytes(std::string_view text) {
        if (text.empty()) return field(NONE);
        raw(" ");
        for (char c : text) {
            // Unsigned first, since a character above 127 may be negative as a char and would give
            // a wrong index into the digits.
            const auto byte = static_cast<std::uint8_t>(c);
            const char pair[2] = {HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 15]};
            raw({pair, 2});
        }
    }
    void mark(char c) { field({&c, 1}); }
};

// The order of these calls is the wire format; readState takes the fields in the same order.
void writeState(Writer& w, const DeviceState& s) {
    w.mark(EDITION_MARKS[static_cast<std::size_t>(s.edition)]);
    w.hex64(s.device);
    w.number(s.epoch);
    w.number(s.have);
    w.number(s.ready);
    if (s.admitted) w.hex64(*s.admitted); else w.field(NONE);
    w.bytes(s.record.names[0].view());
    w.bytes(s.record.names[1].view());
    w.number(s.record.colours[0]);
    w.number(s.record.colours[1]);
    w.field(s.record.moves.length == 0 ? NONE : s.record.moves.view());
    w.mark(RESULT_MARKS[static_cast<std::size_t>(s.record.result)]);
}

// ---- reading -------------------------------------------------------------------------------

// The fields of a payload, one at a time; an empty field (two blanks, a blank at either end)
// ends the reading as refused.
struct Reader {
    std::string_view rest;
    bool broken = false;

    std::string_view field() {
        if (broken || rest.empty()) {
            broken = true;
            return {};
        }
        const std::size_t blank = rest.find(' ');
        const std::string_view taken = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        // A blank with nothing after it means an empty last field: "on " yields "on" but breaks
        // the reading, which finished() would otherwise take for a proper end.
        if (taken.empty() || (blank != std::string_view::npos && rest.empty())) broken = true;
        return taken;
    }
    bool finished() const { return !broken && rest.empty(); }
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal without a sign or leading zeros, at most `limit`.
bool readNumber(std::string_view text, std::uint64_t limit, std::uint64_t& value) {
    // Twenty digits can still exceed 64 bits; from_chars then reports an error, and the number is
    // refused below.
    if (text.empty() || text.size() > 20 || !std::all_of(text.begin(), text.end(), isDigit)) return false;
    if (text.size() > 1 && text.front() == '0') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value <= limit;
}

// Reads into 64 bits and narrows only after the limit check, so 256 for a one-byte field is
// refused instead of wrapping to 0. The limit must therefore fit in Number, and a refused field
// leaves out unchanged.
template <class Number>
bool readNumberInto(Reader& r, std::uint64_t limit, Number& out) {
    std::uint64_t value = 0;
    if (!readNumber(r.field(), limit, value)) return false;
    out = static_cast<Number>(value);
    return true;
}

bool readCounter(Reader& r, std::uint32_t& out) { return readNumberInto(r, UINT32_MAX, out); }

// Capitals give -1 too, because each value has only its lower-case form.
int hexValue(char c) {
    const std::size_t at = HEX_DIGITS.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool readHex64(std::string_view text, std::uint64_t& value) {
    if (text.size() != 16) return false;
    value = 0;
    for (char c : text) {
        const int digit = hexValue(c);
        if (digit < 0) return false;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return true;
}

bool printable(std::uint8_t byte) { return byte >= 0x20 && byte != 0x7F; }

// A name: at most 255 printable code page 850 bytes, as the console's line input gives them.
bool readName(std::string_view text, PlayerName& name) {
    name = {};
    // A lone dash has odd length and is no hex digit, so it cannot be confused with a written
    // name.
    if (text == NONE) return true;
    // Checked before the loop, which relies on it for reading text[i + 1] and for staying within
    // the name's capacity.
    if (text.size() % 2 != 0 || text.size() / 2 > PlayerName::CAPACITY) return false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexValue(text[i]), low = hexValue(text[i + 1]);
        if (high < 0 || low < 0) return false;
        const auto byte = static_cast<std::uint8_t>(high * 16 + low);
        if (!printable(byte)) return false;
        name.chars[name.length++] = static_cast<char>(byte);
    }
    return true;
}

// Columns 1-7, none more often than it has rows, so that the moves are a game that can be
// replayed.
bool readMoves(std::string_view text, FixedString<BOARD_CELLS>& moves) {
    moves = {};
    if (text == NONE) return true;
    if (text.size() > BOARD_CELLS) return false;
    std::array<int, BOARD_COLUMNS> coins{};
    for (char c : text) {
        // The range check comes first because the digit becomes the index into coins.
        if (c < '1' || c > '0' + BOARD_COLUMNS) return false;
        if (++coins[static_cast<std::size_t>(c - '1')] > BOARD_ROWS) return false;
    }
    moves.assign(text);
    return true;
}

template <std::size_t N, class Value>
bool readMark(std::string_view text, const std::array<char, N>& marks, Value& value) {
    // An empty field from a broken Reader fails here as well.
    if (text.size() != 1) return false;
    const auto at = std::find(marks.begin(), marks.end(), text.front());
    if (at == marks.end()) return false;
    value = static_cast<Value>(at - marks.begin());
    return true;
}

bool readState(Reader& r, DeviceState& s) {
    // The || and && chains run left to right and stop at the first failure, so each r.field() call
    // takes the field meant for it; reordering the operands would change the format.
    if (!readMark(r.field(), EDITION_MARKS, s.edition) || !readHex64(r.field(), s.device)) return false;
    if (!readCounter(r, s.epoch) || !readCounter(r, s.have) || !readCounter(r, s.ready)) return false;
    const std::string_view admitted = r.field();
    // Cleared first, so that a Message used again does not keep an earlier admitted device when
    // the field is a dash.
    s.admitted.reset();
    if (admitted != NONE) {
        DeviceId id = 0;
        if (!readHex64(admitted, id)) return false;
        s.admitted = id;
    }
    GameRecord& record = s.record;
    return readName(r.field(), record.names[0]) && readName(r.field(), record.names[1]) &&
           readNumberInto(r, 15, record.colours[0]) && readNumberInto(r, 15, record.colours[1]) &&
           readMoves(r.field(), record.moves) && readMark(r.field(), RESULT_MARKS, record.result);
}

bool readKey(Reader& r, KeyMessage& k) {
    // Sequence numbers start at 1, so 0 is refused although it is a valid counter elsewhere.
    if (!readHex64(r.field(), k.device) || !readCounter(r, k.sequence) || k.sequence == 0) return false;
    if (!readHex64(r.field(), k.chain) || !readNumberInto(r, 255, k.key.code)) return false;
    const std::string_view kind = r.field();
    if (kind != "c" && kind != "s") return false;
    k.key.extended = kind == "s";
    return true;
}

// The first field: DT and a version number; another number is another version.
Decoding readProtocol(std::string_view first) {
    if (first.substr(0, PROTOCOL_NAME.size()) != PROTOCOL_NAME) return Decoding::Refused;
    std::uint64_t version = 0;
    // DT alone leaves no digits and DT01 has a leading zero, so both are refused; DT2 is well
    // formed and reported as another version.
    if (!readNumber(first.substr(PROTOCOL_NAME.size()), UINT32_MAX, version) || version == 0) return Decoding::Refused;
    return version == PROTOCOL_VERSION ? Decoding::Decoded : Decoding::AnotherVersion;
}

}  // namespace

// Fields are stored as they are read, so after a refusal the message may be partly overwritten;
// use it only when the result is Decoded.
Decoding decodeMessage(std::string_view payload, Message& message) {
    if (payload.size() > MAX_MESSAGE) return Decoding::Refused;
    Reader r{payload};
    const Decoding protocol = readProtocol(r.field());
    // A broken first field outranks the version: "DT2 " with nothing after the blank is refused,
    // while "DT2 x" is another version, its remaining fields unread.
    if (protocol != Decoding::Decoded || r.broken) return r.broken ? Decoding::Refused : protocol;

    const std::string_view kindName = r.field();
    const auto entry = std::find_if(KIND_NAMES.begin(), KIND_NAMES.end(), [&](const KindName& k) { return k.name == kindName; });
    if (entry == KIND_NAMES.end()) return Decoding::Refused;
    message.kind = entry->kind;
    bool read = false;
    switch (entry->kind) {
        case MessageKind::State: read = readState(r, message.state); break;
        case MessageKind::Presence:
            message.presence.kind = entry->presence;
            read = readHex64(r.field(), message.presence.device) && readCounter(r, message.presence.epoch);
            break;
        case MessageKind::Key: read = readKey(r, message.key); break;
    }
    // Fields left over after the last expected one are refused too, as is an empty field that a
    // reader such as readName let pass.
    return read && r.finished() ? Decoding::Decoded : Decoding::Refused;
}

bool encodeMessage(const Message& message, Payload& payload) {
    // Emptied first, because the Writer appends at the payload's current length.
    payload = {};
    Writer w{payload};
    w.raw(PROTOCOL_NAME);
    w.digits(PROTOCOL_VERSION);
    switch (message.kind) {
        case MessageKind::State:
            w.field("state");
            writeState(w, message.state);
            break;
        case MessageKind::Presence: {
            const auto entry = std::find_if(KIND_NAMES.begin(), KIND_NAMES.end(), [&](const KindName& k) {
                // The kind must be compared too: the state row also holds On and stands first, so
                // a search by presence alone would write "state" for On.
                return k.kind == MessageKind::Presence && k.presence == message.presence.kind;
            });
            w.field(entry->name);
            w.hex64(message.presence.device);
            w.number(message.presence.epoch);
            break;
        }
        case MessageKind::Key:
            w.field("key");
            w.hex64(message.key.device);
            w.number(message.key.sequence);
            w.hex64(message.key.chain);
            w.number(message.key.key.code);
            w.field(message.key.key.extended ? "s" : "c");
            break;
    }
    // On false the payload holds an incomplete message and must not be sent.
    return w.fits;
}
