// What the page's calls into the program (page_calls.cpp) share with the browser host: the
// keys the page gave, what the game waits for, whether the program has ended, and the buffers
// the page writes a key's names and the on-screen keyboard's text into.
#pragma once

#include <array>
#include <cstddef>

#include "platform/choices.h"
#include "platform/key_queue.h"
#include "platform/text_console.h"
#include "platform/web/page_contract.h"

// Room for two names typed or pasted in one go and the keys around them; the rest of a
// longer paste is dropped, as a full keyboard buffer drops keys.
inline constexpr std::size_t TYPED_KEYS = 2 * LINE_INPUT_LIMIT + 4;

struct WebInput {
    BasicKeyQueue<TYPED_KEYS> keys;
    // What the game waits for while it waits; null while it works or pauses.
    const Prompt* prompt = nullptr;
    // After the end the page's calls give nothing.
    bool ended = false;
    // What the page's key listener writes into for each event: the key's and the code's
    // names, NUL-terminated; and the on-screen keyboard's text, cut at a character's end.
    std::array<char, PAGE_KEY_NAME_CAPACITY> keyName{};
    std::array<char, PAGE_KEY_NAME_CAPACITY> codeName{};
    std::array<char, 1024> typedText{};
};

// Defined with the page's calls, so that linking the host links them in as well.
extern WebInput webInput;
