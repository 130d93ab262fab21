// The language chosen at start, and texts that exist once per language.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class Language : std::uint8_t { German, English };

// A text in each language, German first.
using ByLanguage = std::array<std::string_view, 2>;

constexpr std::string_view inLanguage(const ByLanguage& texts, Language language) {
    return texts[static_cast<std::size_t>(language)];
}
