// Fuzzes the terminal host's key decoder: bytes as a terminal may send them (UTF-8 and escape
// sequences cut anywhere among them), fed one at a time, with the escape delay passing now
// and then (in the middle of a sequence too), with and without a terminal type's own key
// strings. Every key given to the game must be a character other than 0, or a scan code of
// the PC's table; once the delay has passed, a whole key sequence gives exactly its key,
// whatever came before; well-formed UTF-8 of code page 850's printable characters must come
// back as exactly those bytes, however it is cut.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/keys.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/utf8.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/soak/scan_codes.h"

namespace {

void checkKeys(const DecodedKeys& decoded) {
    for (KeyPress key : decoded) {
        if (key.extended)
            FUZZ_CHECK(isTableScanCode(key.code), "a key without a character has a scan code outside the table");
        else
            FUZZ_CHECK(key.code != 0, "a character key of 0 would read as the first half of an extended key");
    }
}

// Some strings of rxvt's and the Linux console's types, among them ones that end before a
// final byte and one that is also the start of a mouse report.
std::vector<OwnKeyString> ownKeys() {
    return {
        {"\x1b[d", {scanCode(SpecialKey::Left), true}},
        {"\x1b[7$", {scanCode(SpecialKey::Home), true}},
        {"\x1b\t", {0x0F, true}},
        {"\x1b[M", {scanCode(SpecialKey::F1), true}},
        {"\x1bOq", {scanCode(SpecialKey::End), true}},
    };
}

// Mostly the bytes that start and carry sequences (their 8-bit forms too); now and then any
// byte at all.
std::uint8_t nextByte(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return data.PickValueInArray<std::uint8_t>(
                {27, '[', 'O', ';', '~', '1', '5', 'A', 'M', '<', ']', 'P', 'X', 7, '\\', 0x9B, 0x8F, 0x9C, 0xC2});
        case 1: return data.ConsumeIntegralInRange<std::uint8_t>(0x80, 0xFF);
        default: return data.ConsumeIntegral<std::uint8_t>();
    }
}

// Feeds byte after byte as the host reads them, the delay passing where the input says so;
// then, after the delay, Up's sequence must give Up and nothing else.
void decodeStream(FuzzedDataProvider& data, bool withOwnKeys) {
    TerminalKeyDecoder decoder = withOwnKeys ? TerminalKeyDecoder(ownKeys()) : TerminalKeyDecoder();
    while (data.remaining_bytes() > 0) {
        if (data.ConsumeIntegralInRange(0, 7) == 0) {
            checkKeys(decoder.expire());
            FUZZ_CHECK(!decoder.waitsForDelay(), "the decoder still waits after the delay passed");
        } else {
            checkKeys(decoder.feed(nextByte(data)));
        }
    }
    checkKeys(decoder.expire());
    DecodedKeys up;
    for (char byte : std::string("\x1b[A")) {
        const DecodedKeys decoded = decoder.feed(static_cast<std::uint8_t>(byte));
        for (KeyPress key : decoded) up.add(key);
    }
    FUZZ_CHECK(up.count == 1 && up.keys[0].extended && up.keys[0].code == scanCode(SpecialKey::Up),
               "a whole key sequence after the delay did not give exactly its key");
}

// Each printable character as the UTF-8 bytes a terminal sends for it, the delay passing
// between its bytes or not.
void roundTrip(FuzzedDataProvider& data) {
    TerminalKeyDecoder decoder;
    while (data.remaining_bytes() > 0) {
        const auto byte = data.ConsumeIntegral<std::uint8_t>();
        const bool delayBetween = data.ConsumeBool();
        if (byte < 0x20 || byte == 0x7F) continue;
        DecodedKeys keys;
        const Utf8Bytes utf8 = encodeUtf8(cp850::TO_UNICODE[byte]);
        for (char part : utf8.view()) {
            for (KeyPress key : decoder.feed(static_cast<std::uint8_t>(part))) keys.add(key);
            if (delayBetween && decoder.waitsForDelay()) decoder.expire();
        }
        FUZZ_CHECK(keys.count == 1 && !keys.keys[0].extended && keys.keys[0].code == byte,
                   "a character's UTF-8 did not come back as its code page 850 byte");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    switch (data.ConsumeIntegralInRange(0, 2)) {
        case 0: decodeStream(data, false); break;
        case 1: decodeStream(data, true); break;
        default: roundTrip(data);
    }
    return 0;
}
