// The opening book's values in the pages, read through the page like a font (page.js's
// readBookValues) into a buffer of their own size, and one byte more, so that a longer file
// is not taken for them.
#include "apps/web/page_book_values.h"

#include <emscripten.h>

#include <cstdint>
#include <span>
#include <vector>

#include "computer/book_values.h"

// The file's bytes (at most `capacity`) into `into`; -1 when the page has none.
EM_ASYNC_JS(int, pageReadBookValues, (std::uint8_t* into, int capacity), {
    return await drobbletopPage.readBookValues(into, capacity);
});
EM_JS(void, pageKeptBookValues, (int kept), { drobbletopPage.keptBookValues(kept !== 0); });

void readPageBookValues() {
    // Kept for the whole run, as the book reads them in place.
    static std::vector<std::uint8_t> bytes(bookValueSize() + 1);
    const int read = pageReadBookValues(bytes.data(), static_cast<int>(bytes.size()));
    pageKeptBookValues(read >= 0 && takeBookValues(std::span(bytes).first(static_cast<std::size_t>(read))));
}
