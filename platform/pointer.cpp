// Which column a click lands in while the move key is read.
#include "platform/pointer.h"

#include <cstddef>
#include <cstdint>

namespace {
const ColumnAreas* waitingAreas = nullptr;
}

Key readMoveKey(const ColumnAreas* areas) {
    waitingAreas = areas;
    const Key key = readKey();
    waitingAreas = nullptr;
    return key;
}

std::optional<KeyPress> clickedKey(int x, int y) {
    if (waitingAreas == nullptr) return std::nullopt;
    for (std::size_t column = 0; column < waitingAreas->size(); ++column)
        if ((*waitingAreas)[column].contains(x, y)) return KeyPress{static_cast<std::uint8_t>('1' + column), false};
    return std::nullopt;
}
