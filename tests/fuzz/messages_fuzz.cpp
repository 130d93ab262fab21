// Fuzzes the decoder of the messages that arrive from the network: whatever the bytes, it
// ends, and whatever it decodes writes back as exactly the same bytes (every field has one
// written form, so nothing odd can pass the decoder in a form the encoder would not make).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/messages.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view payload(reinterpret_cast<const char*>(bytes), size);
    Message message;
    if (decodeMessage(payload, message) != Decoding::Decoded) return 0;
    FUZZ_CHECK(size <= MAX_MESSAGE, "a payload longer than the limit decoded");
    Payload again;
    FUZZ_CHECK(encodeMessage(message, again), "a decoded message does not fit when written");
    FUZZ_CHECK(again.view() == payload, "a decoded message writes back as other bytes");
    return 0;
}
