// The opening book: the generated table, sorted by key, searched by halves.
#include "computer/opening_book.h"

#include <algorithm>
#include <iterator>

#include "computer/opening_book_values.h"

// Looks a position up under the smaller of its own key and its mirror's, by binary search, and
// turns the stored columns back to the position's side.
std::optional<BookMoves> bookMoves(const BitBoard& position) {
    if (position.coins > BOOK_DEPTH) return std::nullopt;
    const BitSet key = keyOf(position);
    const BitSet mirror = mirrored(key);
    const BitSet wanted = std::min(key, mirror);
    const auto entry = std::lower_bound(std::begin(OPENING_BOOK), std::end(OPENING_BOOK), wanted,
                                        [](BookEntry e, BitSet k) { return keyOfEntry(e) < k; });
    // The search stops at the first key not below `wanted`, which may belong to another position.
    if (entry == std::end(OPENING_BOOK) || keyOfEntry(*entry) != wanted) return std::nullopt;
    const unsigned columns = columnsOfEntry(*entry);
    return BookMoves{valueOfEntry(*entry), wanted == key ? columns : mirroredColumns(columns)};
}

int bookDepth() { return BOOK_DEPTH; }
