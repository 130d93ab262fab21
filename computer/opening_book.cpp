// The opening book: the generated table, sorted by key, searched by halves.
#include "computer/opening_book.h"

#include <algorithm>
#include <iterator>

#include "computer/opening_book_values.h"

std::optional<int> bookValue(const BitBoard& position) {
    if (position.coins == 0 || position.coins > BOOK_DEPTH) return std::nullopt;
    const BitSet key = symmetricKeyOf(position);
    const auto entry = std::lower_bound(std::begin(OPENING_BOOK), std::end(OPENING_BOOK), key,
                                        [](const BookEntry& e, BitSet k) { return e.key < k; });
    if (entry == std::end(OPENING_BOOK) || entry->key != key) return std::nullopt;
    return entry->value;
}

int bookDepth() { return BOOK_DEPTH; }
