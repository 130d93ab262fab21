// Building the layers of perfect's repertoire: each position found once through a small hash
// of the layer's keys, then the layer sorted by key, which fixes the order of its columns.
#include "computer/repertoire.h"

#include <algorithm>
#include <bit>

namespace {

// The slot where the search for a key starts, from its top bits after a multiplication that
// spreads them (Fibonacci hashing).
std::size_t firstSlot(const LayerBuilder& builder, BitSet key) {
    const int bits = std::countr_zero(builder.seen.size());
    return bits == 0 ? 0 : static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

}  // namespace

int forcedColumn(const BitBoard& position) {
    const BitSet safe = safeCells(position);
    return safe != 0 && (safe & (safe - 1)) == 0 ? columnOfCell(safe) : -1;
}

void startLayer(LayerBuilder& builder) {
    std::fill(builder.seen.begin(), builder.seen.end(), 0u);
    builder.count = 0;
    builder.failed = !std::has_single_bit(builder.seen.size()) || builder.seen.size() < 2 * builder.into.size();
}

void addPosition(LayerBuilder& builder, const BitBoard& position) {
    if (builder.failed) return;
    const BitSet key = symmetricKeyOf(position);
    const std::size_t mask = builder.seen.size() - 1;
    std::size_t slot = firstSlot(builder, key);
    // Each slot holds 0 or the index of an entry plus one.
    for (; builder.seen[slot] != 0; slot = (slot + 1) & mask)
        if (keyOfEntry(builder.into[builder.seen[slot] - 1]) == key) return;
    if (builder.count == builder.into.size()) {
        builder.failed = true;
        return;
    }
    builder.into[builder.count] = bookEntry(key, 0);
    builder.seen[slot] = static_cast<std::uint32_t>(++builder.count);
}

void addHumanMoves(LayerBuilder& builder, const BitBoard& position) {
    const BitSet humanWins = ownWinningCells(position);
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        if (!canPlay(position, column)) continue;
        const BitSet cell = cellOfColumn(position, column);
        if ((cell & humanWins) != 0) continue;
        BitBoard next = position;
        playCell(next, cell);
        if (next.coins == BOARD_CELLS || canWinAtOnce(next) || safeCells(next) == 0) continue;
        addPosition(builder, next);
    }
}

void addLayerBelow(LayerBuilder& builder, std::span<const BookEntry> shallower) {
    for (const BookEntry entry : shallower) {
        const BitBoard position = positionOfKey(keyOfEntry(entry));
        const unsigned columns = columnsOfEntry(entry);
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            if ((columns >> column & 1u) == 0) continue;
            // A column that the position cannot take would make every deeper layer wrong.
            if (!canPlay(position, column)) builder.failed = true;
            if (builder.failed) return;
            BitBoard next = position;
            playCell(next, cellOfColumn(position, column));
            addHumanMoves(builder, next);
        }
    }
}

std::span<BookEntry> finishLayer(LayerBuilder& builder) {
    if (builder.failed) return {};
    const std::span<BookEntry> layer = builder.into.first(builder.count);
    std::sort(layer.begin(), layer.end());
    for (BookEntry& entry : layer)
        if (const int column = forcedColumn(positionOfKey(keyOfEntry(entry))); column >= 0)
            entry |= 1u << column;
    return layer;
}
