// Fuzzes the window host's translation of typed UTF-8 text into code page 850 keys, and of
// key-downs with any scan code, key and modifiers. Whatever the bytes: every key is a
// printable code page 850 character or a scan code of the PC's table, and well-formed text
// of code page 850's printable characters comes back as exactly those bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/screen_transcript.h"
#include "platform/window/key_translation.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/typed_text.h"
#include "tests/soak/scan_codes.h"

namespace {

void checkKeys(KeyQueue& keys, bool fromTextOnly) {
    while (auto key = keys.pop()) {
        if (key->extended) {
            FUZZ_CHECK(!fromTextOnly, "text gave a key without a character");
            FUZZ_CHECK(isTableScanCode(key->code), "a scan code outside the table");
        } else if (fromTextOnly) {
            FUZZ_CHECK(printableCp850(key->code), "text gave a control character");  // from key-downs only
        } else {
            FUZZ_CHECK(key->code != 0, "a character key of 0");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    switch (data.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            KeyQueue keys;
            translateText(data.ConsumeRemainingBytesAsString(), keys);
            checkKeys(keys, true);
            break;
        }
        case 1: {
            SDL_Keysym keysym{};
            keysym.scancode = static_cast<SDL_Scancode>(data.ConsumeIntegralInRange<int>(0, SDL_NUM_SCANCODES - 1));
            keysym.sym = data.ConsumeBool() ? data.ConsumeIntegral<SDL_Keycode>()
                                            : data.ConsumeIntegralInRange<SDL_Keycode>(0, 0x7F);
            keysym.mod = data.ConsumeIntegral<std::uint16_t>();
            KeyQueue keys;
            translateKeyDown(keysym, data.ConsumeRemainingBytesAsString(), keys);
            checkKeys(keys, false);
            break;
        }
        default: checkTypedTextComesBack(data.ConsumeRemainingBytesAsString(), translateText);
    }
    return 0;
}
