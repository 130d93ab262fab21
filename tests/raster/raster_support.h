// Playing games of the graphics edition on the scripted host and checking pixel facts of
// its screens; a failed check writes a PNG of the screen under the build folder.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/editions.h"
#include "flow/game_flow.h"
#include "graphicsui/board_drawing.h"
#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/host.h"
#include "tests/flow/game_test_support.h"
#include "tests/support/png.h"
#include "tests/support/recording_host.h"

inline constexpr Colour FIRST_COLOUR = RED;
inline constexpr Colour SECOND_COLOUR = LIGHT_BLUE;

// One game on the recording host: colours 4 and 9, the names Ann and Ben, then the keys
// the test adds.
struct GraphicsGame : RecordingHost {
    Edition edition = graphicsEdition({});
    GameState state;

    GraphicsGame() { host.type("49").type("Ann\rBen\r"); }
    GraphicsGame& type(std::string_view keys) {
        RecordingHost::type(keys);
        return *this;
    }

    int play(Language language) {
        return runScript([&] { playGame(state, language, edition); });
    }

    // Plays `keys` and one key more, and returns the graphics screen while the game waited
    // for that last key.
    const Framebuffer& screenAfter(std::string_view keys, Language language) {
        type(keys);
        const std::size_t last = nextKey();
        type("x");
        EXPECT_EQ(play(language), SCRIPT_ENDED);
        return screenAtKey(last);
    }

    // The graphics screen while the game waited for key `key` of the script.
    const Framebuffer& screenAtKey(std::size_t key) const { return graphicsAt(key); }
};

inline const Font& graphicsFont() {
    static const Font font = [] {
        Font f;
        EXPECT_TRUE(loadFont(GRAPHICS_FONT_PATH, 8, f));
        return f;
    }();
    return font;
}

inline std::string currentTestName() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// The colour a pixel must have, or nothing where the check does not look.
using PixelRule = std::function<std::optional<Colour>(int x, int y)>;

// Checks every pixel of the screen against the rule. On a difference it saves the screen
// as a PNG named after the test and `what`, and names the first differing pixel.
inline testing::AssertionResult pixelsFollow(const Framebuffer& screen, const PixelRule& rule,
                                             const std::string& what) {
    std::size_t differing = 0;
    int firstX = 0, firstY = 0;
    Colour wanted = 0;
    for (int y = 0; y < GRAPHICS_HEIGHT; ++y) {
        for (int x = 0; x < GRAPHICS_WIDTH; ++x) {
            const std::optional<Colour> expected = rule(x, y);
            if (!expected || screen.at(x, y) == *expected) continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
                wanted = *expected;
            }
        }
    }
    if (differing == 0) return testing::AssertionSuccess();
    std::string name = currentTestName() + "-" + what;
    for (char& c : name)
        if (c == ' ' || c == '/') c = '_';
    return testing::AssertionFailure() << what << ": " << differing << " pixels differ, the first at (" << firstX
                                       << ", " << firstY << "): colour " << int{screen.at(firstX, firstY)}
                                       << " where " << int{wanted} << " was expected. Screen: "
                                       << saveScreen(screen, name);
}

struct Box {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    friend bool operator==(const Box&, const Box&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.top << ") ... (" << b.right << ", " << b.bottom << ")";
}

// The smallest box around the pixels of `colour` within `area`; left > right when none.
inline Box boundsOf(const Framebuffer& screen, Colour colour, const Box& area) {
    Box found{area.right + 1, area.bottom + 1, area.left - 1, area.top - 1};
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (screen.at(x, y) != colour) continue;
            found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x),
                     std::max(found.bottom, y)};
        }
    }
    return found;
}
