// FNV-1a, 64 bits: small, fast, and ample for telling two games apart.
#include "rules/game_hash.h"

#include <string_view>

namespace {

constexpr std::uint64_t OFFSET_BASIS = 14695981039346656037ull;
constexpr std::uint64_t PRIME = 1099511628211ull;

void mix(std::uint64_t& hash, std::uint8_t byte) {
    hash ^= byte;
    hash *= PRIME;
}

// A name's length goes in first, so that where one name ends and the next begins counts.
void mixName(std::uint64_t& hash, std::string_view name) {
    mix(hash, static_cast<std::uint8_t>(name.size()));
    for (const char ch : name) mix(hash, static_cast<std::uint8_t>(ch));
}

}  // namespace

std::uint64_t hashOfGame(const GameState& state) {
    std::uint64_t hash = OFFSET_BASIS;
    for (const Cell cell : state.board) mix(hash, cell);
    mix(hash, state.moveNumber);
    for (const PlayerName& name : state.playerName) mixName(hash, name.view());
    for (const std::uint8_t colour : state.playerColour) mix(hash, colour);
    return hash;
}
