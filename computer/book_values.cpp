// Where the opening book's values come from (book_values.h): linked in, or, in a build that
// leaves them out (DROBBLETOP_BOOK_VALUES_GIVEN, the pages'), none until they are handed over.
// Either build knows their size and checksum, worked out while compiling, so that a build
// that leaves them out holds no copy of them.
#include "computer/book_values.h"

#include "computer/opening_book_data.h"

namespace {

// FNV-1a: enough to tell this build's values from another build's, or from a file cut short
// or changed on the way; the pages' own server is no adversary.
constexpr std::uint64_t checksumOf(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211u;
    return hash;
}

constexpr std::uint64_t VALUES_CHECKSUM = checksumOf(BOOK_VALUES);

#ifdef DROBBLETOP_BOOK_VALUES_GIVEN
std::span<const std::uint8_t> values;
#else
std::span<const std::uint8_t> values = BOOK_VALUES;
#endif

}  // namespace

std::span<const std::uint8_t> bookValueBytes() { return values; }

std::size_t bookValueSize() { return std::size(BOOK_VALUES); }

bool takeBookValues(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != std::size(BOOK_VALUES) || checksumOf(bytes) != VALUES_CHECKSUM) return false;
    values = bytes;
    return true;
}
