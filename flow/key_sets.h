// Keys that count alike at a prompt, written as the string of their characters ("jJyY").
#pragma once

#include <string_view>

#include "platform/text_console.h"

constexpr bool isOneOf(Key key, std::string_view keys) {
    return keys.find(static_cast<char>(key)) != std::string_view::npos;
}
