// The chain: a running 64-bit FNV-1a hash over every key consumed at a player's prompt and
// over a hash of the game after each coin. Both devices consume the same keys in the same
// order, so their chains agree while their games do; a key carries its sender's chain, and a
// difference tells the receiver that the two games have gone apart.
#pragma once

#include <cstdint>

#include "online/messages.h"
#include "rules/game_hash.h"

inline constexpr std::uint64_t CHAIN_START = 0xcbf29ce484222325ULL;  // FNV-1a's offset basis

std::uint64_t chainKey(std::uint64_t chain, NetworkKey key);
std::uint64_t chainCoin(std::uint64_t chain, std::uint64_t gameHash);
