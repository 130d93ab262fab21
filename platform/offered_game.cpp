// The game on offer, kept in place: room for any move string of the 35 cells.
#include "platform/offered_game.h"

#include <array>

namespace {
std::array<char, 64> offered{};
std::size_t offeredLength = 0;
}  // namespace

void offerGame(std::string_view moves) { offeredLength = moves.copy(offered.data(), offered.size()); }

std::string_view offeredGame() { return {offered.data(), offeredLength}; }
