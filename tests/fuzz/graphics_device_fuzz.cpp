// Fuzzes the graphics device and its framebuffer: every drawing operation with coordinates,
// radii, widths and colours anywhere in the range of their types, opening and closing in
// any order, and drawing while closed (which ends the program with exit code 1). Nothing is
// read or written outside the screen, no operation takes long whatever its coordinates,
// and every pixel keeps a colour 0-15.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/graphics_device.h"
#include "platform/host.h"
#include "platform/scripted/scripted_host.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Coordinates near the screen most of the time, anywhere now and then.
int coordinate(FuzzedDataProvider& data) {
    return data.ConsumeBool() ? data.ConsumeIntegralInRange(-700, 1300) : data.ConsumeIntegral<int>();
}

void oneOperation(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 10)) {
        case 0: openGraphics(" "); break;
        case 1: closeGraphics(); break;
        case 2: setDrawColour(data.ConsumeIntegral<std::uint8_t>()); break;
        case 3:
            setLineStyle(data.ConsumeIntegral<int>(), data.ConsumeIntegral<unsigned>(),
                         data.PickValueInArray({0, 1, 3, data.ConsumeIntegral<int>()}));
            break;
        case 4: {
            const int x1 = coordinate(data), y1 = coordinate(data), x2 = coordinate(data);
            drawLine(x1, y1, x2, coordinate(data));
            break;
        }
        case 5: {
            const auto x = data.ConsumeIntegral<std::int16_t>(), y = data.ConsumeIntegral<std::int16_t>();
            drawCircle(x, y, data.ConsumeIntegral<std::int16_t>());
            break;
        }
        case 6: {
            const int x1 = coordinate(data), y1 = coordinate(data), x2 = coordinate(data);
            drawRectangle(x1, y1, x2, coordinate(data));
            break;
        }
        case 7: setFillStyle(data.ConsumeIntegral<int>(), data.ConsumeIntegral<std::uint8_t>()); break;
        case 8: {
            const int x1 = coordinate(data), y1 = coordinate(data), x2 = coordinate(data);
            fillBar(x1, y1, x2, coordinate(data));
            break;
        }
        case 9: {
            const int x = coordinate(data), y = coordinate(data);
            floodFill(x, y, data.ConsumeIntegral<std::uint8_t>());
            break;
        }
        default: {
            const int x = coordinate(data), y = coordinate(data);
            drawTextAt(x, y, data.ConsumeRandomLengthString(100));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    ScriptedHost host;
    if (data.ConsumeBool()) openGraphics(" ");
    while (data.remaining_bytes() > 0) {
        try {
            oneOperation(data);
        } catch (const ProgramExit& exit) {
            FUZZ_CHECK(exit.exitCode == 1 && !graphicsIsOpen(), "drawing while closed ended otherwise");
        }
    }
    for (std::uint8_t pixel : framebuffer().pixels) FUZZ_CHECK(pixel <= 15, "a pixel outside the 16 colours");
    return 0;
}
