// The frames the browser page must present, composed natively: plays one edition on the
// scripted host with the browser's key events from standard input (one a line: key, code and
// modifier bits, tab-separated, as the page packs them), translated as the page translates
// them, and prints the frame that the page shows at every wait for a key and at the end.
//   web_frames text|graphics < events
// Output, one line each: "keys FLAGS" (for each event 1 when it gave a key, else 0), then "wait HASH" for each
// wait and "end CODE HASH" at the end; HASH is the FNV-1a hash of the frame's colour numbers.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/front_door.h"
#include "graphicsui/colour_selection.h"
#include "graphicsui/graphics_board_view.h"
#include "platform/devices.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/key_queue.h"
#include "platform/scripted/scripted_host.h"
#include "platform/web/browser_keys.h"
#include "textui/text_board_view.h"

namespace {

struct Composer {
    Font font;
    Frame frame;
};

std::uint32_t frameHash(const Frame& frame) {
    std::uint32_t hash = 2166136261u;
    for (std::uint8_t pixel : frame.pixels) hash = (hash ^ pixel) * 16777619u;
    return hash;
}

std::uint32_t composedHash(Composer& composer) {
    if (graphicsIsOpen())
        composeGraphicsFrame(framebuffer(), composer.frame);
    else
        composeTextFrame(textScreen(), composer.font, true, composer.frame);
    return frameHash(composer.frame);
}

void printWait(void* context, std::size_t) {
    std::printf("wait %08x\n", composedHash(*static_cast<Composer*>(context)));
}

// Each line's fields, split at tabs; the key itself may be a tab-free UTF-8 text.
bool addEvent(const std::string& line, ScriptedHost& host, std::string& flags) {
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    const int modifiers = std::stoi(line.substr(second + 1));
    const BrowserKeyEvent event{std::string_view(line).substr(0, first),
                                std::string_view(line).substr(first + 1, second - first - 1),
                                (modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0,
                                (modifiers & 8) != 0, (modifiers & 16) != 0};
    KeyQueue keys;
    translateBrowserKey(event, keys);
    const std::optional<KeyPress> key = keys.pop();
    if (key) host.pressRaw(*key);
    flags += key ? '1' : '0';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view edition = argc == 2 ? argv[1] : "";
    if (edition != "text" && edition != "graphics") {
        std::fputs("usage: web_frames text|graphics < events\n", stderr);
        return 2;
    }
    ScriptedHost host;
    Composer composer;
    if (!loadFont(TEXT_FONT_PATH, CELL_HEIGHT, composer.font)) return 1;
    std::string flags;
    for (std::string line; std::getline(std::cin, line);)
        if (!line.empty() && !addEvent(line, host, flags)) return 2;
    std::printf("keys %s\n", flags.c_str());
    host.onWait(printWait, &composer);

    static GameState state;
    static TextBoardView textView;
    static GraphicsBoardView graphicsView;
    const Edition text{EditionKind::Text, &textView, nullptr};
    const Edition graphics{EditionKind::Graphics, &graphicsView, chooseColours};
    try {
        const int code = exitCodeOf([&] { runProgram(state, edition == "text" ? text : graphics); });
        std::printf("end %d %08x\n", code, composedHash(composer));
    } catch (const ScriptExhausted&) {
        std::printf("more\n");
    }
    return 0;
}
