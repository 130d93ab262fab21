// Fuzzes the text console and its screen model: writing any bytes, ends of lines, cursor
// moves to any position, any colour, numbers of any value, and line input with any keys
// (Backspace over the screen's start and past wrapped rows included). After every
// operation the cursor stays on the screen, every cell keeps a colour 0-15 on black, and a
// write of n characters moves the cursor n cells on, scrolling at the bottom.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/devices.h"
#include "platform/host.h"
#include "platform/scripted/scripted_host.h"
#include "platform/text_console.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

int cellNumber(const TextScreen& screen) {
    return (screen.cursorRow - 1) * SCREEN_COLUMNS + (screen.cursorColumn - 1);
}

// Where a write of `count` characters from cell `from` leaves the cursor: a row scrolls
// away each time the cursor would pass the last cell.
int cellAfterWriting(int from, std::size_t count) {
    long long at = from + static_cast<long long>(count);
    constexpr long long CELLS = SCREEN_COLUMNS * SCREEN_ROWS;
    if (at >= CELLS) at = CELLS - SCREEN_COLUMNS + (at - CELLS) % SCREEN_COLUMNS;
    return static_cast<int>(at);
}

void checkScreen(const TextScreen& screen) {
    FUZZ_CHECK(screen.cursorColumn >= 1 && screen.cursorColumn <= SCREEN_COLUMNS &&
                   screen.cursorRow >= 1 && screen.cursorRow <= SCREEN_ROWS,
               "the cursor left the screen");
    for (const ScreenCell& cell : screen.cells)
        FUZZ_CHECK(cell.attribute <= 0x0F, "a cell's colour is not 0-15 on black");
}

void typeLine(ScriptedHost& host, FuzzedDataProvider& data) {
    const std::string keys = data.ConsumeRandomLengthString(400);
    for (char ch : keys) host.pressRaw(KeyPress{static_cast<std::uint8_t>(ch), ch == 0});
    host.type("\r");
}

void oneOperation(ScriptedHost& host, FuzzedDataProvider& data) {
    const TextScreen& screen = textScreen();
    switch (data.ConsumeIntegralInRange(0, 7)) {
        case 0: clearScreen(); break;
        case 1: {
            const std::string text = data.ConsumeRandomLengthString(300);
            const int expected = cellAfterWriting(cellNumber(screen), text.size());
            writeText(text);
            FUZZ_CHECK(cellNumber(screen) == expected, "a write left the cursor elsewhere");
            break;
        }
        case 2: endLine(); break;
        case 3: moveCursor(data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>()); break;
        case 4: moveCursor(data.ConsumeIntegralInRange(-1, 82), data.ConsumeIntegralInRange(-1, 27)); break;
        case 5: setTextColour(data.ConsumeIntegral<std::uint8_t>()); break;
        case 6: writeNumber(data.ConsumeIntegral<int>()); break;
        default: {
            typeLine(host, data);
            char line[256];
            const std::size_t capacity = data.ConsumeIntegralInRange<std::size_t>(0, sizeof line);
            const std::size_t kept = readLine(line, capacity);
            FUZZ_CHECK(kept <= capacity && kept <= LINE_INPUT_LIMIT, "a line kept more than it may");
        }
    }
    checkScreen(screen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    ScriptedHost host;
    while (data.remaining_bytes() > 0) oneOperation(host, data);
    return 0;
}
