// Fuzzes the browser host's translation of key events (any key and code names, any
// modifiers) and of the on-screen keyboard's text. Whatever the input: one event gives at
// most one key, every key is a printable code page 850 character, a control character of the
// PC's or a scan code of its table, an event whose default the browser keeps gives none, and
// well-formed text of code page 850's printable characters comes back as exactly those bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/web/browser_keys.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/typed_text.h"
#include "tests/soak/scan_codes.h"

namespace {

// The names the browser gives most, so that the fuzzer reaches their rules at once.
constexpr const char* KNOWN_NAMES[] = {"Enter", "Tab", "Backspace", "Escape", "F1", "F12", "ArrowLeft",
                                       "PageDown", "Dead", "KeyA", "Digit7", "Numpad7", "Shift"};

std::string nameFrom(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) return KNOWN_NAMES[data.ConsumeIntegralInRange<std::size_t>(0, std::size(KNOWN_NAMES) - 1)];
    return data.ConsumeRandomLengthString(12);
}

void event(FuzzedDataProvider& data) {
    const std::string key = nameFrom(data), code = nameFrom(data);
    const auto bits = data.ConsumeIntegral<std::uint8_t>();
    const BrowserKeyEvent keyEvent{key, code, (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0,
                                   (bits & 8) != 0, (bits & 16) != 0};
    KeyQueue keys;
    const BrowserDefault action = translateBrowserKey(keyEvent, keys);
    FUZZ_CHECK(keys.size() <= 1, "one event gave more than one key");
    const auto given = keys.pop();
    if (!given) return;
    FUZZ_CHECK(action == BrowserDefault::Prevent, "a key whose event the browser acts on too");
    if (given->extended)
        FUZZ_CHECK(isTableScanCode(given->code), "a scan code outside the table");
    else
        FUZZ_CHECK(given->code != 0, "a character key of 0");
}

void anyText(const std::string& utf8) {
    KeyQueue keys;
    translateBrowserText(utf8, keys);
    while (auto key = keys.pop()) FUZZ_CHECK(!key->extended && printableCp850(key->code), "text gave no printable character");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    switch (data.ConsumeIntegralInRange(0, 2)) {
        case 0: event(data); break;
        case 1: anyText(data.ConsumeRemainingBytesAsString()); break;
        default: checkTypedTextComesBack(data.ConsumeRemainingBytesAsString(), translateBrowserText);
    }
    return 0;
}
