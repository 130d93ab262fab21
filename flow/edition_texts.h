// Texts that the text edition and the graphics edition show differently, one per edition.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "flow/edition.h"

// A text in each edition, the text edition first.
using ByEdition = std::array<std::string_view, 2>;

static_assert(static_cast<std::size_t>(EditionKind::Text) == 0 &&
              static_cast<std::size_t>(EditionKind::Graphics) == 1);

constexpr std::string_view inEdition(const ByEdition& texts, const Edition& edition) {
    return texts[static_cast<std::size_t>(edition.kind)];
}

// A text that is the same in both editions.
constexpr ByEdition inBothEditions(std::string_view text) { return {text, text}; }
