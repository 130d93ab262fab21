// The opening book: each layer is rebuilt from the layer two coins shallower, as the
// generator built it, and its open positions take their columns from the book's bits in the
// order of their keys. A layer whose bits do not fit it is not used, nor any deeper layer of
// its side: the solver then answers their positions.
#include "computer/opening_book.h"

#include <algorithm>
#include <array>
#include <bit>

#include "computer/book_values.h"
#include "computer/opening_book_data.h"
#include "computer/repertoire.h"
#include "computer/solver.h"

namespace {

constexpr std::size_t LAYERS = std::size(BOOK_LAYERS);

constexpr std::size_t totalPositions() {
    std::size_t total = 0;
    for (const BookLayer& layer : BOOK_LAYERS) total += static_cast<std::size_t>(layer.positions);
    return total;
}
constexpr std::size_t largestLayer() {
    std::size_t largest = 0;
    for (const BookLayer& layer : BOOK_LAYERS) largest = std::max(largest, static_cast<std::size_t>(layer.positions));
    return largest;
}
constexpr std::array<std::size_t, LAYERS> firstEntries() {
    std::array<std::size_t, LAYERS> first{};
    for (std::size_t i = 1; i < LAYERS; ++i) first[i] = first[i - 1] + static_cast<std::size_t>(BOOK_LAYERS[i - 1].positions);
    return first;
}
constexpr std::array<std::size_t, LAYERS> FIRST_ENTRY = firstEntries();

// Static, so that the book allocates nothing; a layer's pages are touched when it is built.
std::array<BookEntry, totalPositions()> entries;
std::array<std::uint32_t, std::bit_ceil(2 * largestLayer())> seen;
enum class Built : std::uint8_t { Not, Whole, Broken };
std::array<Built, LAYERS> built{};

int layerOf(int coins) {
    for (std::size_t i = 0; i < LAYERS; ++i)
        if (BOOK_LAYERS[i].coins == coins) return static_cast<int>(i);
    return -1;
}

std::span<BookEntry> entriesOf(int layer) {
    return std::span(entries).subspan(FIRST_ENTRY[layer], static_cast<std::size_t>(BOOK_LAYERS[layer].positions));
}

// Gives the open positions their columns from the book's bits; false when the bits run out
// or name a column the position cannot take.
bool readColumnsOf(int layer, std::span<BookEntry> positions) {
    std::size_t at = BOOK_LAYERS[layer].firstBit;
    for (BookEntry& entry : positions) {
        if (columnsOfEntry(entry) != 0) continue;
        const unsigned columns = readColumns(BOOK_COLUMNS, at);
        const BitBoard position = positionOfKey(keyOfEntry(entry));
        if (columns == 0) return false;
        for (int column = 0; column < BOARD_COLUMNS; ++column)
            if ((columns >> column & 1u) != 0 && !canPlay(position, column)) return false;
        entry |= columns;
    }
    return true;
}

bool build(int layer);

// The layer built from the one it comes from and given its columns; false when either is
// broken.
bool rebuild(int layer) {
    const int coins = BOOK_LAYERS[layer].coins;
    const int shallower = layerOf(coins - 2);
    if (coins > 1 && (shallower < 0 || !build(shallower))) return false;
    LayerBuilder builder{entriesOf(layer), seen};
    startLayer(builder);
    if (coins == 0) addPosition(builder, BitBoard{});
    if (coins == 1) addHumanMoves(builder, BitBoard{});
    if (coins > 1) addLayerBelow(builder, entriesOf(shallower));
    const std::span<BookEntry> positions = finishLayer(builder);
    return positions.size() == builder.into.size() && readColumnsOf(layer, positions);
}

// Builds the layer, and the shallower ones it comes from, unless that is done; false when it
// is broken.
bool build(int layer) {
    if (built[layer] == Built::Not) built[layer] = rebuild(layer) ? Built::Whole : Built::Broken;
    return built[layer] == Built::Whole;
}

// Where the position or its mirror image stands among all of the book's entries, if it does.
std::optional<std::size_t> entryOf(const BitBoard& position) {
    const int layer = layerOf(position.coins);
    if (layer < 0 || !build(layer)) return std::nullopt;
    const BitSet key = symmetricKeyOf(position);
    const std::span<BookEntry> positions = entriesOf(layer);
    const auto entry = std::lower_bound(positions.begin(), positions.end(), bookEntry(key, 0));
    if (entry == positions.end() || keyOfEntry(*entry) != key) return std::nullopt;
    return FIRST_ENTRY[layer] + static_cast<std::size_t>(entry - positions.begin());
}

}  // namespace

std::optional<unsigned> bookColumns(const BitBoard& position) {
    const std::optional<std::size_t> entry = entryOf(position);
    if (!entry) return std::nullopt;
    const unsigned columns = columnsOfEntry(entries[*entry]);
    if (isSymmetric(position)) return columns | mirroredColumns(columns);
    return keyOf(position) == symmetricKeyOf(position) ? columns : mirroredColumns(columns);
}

std::optional<int> bookValue(const BitBoard& position) {
    const std::optional<std::size_t> entry = entryOf(position);
    std::size_t at = entry.value_or(0) * VALUE_CODE_BITS;
    unsigned code = 0;
    if (!entry || !readBits(bookValueBytes(), at, VALUE_CODE_BITS, code) || code > 2 * LARGEST_VALUE) return std::nullopt;
    return static_cast<int>(code) - LARGEST_VALUE;
}

int bookPositions(int coins) {
    const int layer = layerOf(coins);
    return layer >= 0 && build(layer) ? BOOK_LAYERS[layer].positions : 0;
}

BookPosition bookPosition(int coins, int index) {
    const BookEntry entry = entriesOf(layerOf(coins))[static_cast<std::size_t>(index)];
    return {positionOfKey(keyOfEntry(entry)), columnsOfEntry(entry)};
}

bool bookIsWhole() {
    bool whole = true;
    for (std::size_t layer = 0; layer < LAYERS; ++layer) whole = build(static_cast<int>(layer)) && whole;
    return whole;
}
