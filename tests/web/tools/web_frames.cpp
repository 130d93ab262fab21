// The frames the browser page must present, composed natively: plays one edition on the
// scripted host with the browser's key events from standard input (one a line: key, code and
// the modifiers held, tab-separated, the modifiers as the browser names them joined by "+",
// such as "Shift+Control"), packed and translated as the page packs and translates them, and
// prints the frame that the page shows at every wait for a key and at the end.
//   web_frames text|graphics [QUERY] < events
// QUERY is the page's address after its "?" ("computer=easy&seed=16"), taken by the pages'
// own parser; the edition is the one the page builds from it.
// Output, one line each: "keys FLAGS" (for each event 1 when it gave a key, else 0), then "wait HASH" for each
// wait, "pause HASH" for each of the computer's pauses, "computer COLUMN" for each of its
// moves, and "end CODE HASH" at the end; HASH is the FNV-1a hash of the frame's colour numbers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "apps/editions.h"
#include "apps/web/game_reader.h"
#include "flow/front_door.h"
#include "platform/devices.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/key_queue.h"
#include "platform/scripted/scripted_host.h"
#include "platform/web/browser_keys.h"
#include "platform/web/page_contract.h"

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

void printPause(void* context, std::size_t) {
    std::printf("pause %08x\n", composedHash(*static_cast<Composer*>(context)));
}

// The edition's own computer, its columns told as it plays them.
int (*editionComputer)(const Board& board) = nullptr;

int tellComputerColumn(const Board& board) {
    const int column = editionComputer(board);
    std::printf("computer %d\n", column);
    return column;
}

// The page's modifier bits of names such as "Shift+Control", as the browser names the
// modifiers; none for a name it does not know.
std::optional<int> modifierBits(std::string_view names) {
    int bits = 0;
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find('+'));
        names.remove_prefix(std::min(names.size(), name.size() + 1));
        const auto known = std::find_if(PAGE_MODIFIERS.begin(), PAGE_MODIFIERS.end(),
                                        [name](const PageNumber& modifier) { return modifier.name == name; });
        if (known == PAGE_MODIFIERS.end()) return std::nullopt;
        bits |= known->value;
    }
    return bits;
}

// Each line's fields, split at tabs; the key itself may be a tab-free UTF-8 text.
bool addEvent(const std::string& line, ScriptedHost& host, std::string& flags) {
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    const std::string_view fields = line;
    const std::optional<int> modifiers = modifierBits(fields.substr(second + 1));
    if (!modifiers) return false;
    const BrowserKeyEvent event =
        browserKeyEvent(fields.substr(0, first), fields.substr(first + 1, second - first - 1), *modifiers);
    KeyQueue keys;
    translateBrowserKey(event, keys);
    const std::optional<KeyPress> key = keys.pop();
    if (key) host.pressRaw(*key);
    flags += key ? '1' : '0';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view edition = argc == 2 || argc == 3 ? argv[1] : "";
    const StartParse start = parsePageQuery(argc == 3 ? argv[2] : "");
    if ((edition != "text" && edition != "graphics") || start.request != StartRequest::Play) {
        std::fputs("usage: web_frames text|graphics [QUERY] < events\n", stderr);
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
    host.onPause(printPause, &composer);

    static GameState state;
    // The edition as the pages' program wires it, its board view watched for the screen reader.
    static Edition played =
        readGame(state, edition == "text" ? textEdition(start.options) : graphicsEdition(start.options));
    editionComputer = played.computerColumn;
    if (playsComputer(played)) played.computerColumn = tellComputerColumn;
    try {
        const int code = exitCodeOf([&] { runProgram(state, played); });
        std::printf("end %d %08x\n", code, composedHash(composer));
    } catch (const ScriptExhausted&) {
        std::printf("more\n");
    }
    return 0;
}
