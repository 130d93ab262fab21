// The browser host: composition into the frame, the frame's changed rows onto the canvas,
// the waits on the page's listeners through ASYNCIFY, and at each wait the prompt's choices
// and the screen's description for the page.
#include "platform/web/web_host.h"

#include <emscripten.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/choices.h"
#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/key_queue.h"
#include "platform/palette.h"
#include "platform/text_console.h"
#include "platform/utf8.h"
#include "platform/web/browser_keys.h"
#include "platform/web/web_fonts.h"

// The page's side (page.js): drawing rows, waiting for its listeners, the prompt and the
// screen's description, the notices.
EM_JS(void, pageDrawRows, (const std::uint32_t* rgba, int first, int count),
      { drobbletopPage.drawRows(rgba, first, count); });
EM_ASYNC_JS(void, pageAwaitInput, (), { await drobbletopPage.nextInput(); });
EM_ASYNC_JS(void, pageAwaitShown, (), { await drobbletopPage.shown(); });
EM_ASYNC_JS(void, pageAwaitNothing, (), { await new Promise(() => {}); });
EM_JS(void, pageShowPrompt, (int kind, const char* choices), { drobbletopPage.showPrompt(kind, choices); });
EM_JS(void, pageWorking, (), { drobbletopPage.working(); });
EM_JS(void, pageDescribe, (const char* lines, int length, int language, int underWay),
      { drobbletopPage.describe(lines, length, language, underWay); });
EM_JS(void, pageShowEnd, (int english, int exitCode), { drobbletopPage.showEnd(english, exitCode); });
EM_JS(void, pageRefuse, (const char* german, const char* english, const char* value),
      { drobbletopPage.refuse(german, english, value, 1); });

namespace {

// Each colour as the canvas's RGBA bytes in memory, read as one little-endian word.
constexpr std::array<std::uint32_t, 16> rgbaPalette() {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = VGA_PALETTE[i].red | VGA_PALETTE[i].green << 8 | VGA_PALETTE[i].blue << 16 | 0xFFu << 24;
    return words;
}
constexpr std::array<std::uint32_t, 16> RGBA_PALETTE = rgbaPalette();

// Room for two names typed or pasted in one go and the keys around them; the rest of a
// longer paste is dropped, as a full keyboard buffer drops keys.
constexpr std::size_t TYPED_KEYS = 2 * LINE_INPUT_LIMIT + 4;

struct WebState {
    ScreenDescriber describer = describeScreenAlone;
    Font font;
    Frame frame;
    std::array<std::uint32_t, FRAME_WIDTH * FRAME_HEIGHT> rgba{};
    bool anythingShown = false;
    bool ended = false;
    BasicKeyQueue<TYPED_KEYS> keys;
    // What the game waits for while it waits; null while it works or pauses.
    const Prompt* prompt = nullptr;
    // What the page's key listener writes into for each event: the key's and the code's
    // names, NUL-terminated; and the on-screen keyboard's text, cut at a character's end.
    std::array<char, 64> keyName{};
    std::array<char, 64> codeName{};
    std::array<char, 1024> typedText{};
    // The prompt's choices for the page's buttons, and the screen's description.
    std::array<char, 2048> choices{};
    ScreenDescription description;
};

WebState state;

void toRgba(const ChangedRows& rows) {
    const auto first = static_cast<std::size_t>(rows.first * FRAME_WIDTH);
    const auto end = static_cast<std::size_t>((rows.last + 1) * FRAME_WIDTH);
    for (std::size_t i = first; i < end; ++i) state.rgba[i] = RGBA_PALETTE[state.frame.pixels[i] & 0x0F];
}

std::string_view nameIn(std::span<const char> buffer) { return {buffer.data(), strnlen(buffer.data(), buffer.size())}; }

// What a translation queued goes behind the keys still waiting; the page's answer: bit 2
// when a key was queued, so that the program is to be woken.
int queued(KeyQueue& translated) {
    const bool any = translated.size() > 0;
    state.keys.take(translated);
    return any ? 2 : 0;
}

// The choices as the page takes them, one a line: the colour as "#RRGGBB", a blank, and the
// label in UTF-8 without the underscores that mark keys (empty where the choice has none).
void writeChoices(const Prompt& prompt) {
    std::size_t at = 0;
    const auto put = [&](std::string_view text) {
        const std::size_t fits = std::min(text.size(), state.choices.size() - 1 - at);
        text.copy(state.choices.data() + at, fits);
        at += fits;
    };
    for (const Choice& choice : prompt.choices) {
        const PaletteColour& rgb = VGA_PALETTE[choice.colour & 0x0F];
        std::array<char, 9> hex{};
        std::snprintf(hex.data(), hex.size(), "#%02X%02X%02X ", rgb.red, rgb.green, rgb.blue);
        put({hex.data(), 8});
        for (const char byte : choice.label)
            if (byte != '_') put(encodeUtf8(cp850::glyph(static_cast<std::uint8_t>(byte))).view());
        put("\n");
    }
    state.choices[at] = '\0';
}

// What the screen says now, handed to the page with the language and whether a game is
// under way; the page says aloud what changed.
void describe(const Prompt* prompt) {
    state.description.clear();
    state.describer(prompt, state.description);
    const int language = !hostLanguageChosen() ? -1 : hostLanguage() == HostLanguage::English ? 1 : 0;
    pageDescribe(state.description.text.data(), static_cast<int>(state.description.length), language,
                 state.description.gameUnderWay ? 1 : 0);
}

// Said in both languages, as no language is chosen yet; nothing starts.
[[noreturn]] void refuseWithoutFont(const char* path) {
    pageRefuse("Die Schrift %s fehlt oder ist beschädigt. Die Seiten brauchen ihre Schriften im Ordner fonts/ "
               "neben sich und müssen von einem Webserver ausgeliefert werden.",
               "The font %s is missing or broken. The pages need their fonts in the folder fonts/ beside them "
               "and must be served by a web server.",
               path);
    for (;;) pageAwaitNothing();
}

}  // namespace

