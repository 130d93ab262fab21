// The browser host: composition into the frame, the frame's changed rows onto the canvas,
// the waits on the page's listeners through ASYNCIFY, and at each wait the prompt's choices
// and the screen's description for the page. What the listeners give comes in through the
// page's calls (page_calls.cpp).
#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/choices.h"
#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/offered_game.h"
#include "platform/palette.h"
#include "platform/shared_game.h"
#include "platform/utf8.h"
#include "platform/web/hex_digits.h"
#include "platform/web/page_contract.h"
#include "platform/web/web_fonts.h"
#include "platform/web/web_input.h"

// The page's side (page.js, the bridge): drawing rows, waiting for its listeners, the prompt
// and the screen's description, the notices.
EM_JS(void, pageDrawRows, (const std::uint32_t* rgba, int first, int count),
      { drobbletopPage.drawRows(rgba, first, count); });
EM_ASYNC_JS(void, pageAwaitInput, (int milliseconds), { await drobbletopPage.nextInput(milliseconds); });
EM_ASYNC_JS(void, pageAwaitShown, (), { await drobbletopPage.shown(); });
EM_ASYNC_JS(void, pageAwaitNothing, (), { await new Promise(() => {}); });
EM_JS(void, pageShowPrompt, (int kind, const char* choices), { drobbletopPage.showPrompt(kind, choices); });
EM_JS(void, pageWorking, (), { drobbletopPage.working(); });
EM_JS(void, pageDescribe, (const char* lines, int length, int language, int underWay),
      { drobbletopPage.describe(lines, length, language, underWay); });
EM_JS(void, pageOfferGame, (const char* moves, int length),
      { drobbletopPage.offerGame(UTF8ToString(moves, length)); });
EM_JS(void, pageShowEnd, (int language, int exitCode), { drobbletopPage.showEnd(language, exitCode); });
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

struct WebState {
    ScreenDescriber describer = describeScreenAlone;
    Font font;
    Frame frame;
    std::array<std::uint32_t, FRAME_WIDTH * FRAME_HEIGHT> rgba{};
    bool anythingShown = false;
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
        std::array<char, 8> hex{'#', 0, 0, 0, 0, 0, 0, ' '};
        writeHexDigits(std::span(hex).subspan(1, 6), rgb.red << 16 | rgb.green << 8 | rgb.blue);
        put({hex.data(), hex.size()});
        for (const char byte : choice.label)
            if (byte != '_') put(encodeUtf8(cp850::glyph(static_cast<std::uint8_t>(byte))).view());
        put("\n");
    }
    state.choices[at] = '\0';
}

// The game's language as the page takes it.
PageLanguage pageLanguage() {
    if (!hostLanguageChosen()) return PAGE_LANGUAGE_NOT_CHOSEN;
    return hostLanguage() == HostLanguage::English ? PAGE_ENGLISH : PAGE_GERMAN;
}

// What the screen says now, handed to the page with the language and whether a game is
// under way; the page says aloud what changed. A shared game's notice is a line of the
// screen as well.
void describe(const Prompt* prompt) {
    state.description.clear();
    state.describer(prompt, state.description);
    if (!hostNotice().empty()) {
        state.description.begin(LinePart::Screen);
        state.description.addCp850(hostNotice());
        state.description.end();
    }
    pageDescribe(state.description.text.data(), static_cast<int>(state.description.length), pageLanguage(),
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
    ChangedRows changed = graphicsIsOpen() ? composeGraphicsFrame(framebuffer(), state.frame)
                                           : composeTextFrame(textScreen(), state.font, true, state.frame);
    changed.add(composeNotice(hostNotice(), state.font, state.frame));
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

std::optional<KeyPress> WebHost::takeKey() { return webInput.keys.pop(); }

// Keys that wait already are read without this: the page hears of the prompt only when the
// program is about to wait for the player. In a game shared with another device the wait
// also ends when the network brought something (the page wakes it) or the game's time comes.
void WebHost::awaitInput(const Prompt& prompt) {
    webInput.prompt = &prompt;
    writeChoices(prompt);
    pageShowPrompt(static_cast<int>(prompt.kind), state.choices.data());
    describe(&prompt);
    const std::string_view offered = offeredGame();
    pageOfferGame(offered.data(), static_cast<int>(offered.size()));
    const std::optional<std::int64_t> at = sharedGameWake().at;
    pageAwaitInput(at ? static_cast<int>(std::clamp<std::int64_t>(*at - clockMilliseconds(), 0, 1 << 30)) : -1);
    webInput.prompt = nullptr;
}

// Even a sleep of 0 gives the page its turn, in which the key events that came while the
// program worked reach the listeners before the keys are dropped. The page hears that
// nothing is waited for, so that its keyboard closes.
void WebHost::pause(int milliseconds) {
    pageWorking();
    describe(nullptr);
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    webInput.keys.clear();
}

void WebHost::finish(int exitCode) {
    webInput.ended = true;
    webInput.keys.clear();
    describe(nullptr);
    pageShowEnd(pageLanguage(), exitCode);
    // The program's stack stays suspended for good: nothing after the end runs.
    for (;;) pageAwaitNothing();
}
