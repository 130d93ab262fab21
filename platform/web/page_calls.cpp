// The functions the page calls in (page.js), also while the program waits for a key: the
// buffers it writes a key's names and typed text into, a key, typed text, a click or tap and
// a button, each translated into keys for the browser host's queue; the answer of each is
// made of the bits PAGE_PREVENT_DEFAULT and PAGE_KEY_QUEUED (page_contract.h).
#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/choices.h"
#include "platform/key_queue.h"
#include "platform/web/browser_keys.h"
#include "platform/web/page_contract.h"
#include "platform/web/web_input.h"

WebInput webInput;

namespace {

std::string_view nameIn(std::span<const char> buffer) { return {buffer.data(), strnlen(buffer.data(), buffer.size())}; }

// What a translation queued goes behind the keys still waiting; the page's answer says
// whether a key was queued, so that the program is to be woken.
int queued(KeyQueue& translated) {
    const bool any = translated.size() > 0;
    webInput.keys.take(translated);
    return any ? PAGE_KEY_QUEUED : 0;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* drobbletop_keyName() { return webInput.keyName.data(); }
EMSCRIPTEN_KEEPALIVE char* drobbletop_codeName() { return webInput.codeName.data(); }
EMSCRIPTEN_KEEPALIVE char* drobbletop_typedText() { return webInput.typedText.data(); }
EMSCRIPTEN_KEEPALIVE int drobbletop_typedTextCapacity() { return static_cast<int>(webInput.typedText.size()); }

// A key event whose names the page wrote into the two buffers, with its modifier bits.
EMSCRIPTEN_KEEPALIVE int drobbletop_keyDown(int modifiers) {
    if (webInput.ended) return 0;
    KeyQueue translated;
    const BrowserKeyEvent event = browserKeyEvent(nameIn(webInput.keyName), nameIn(webInput.codeName), modifiers);
    const bool prevent = translateBrowserKey(event, translated) == BrowserDefault::Prevent;
    return (prevent ? PAGE_PREVENT_DEFAULT : 0) | queued(translated);
}

// The on-screen keyboard's text, written into the typed text buffer. A long text goes a
// piece at a time, so that no piece overfills the translation's queue.
EMSCRIPTEN_KEEPALIVE int drobbletop_typeText() {
    if (webInput.ended) return 0;
    int answer = 0;
    std::string_view text = nameIn(webInput.typedText);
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

// A click or tap at frame pixel (x, y).
EMSCRIPTEN_KEEPALIVE int drobbletop_click(int x, int y) {
    if (webInput.ended || webInput.prompt == nullptr) return 0;
    KeyQueue translated;
    typeClick(*webInput.prompt, x, y, translated);
    return queued(translated);
}

// The page's button for choice `index` of the prompt.
EMSCRIPTEN_KEEPALIVE int drobbletop_choose(int index) {
    if (webInput.ended || webInput.prompt == nullptr || index < 0) return 0;
    KeyQueue translated;
    typeChoice(*webInput.prompt, static_cast<std::size_t>(index), translated);
    return queued(translated);
}

}  // extern "C"
