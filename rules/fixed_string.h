// A string of up to N bytes kept in place, so that names never touch the heap.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t N>
struct FixedString {
    static constexpr std::size_t CAPACITY = N;

    std::array<char, N> chars{};
    std::size_t length = 0;

    // Copies as much of the text as fits.
    constexpr void assign(std::string_view text) {
        length = std::min(text.size(), N);
        std::copy_n(text.begin(), length, chars.begin());
    }
    // Appends as much of the text as fits.
    constexpr void append(std::string_view text) {
        const std::size_t fits = std::min(text.size(), N - length);
        std::copy_n(text.begin(), fits, chars.begin() + static_cast<std::ptrdiff_t>(length));
        length += fits;
    }
    constexpr std::string_view view() const { return {chars.data(), length}; }

    friend constexpr bool operator==(const FixedString& a, const FixedString& b) {
        return a.view() == b.view();
    }
};
