// The editions as drobbletop-txt and drobbletop-gfx build them.
#include "tests/soak/played_editions.h"

#include <array>

#include "apps/editions.h"

namespace {

const Edition TEXT_EDITION = textEdition({});
const Edition GRAPHICS_EDITION = graphicsEdition({});

const std::array<PlayedEdition, 2> EDITIONS = {{
    {"text", &TEXT_EDITION},
    {"graphics", &GRAPHICS_EDITION},
}};

}  // namespace

const PlayedEdition* editionNamed(std::string_view name) {
    for (const PlayedEdition& played : EDITIONS)
        if (played.name == name) return &played;
    return nullptr;
}
