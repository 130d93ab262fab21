// The scan codes as ranges of the PC's table.
#include "tests/soak/scan_codes.h"

#include <array>

namespace {

struct ScanRange {
    std::uint8_t first, last;
};
constexpr std::array<ScanRange, 17> SCAN_RANGES = {{
    {0x0F, 0x0F},                // Shift+Tab
    {0x10, 0x19}, {0x1E, 0x26}, {0x2C, 0x32},  // Alt with the letter rows
    {0x3B, 0x44},                // F1-F10
    {0x47, 0x49}, {0x4B, 0x4B}, {0x4D, 0x4D}, {0x4F, 0x53},  // cursor and editing keys
    {0x54, 0x71},                // F1-F10 with Shift, Ctrl and Alt
    {0x73, 0x81},                // Ctrl with cursor keys, Alt with the digits
    {0x84, 0x93},                // Ctrl+PgUp, F11 and F12 in every form, Ctrl with cursor keys
    {0x97, 0x99}, {0x9B, 0x9B}, {0x9D, 0x9D}, {0x9F, 0xA1}, {0xA2, 0xA3},  // Alt with cursor keys
}};

constexpr std::size_t countCodes() {
    std::size_t count = 0;
    for (ScanRange range : SCAN_RANGES) count += range.last - range.first + 1u;
    return count;
}
constexpr std::size_t SCAN_CODE_COUNT = countCodes();

}  // namespace

std::uint8_t scanCodeAt(std::size_t index) {
    index %= SCAN_CODE_COUNT;
    for (ScanRange range : SCAN_RANGES) {
        const std::size_t size = range.last - range.first + 1u;
        if (index < size) return static_cast<std::uint8_t>(range.first + index);
        index -= size;
    }
    return SCAN_RANGES[0].first;
}

bool isTableScanCode(std::uint8_t code) {
    for (ScanRange range : SCAN_RANGES)
        if (code >= range.first && code <= range.last) return true;
    return false;
}
