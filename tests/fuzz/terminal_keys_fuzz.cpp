// Fuzzes the terminal host's translation of what ncurses' get_wch delivers (characters of
// any value, key codes of any value, Escape followed by anything) into PC keys. Every key
// given to the game must be a character other than 0, or a scan code of the PC's table.
#include <curses.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/terminal/terminal_keys.h"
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

// Mostly what ncurses really gives: characters of Unicode's range and its key codes, now
// and then any value at all.
TerminalInput nextInput(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 5)) {
        case 0: return {false, data.ConsumeIntegralInRange<std::uint32_t>(0, 0x7F)};
        case 1: return {false, data.ConsumeIntegralInRange<std::uint32_t>(0x80, 0x10FFFF)};
        case 2: return {true, data.ConsumeIntegralInRange<std::uint32_t>(KEY_MIN, KEY_MAX)};
        case 3: return {false, 27};
        case 4: return {false, data.PickValueInArray<std::uint32_t>({'[', 'O', ';', '~', '1', 'A'})};
        default: return {data.ConsumeBool(), data.ConsumeIntegral<std::uint32_t>()};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    std::optional<TerminalInput> leftOver;
    while (data.remaining_bytes() > 0 || leftOver) {
        const TerminalInput input = leftOver ? *leftOver : nextInput(data);
        leftOver.reset();
        if (!isEscape(input)) {
            checkKey(decodeKey(input));
            continue;
        }
        // What follows an Escape at once, until the input says nothing more came.
        EscapeOutcome outcome = decodeAfterEscape([&data]() -> std::optional<TerminalInput> {
            if (data.remaining_bytes() == 0 || !data.ConsumeBool()) return std::nullopt;
            return nextInput(data);
        });
        checkKey(outcome.key);
        leftOver = outcome.leftOver;
    }
    return 0;
}
