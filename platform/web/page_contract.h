// What the page's scripts and the program both know of their calls to each other, written
// once: the bits of the program's answers and of the modifiers, the prompt kinds, the parts of
// the screen's description, the language numbers, the frame's size, the key name buffers'
// size, the online game's events and buffers, and the files the page fetches for the
// program. The pages' build writes page_contract.js from these tables
// (apps/web/page_contract_script.cpp), the first script of the page, so that the scripts hold
// no copy of them.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "online/messages.h"
#include "online/topics.h"
#include "platform/choices.h"
#include "platform/frame.h"
#include "platform/web/screen_description.h"
#include "platform/web/web_fonts.h"

// The answer of each call of the page's into the program, as bits.
enum PageAnswer : int {
    PAGE_PREVENT_DEFAULT = 1,  // the page prevents the browser's default for the event
    PAGE_KEY_QUEUED = 2,       // a key was queued, so the page wakes the waiting program
    PAGE_NETWORK_CAME = 4,     // the network brought something, so the page wakes it too
};

// What the page's MQTT client tells the program of an online game (page_online.js).
enum PageOnlineEvent : int {
    PAGE_ONLINE_CONNECTED = 0,  // connected, and the game's topics subscribed
    PAGE_ONLINE_LOST = 1,       // the connection is gone; the client connects again by itself
    PAGE_ONLINE_MESSAGE = 2,    // a message, its topic and payload in the program's buffers
};

// How the first connection of an online game went.
enum PageOnlineOpen : int {
    PAGE_ONLINE_OPENED = 0,
    PAGE_ONLINE_UNREACHABLE = 1,     // no broker answered within the bound
    PAGE_ONLINE_INSECURE = 2,        // ws:// from a page served over https, which the browser blocks
    PAGE_ONLINE_SCRIPTS_MISSING = 3,  // the online scripts could not be fetched
};

// The modifiers the page packs with a key, as bits.
enum PageModifier : int {
    PAGE_SHIFT = 1,
    PAGE_CONTROL = 2,
    PAGE_ALT = 4,
    PAGE_META = 8,
    PAGE_ALT_GRAPH = 16,
};

// The game's language as the page's calls give it; none until the player chooses.
enum PageLanguage : int {
    PAGE_LANGUAGE_NOT_CHOSEN = -1,
    PAGE_GERMAN = 0,
    PAGE_ENGLISH = 1,
};

// The room of each buffer the page writes a key's or a code's name into, the NUL included.
inline constexpr int PAGE_KEY_NAME_CAPACITY = 64;

// A number as the page's scripts name it.
struct PageNumber {
    std::string_view name;
    int value;
};

// A group of numbers, one object of page_contract.js.
struct PageNumbers {
    std::string_view name;
    std::span<const PageNumber> numbers;
};

inline constexpr std::array<PageNumber, 3> PAGE_ANSWERS{{
    {"PREVENT_DEFAULT", PAGE_PREVENT_DEFAULT},
    {"KEY_QUEUED", PAGE_KEY_QUEUED},
    {"NETWORK_CAME", PAGE_NETWORK_CAME},
}};
inline constexpr std::array<PageNumber, 3> PAGE_ONLINE_EVENTS{{
    {"CONNECTED", PAGE_ONLINE_CONNECTED},
    {"LOST", PAGE_ONLINE_LOST},
    {"MESSAGE", PAGE_ONLINE_MESSAGE},
}};
inline constexpr std::array<PageNumber, 4> PAGE_ONLINE_OPENS{{
    {"OPENED", PAGE_ONLINE_OPENED},
    {"UNREACHABLE", PAGE_ONLINE_UNREACHABLE},
    {"INSECURE", PAGE_ONLINE_INSECURE},
    {"SCRIPTS_MISSING", PAGE_ONLINE_SCRIPTS_MISSING},
}};
// Named as KeyboardEvent.getModifierState names them, which is how the page asks for them.
inline constexpr std::array<PageNumber, 5> PAGE_MODIFIERS{{
    {"Shift", PAGE_SHIFT},
    {"Control", PAGE_CONTROL},
    {"Alt", PAGE_ALT},
    {"Meta", PAGE_META},
    {"AltGraph", PAGE_ALT_GRAPH},
}};
inline constexpr std::array<PageNumber, 4> PAGE_PROMPT_KINDS{{
    {"CHOICES", static_cast<int>(PromptKind::Choices)},
    {"ANY_KEY", static_cast<int>(PromptKind::AnyKey)},
    {"LINE", static_cast<int>(PromptKind::Line)},
    {"LINE_CHOICES", static_cast<int>(PromptKind::LineChoices)},
}};
// The character that begins each line of the description, as its character code.
inline constexpr std::array<PageNumber, 3> PAGE_LINE_PARTS{{
    {"SCREEN", static_cast<int>(LinePart::Screen)},
    {"PICTURE", static_cast<int>(LinePart::Picture)},
    {"EVENT", static_cast<int>(LinePart::Event)},
}};
inline constexpr std::array<PageNumber, 3> PAGE_LANGUAGES{{
    {"NOT_CHOSEN", PAGE_LANGUAGE_NOT_CHOSEN},
    {"GERMAN", PAGE_GERMAN},
    {"ENGLISH", PAGE_ENGLISH},
}};
// The room of the buffers the page writes a message's topic and payload into: what the
// game's topics and messages can be at most; the page drops anything longer unread.
inline constexpr int PAGE_TOPIC_CAPACITY = static_cast<int>(Topic::CAPACITY);
inline constexpr int PAGE_PAYLOAD_CAPACITY = static_cast<int>(MAX_MESSAGE);

inline constexpr std::array<PageNumber, 5> PAGE_SIZES{{
    {"FRAME_WIDTH", FRAME_WIDTH},
    {"FRAME_HEIGHT", FRAME_HEIGHT},
    {"KEY_NAME_CAPACITY", PAGE_KEY_NAME_CAPACITY},
    {"TOPIC_CAPACITY", PAGE_TOPIC_CAPACITY},
    {"PAYLOAD_CAPACITY", PAGE_PAYLOAD_CAPACITY},
}};

inline constexpr std::array<PageNumbers, 8> PAGE_NUMBERS{{
    {"ANSWER", PAGE_ANSWERS},
    {"MODIFIER", PAGE_MODIFIERS},
    {"PROMPT", PAGE_PROMPT_KINDS},
    {"LINE_PART", PAGE_LINE_PARTS},
    {"LANGUAGE", PAGE_LANGUAGES},
    {"SIZE", PAGE_SIZES},
    {"ONLINE_EVENT", PAGE_ONLINE_EVENTS},
    {"ONLINE_OPEN", PAGE_ONLINE_OPENS},
}};

// The files the page fetches for the program as soon as it loads.
inline constexpr std::array<std::string_view, 2> PAGE_FONTS{WEB_TEXT_FONT_PATH, WEB_GRAPHICS_FONT_PATH};
// The opening book's values beside the pages (computer/book_values.h), which the page fetches
// as soon as it loads when its address asks for practice, and otherwise never.
inline constexpr std::string_view PAGE_BOOK_VALUES = "book-values.bin";
