// The code that names an online game: 80 random bits, written as 16 symbols of an alphabet
// without look-alikes, in four groups of four (K7QM-X2D9-TRH4-BNW3), to be read aloud and typed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr std::size_t GAME_CODE_BYTES = 10;    // 80 bits
inline constexpr std::size_t GAME_CODE_SYMBOLS = 16;  // 5 bits each
inline constexpr std::size_t GAME_CODE_WRITTEN = 19;  // with the three dashes

// The 16 symbols, upper case, without dashes: the form in the broker's topics.
struct GameCode {
    std::array<char, GAME_CODE_SYMBOLS> symbols{};

    std::string_view compact() const { return {symbols.data(), symbols.size()}; }
    friend bool operator==(const GameCode&, const GameCode&) = default;
};

// The code of these random bytes, which the caller reads from the system's random source.
GameCode gameCodeFromBytes(const std::array<std::uint8_t, GAME_CODE_BYTES>& randomBytes);

// The written form, in four groups of four joined by dashes.
std::array<char, GAME_CODE_WRITTEN> writtenGameCode(const GameCode& code);

// A code as typed: either case, each group of four optionally followed by one dash or blank
// (the last group by nothing). Anything else is refused: another length, a look-alike (0, 1,
// I, O), any other character, separators elsewhere.
std::optional<GameCode> parseGameCode(std::string_view text);
