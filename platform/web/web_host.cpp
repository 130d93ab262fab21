// The browser host: composition into the frame, the frame's changed rows onto the canvas,
// and the waits on the page's listeners through ASYNCIFY.
#include "platform/web/web_host.h"

#include <emscripten.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/devices.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/key_queue.h"
#include "platform/palette.h"
#include "platform/choices.h"
#include "platform/web/browser_keys.h"
#include "platform/web/web_fonts.h"

// The page's side (page.js): drawing rows, waiting for its listeners, the end notice.
EM_JS(void, pageDrawRows, (const std::uint32_t* rgba, int first, int count),
      { drobbletopPage.drawRows(rgba, first, count); });
EM_ASYNC_JS(void, pageAwaitInput, (), { await drobbletopPage.nextInput(); });
EM_ASYNC_JS(void, pageAwaitShown, (), { await drobbletopPage.shown(); });
EM_ASYNC_JS(void, pageAwaitNothing, (), { await new Promise(() => {}); });
EM_JS(void, pageShowEnd, (int english, int exitCode), { drobbletopPage.showEnd(english, exitCode); });

namespace {

// Each colour as the canvas's RGBA bytes in memory, read as one little-endian word.
constexpr std::array<std::uint32_t, 16> rgbaPalette() {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = VGA_PALETTE[i].red | VGA_PALETTE[i].green << 8 | VGA_PALETTE[i].blue << 16 | 0xFFu << 24;
    return words;
}
constexpr std::array<std::uint32_t, 16> RGBA_PALETTE = rgbaPalette();

struct WebState {
    Font font;
    Frame frame;
    std::array<std::uint32_t, FRAME_WIDTH * FRAME_HEIGHT> rgba{};
    bool anythingShown = false;
    bool ended = false;
    KeyQueue keys;
    // What the game waits for while it waits; null while it works or pauses.
    const Prompt* prompt = nullptr;
    // What the page's key listener writes into for each event: the key's and the code's
    // names, NUL-terminated.
    std::array<char, 64> keyName{};
    std::array<char, 64> codeName{};
};

WebState state;

void toRgba(const ChangedRows& rows) {
    const auto first = static_cast<std::size_t>(rows.first * FRAME_WIDTH);
    const auto end = static_cast<std::size_t>((rows.last + 1) * FRAME_WIDTH);
    for (std::size_t i = first; i < end; ++i) state.rgba[i] = RGBA_PALETTE[state.frame.pixels[i] & 0x0F];
}

std::string_view nameIn(const std::array<char, 64>& buffer) {
    return {buffer.data(), strnlen(buffer.data(), buffer.size())};
}

}  // namespace

// Called by the page's listeners, also while the program waits for a key.
extern "C" {

EMSCRIPTEN_KEEPALIVE char* drobbletop_keyName() { return state.keyName.data(); }
EMSCRIPTEN_KEEPALIVE char* drobbletop_codeName() { return state.codeName.data(); }

// Modifier bits as the page packs them: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta, 16 AltGr. The answer's
// bit 1 asks the page to prevent the browser's default, bit 2 says that a key was queued
// (and so the program is to be woken).
EMSCRIPTEN_KEEPALIVE int drobbletop_keyDown(int modifiers) {
    const BrowserKeyEvent event{nameIn(state.keyName), nameIn(state.codeName), (modifiers & 1) != 0,
                                (modifiers & 2) != 0,  (modifiers & 4) != 0,   (modifiers & 8) != 0,
                                (modifiers & 16) != 0};
    if (state.ended) return 0;
    const std::size_t before = state.keys.size();
    const bool prevent = translateBrowserKey(event, state.keys) == BrowserDefault::Prevent;
    return (prevent ? 1 : 0) | (state.keys.size() != before ? 2 : 0);
}

// The on-screen keyboard's text, written into the key name buffer; the answer as above.
EMSCRIPTEN_KEEPALIVE int drobbletop_typeText() {
    if (state.ended) return 0;
    const std::size_t before = state.keys.size();
    translateBrowserText(nameIn(state.keyName), state.keys);
    return state.keys.size() != before ? 2 : 0;
}

// The top of the program's heap, for the benchmark that plays game after game.
EMSCRIPTEN_KEEPALIVE std::uintptr_t drobbletop_heapTop() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

// A click or tap at frame pixel (x, y); the answer as above.
EMSCRIPTEN_KEEPALIVE int drobbletop_click(int x, int y) {
    if (state.ended || state.prompt == nullptr) return 0;
    return typeClick(*state.prompt, x, y, state.keys) ? 2 : 0;
}

}  // extern "C"

WebHost::WebHost() {
    if (!loadFont(WEB_TEXT_FONT_PATH, CELL_HEIGHT, state.font)) {
        pageShowEnd(hostLanguage() == HostLanguage::English, 1);
        pageAwaitNothing();
    }
    setGraphicsFontPath(WEB_GRAPHICS_FONT_PATH);
}

void WebHost::present() {
    const ChangedRows changed = graphicsIsOpen() ? composeGraphicsFrame(framebuffer(), state.frame)
                                                 : composeTextFrame(textScreen(), state.font, true, state.frame);
    const ChangedRows rows = state.anythingShown ? changed : ChangedRows{0, FRAME_HEIGHT - 1};
    state.anythingShown = true;
    if (!rows.any()) return;
    toRgba(rows);
    pageDrawRows(state.rgba.data(), rows.first, rows.last - rows.first + 1);
}

void WebHost::presentNow() {
    present();
    pageAwaitShown();
}

std::int64_t WebHost::clockMilliseconds() { return static_cast<std::int64_t>(emscripten_get_now()); }

KeyPress WebHost::waitForKey(const Prompt& prompt) {
    for (;;) {
        if (auto key = state.keys.pop()) return *key;
        state.prompt = &prompt;
        pageAwaitInput();
        state.prompt = nullptr;
    }
}

// Even a sleep of 0 gives the page its turn, in which the key events that came while the
// program worked reach the listeners before the keys are dropped.
void WebHost::pause(int milliseconds) {
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    state.keys.clear();
}

void WebHost::finish(int exitCode) {
    state.ended = true;
    state.keys.clear();
    pageShowEnd(hostLanguage() == HostLanguage::English, exitCode);
    // The program's stack stays suspended for good: nothing after the end runs.
    for (;;) pageAwaitNothing();
}
