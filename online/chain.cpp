// FNV-1a, written out: eight lines, where a library would bring far more than it gives.
#include "online/chain.h"

#include <string_view>

namespace {

constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;

// Each part begins with a mark of its kind, so that a key and a coin never hash alike.
constexpr std::uint8_t KEY_MARK = 'k';
constexpr std::uint8_t COIN_MARK = 'c';

std::uint64_t mix(std::uint64_t hash, std::uint8_t byte) { return (hash ^ byte) * FNV_PRIME; }

std::uint64_t mixNumber(std::uint64_t hash, std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) hash = mix(hash, static_cast<std::uint8_t>(value >> shift));
    return hash;
}

}  // namespace

std::uint64_t chainKey(std::uint64_t chain, NetworkKey key) {
    return mix(mix(mix(chain, KEY_MARK), key.code), key.extended ? 1 : 0);
}

std::uint64_t chainCoin(std::uint64_t chain, std::uint64_t gameHash) { return mixNumber(mix(chain, COIN_MARK), gameHash); }