// Called by the page's listeners, also while the program waits for a key.
extern "C" {

EMSCRIPTEN_KEEPALIVE char* drobbletop_keyName() { return state.keyName.data(); }
EMSCRIPTEN_KEEPALIVE char* drobbletop_codeName() { return state.codeName.data(); }
EMSCRIPTEN_KEEPALIVE char* drobbletop_typedText() { return state.typedText.data(); }
EMSCRIPTEN_KEEPALIVE int drobbletop_typedTextCapacity() { return static_cast<int>(state.typedText.size()); }

// Modifier bits as the page packs them: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta, 16 AltGr. The answer's
// bit 1 asks the page to prevent the browser's default, bit 2 says that a key was queued
// (and so the program is to be woken).
EMSCRIPTEN_KEEPALIVE int drobbletop_keyDown(int modifiers) {
    const BrowserKeyEvent event{nameIn(state.keyName), nameIn(state.codeName), (modifiers & 1) != 0,
                                (modifiers & 2) != 0,  (modifiers & 4) != 0,   (modifiers & 8) != 0,
                                (modifiers & 16) != 0};
    if (state.ended) return 0;
    KeyQueue translated;
    const bool prevent = translateBrowserKey(event, translated) == BrowserDefault::Prevent;
    return (prevent ? 1 : 0) | queued(translated);
}

// The on-screen keyboard's text, written into the typed text buffer; the answer as above.
// A long text goes a piece at a time, so that no piece overfills the translation's queue.
EMSCRIPTEN_KEEPALIVE int drobbletop_typeText() {
    if (state.ended) return 0;
    int answer = 0;
    std::string_view text = nameIn(state.typedText);
    while (!text.empty()) {
        std::size_t piece = std::min<std::size_t>(text.size(), 32);
        while (piece < text.size() && (static_cast<unsigned char>(text[piece]) & 0xC0) == 0x80) ++piece;
        KeyQueue translated;
        translateBrowserText(text.substr(0, piece), translated);
        answer |= queued(translated);
        text.remove_prefix(piece);
    }
    return answer;
}

// The top of the program's heap, for the benchmark that plays game after game.
EMSCRIPTEN_KEEPALIVE std::uintptr_t drobbletop_heapTop() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

// A click or tap at frame pixel (x, y); the answer as above.
EMSCRIPTEN_KEEPALIVE int drobbletop_click(int x, int y) {
    if (state.ended || state.prompt == nullptr) return 0;
    KeyQueue translated;
    typeClick(*state.prompt, x, y, translated);
    return queued(translated);
}

// The page's button for choice `index` of the prompt; the answer as above.
EMSCRIPTEN_KEEPALIVE int drobbletop_choose(int index) {
    if (state.ended || state.prompt == nullptr || index < 0) return 0;
    KeyQueue translated;
    typeChoice(*state.prompt, static_cast<std::size_t>(index), translated);
    return queued(translated);
}

}  // extern "C"

// Both fonts are read before anything shows, as the programs read them, so that a missing
// one is said at once rather than when the board is first drawn.
WebHost::WebHost(ScreenDescriber describer) {
    state.describer = describer;
    if (!loadFont(WEB_TEXT_FONT_PATH, CELL_HEIGHT, state.font)) refuseWithoutFont(WEB_TEXT_FONT_PATH);
    Font graphicsFont;
    if (!loadFont(WEB_GRAPHICS_FONT_PATH, GRAPHICS_FONT_HEIGHT, graphicsFont))
        refuseWithoutFont(WEB_GRAPHICS_FONT_PATH);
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

// Keys that wait already are read at once: the page hears of the prompt only when the
// program is about to wait for the player.
KeyPress WebHost::waitForKey(const Prompt& prompt) {
    for (;;) {
        if (auto key = state.keys.pop()) return *key;
        state.prompt = &prompt;
        writeChoices(prompt);
        pageShowPrompt(static_cast<int>(prompt.kind), state.choices.data());
        describe(&prompt);
        pageAwaitInput();
        state.prompt = nullptr;
    }
}

// Even a sleep of 0 gives the page its turn, in which the key events that came while the
// program worked reach the listeners before the keys are dropped. The page hears that
// nothing is waited for, so that its keyboard closes.
void WebHost::pause(int milliseconds) {
    pageWorking();
    describe(nullptr);
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    state.keys.clear();
}

void WebHost::finish(int exitCode) {
    state.ended = true;
    state.keys.clear();
    describe(nullptr);
    pageShowEnd(hostLanguage() == HostLanguage::English, exitCode);
    // The program's stack stays suspended for good: nothing after the end runs.
    for (;;) pageAwaitNothing();
}
