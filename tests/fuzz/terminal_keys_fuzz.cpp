// Fuzzes the terminal host's translation of what ncurses' wgetch delivers (bytes as the
// terminal sent them, UTF-8 and escape sequences cut anywhere among them, and key codes of
// any value) into PC keys, and the decoding of whole key sequences. Every key given to the
// game must be a character other than 0, or a scan code of the PC's table; well-formed
// UTF-8 of code page 850's printable characters must come back as exactly those bytes.
#include <curses.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/codepage.h"
#include "platform/screen_transcript.h"
#include "platform/utf8.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_sequences.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/soak/scan_codes.h"

namespace {

void checkKey(std::optional<KeyPress> key) {
    if (!key) return;
    if (key->extended)
        FUZZ_CHECK(isTableScanCode(key->code), "a key without a character has a scan code outside the table");
    else
        FUZZ_CHECK(key->code != 0, "a character key of 0 would read as the first half of an extended key");
}

// Mostly what ncurses really gives: bytes, the bytes that start sequences, its key codes;
// now and then any value at all.
TerminalInput nextInput(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 4)) {
        case 0: return {false, data.ConsumeIntegral<std::uint8_t>()};
        case 1: return {false, data.PickValueInArray<std::uint32_t>({27, '[', 'O', ';', '~', '1', '5', 'A', 'M', '<'})};
        case 2: return {true, data.ConsumeIntegralInRange<std::uint32_t>(KEY_MIN, KEY_MAX)};
        case 3: return {false, data.ConsumeIntegralInRange<std::uint32_t>(0x80, 0xFF)};
        default: return {data.ConsumeBool(), data.ConsumeIntegral<std::uint32_t>()};
    }
}

// Reads one input after another, as the host does, until the fuzz input is used up.
void decodeStream(FuzzedDataProvider& data) {
    const ReadFollowing readFollowing = [&data]() -> std::optional<TerminalInput> {
        if (data.remaining_bytes() == 0 || !data.ConsumeBool()) return std::nullopt;
        return nextInput(data);
    };
    std::optional<TerminalInput> leftOver;
    while (data.remaining_bytes() > 0 || leftOver) {
        const TerminalInput first = leftOver ? *leftOver : nextInput(data);
        const InputOutcome outcome = decodeInput(first, readFollowing);
        checkKey(outcome.key);
        leftOver = outcome.leftOver;
    }
}

// Each printable character as the UTF-8 bytes a terminal sends for it, all at once.
void roundTrip(const std::string& cp850Bytes) {
    for (char ch : cp850Bytes) {
        const auto byte = static_cast<std::uint8_t>(ch);
        if (byte < 0x20 || byte == 0x7F) continue;
        std::string utf8;
        appendUtf8(utf8, cp850::TO_UNICODE[byte]);
        std::size_t next = 1;
        const InputOutcome outcome = decodeInput(
            {false, static_cast<unsigned char>(utf8[0])}, [&]() -> std::optional<TerminalInput> {
                if (next == utf8.size()) return std::nullopt;
                return TerminalInput{false, static_cast<unsigned char>(utf8[next++])};
            });
        FUZZ_CHECK(outcome.key && !outcome.key->extended && outcome.key->code == byte && !outcome.leftOver,
                   "a character's UTF-8 did not come back as its code page 850 byte");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    switch (data.ConsumeIntegralInRange(0, 2)) {
        case 0: decodeStream(data); break;
        case 1: checkKey(keyOfSequence(data.ConsumeRemainingBytesAsString())); break;
        default: roundTrip(data.ConsumeRemainingBytesAsString());
    }
    return 0;
}
