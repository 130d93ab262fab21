// One position of the opening book: its key (symmetricKeyOf) and its value.
#pragma once

#include <cstdint>

struct BookEntry {
    std::uint64_t key;
    std::int8_t value;
};
