// Game codes: the bits in the symbols (checked against codes worked out by hand from the
// bytes' bit strings), the written form, and which typed forms are taken or refused.
#include "online/game_code.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::array<std::uint8_t, GAME_CODE_BYTES> bytesOf(std::string_view hex) {
    std::array<std::uint8_t, GAME_CODE_BYTES> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(2 * i, 2)), nullptr, 16));
    return bytes;
}

std::string written(const GameCode& code) {
    const auto text = writtenGameCode(code);
    return {text.data(), text.size()};
}

TEST(GameCode, EveryFiveBitsAreOneSymbolHighBitsFirst) {
    const struct {
        const char* bytes;
        const char* code;
    } cases[] = {
        {"00000000000000000000", "2222-2222-2222-2222"},
        {"ffffffffffffffffffff", "ZZZZ-ZZZZ-ZZZZ-ZZZZ"},
        {"80000000000000000001", "J222-2222-2222-2223"},  // the first bit and the last
        {"00443214c74254b635cf", "2345-6789-ABCD-EFGH"},  // symbols 0 to 15 in order
        {"0123456789abcdef0011", "26KN-CTWB-PH8Y-Y22K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(written(gameCodeFromBytes(bytesOf(c.bytes))), c.code);
    }
}

TEST(GameCode, TypedFormsOfOneCodeAreTaken) {
    const GameCode expected = *parseGameCode("K7QMX2D9TRH4BNW3");
    for (const char* typed : {"K7QM-X2D9-TRH4-BNW3", "k7qm-x2d9-trh4-bnw3", "K7QM X2D9 TRH4 BNW3", "K7qM-X2D9 TRH4BNW3",
                              "k7qmx2d9trh4bnw3"}) {
        SCOPED_TRACE(typed);
        const auto parsed = parseGameCode(typed);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, expected);
    }
    EXPECT_EQ(expected.compact(), "K7QMX2D9TRH4BNW3");
}

TEST(GameCode, AnythingElseIsRefused) {
    for (const char* typed : {
             "",                       // nothing
             "K7QM-X2D9-TRH4-BNW",     // a symbol short
             "K7QM-X2D9-TRH4-BNW33",   // a symbol more
             "K7QM-X2D9-TRH4-BNW3-",   // a dash at the end
             "-K7QM-X2D9-TRH4-BNW3",   // a dash in front
             " K7QM-X2D9-TRH4-BNW3",   // a blank in front
             "K7QM--X2D9-TRH4-BNW3",   // two separators
             "K7Q-MX2D9-TRH4-BNW3",    // a separator inside a group
             "K7QM-X2D9-TRH4-BNW0",    // zero, looks like O
             "K7QM-X2D9-TRH4-BNWO",    // O
             "K7QM-X2D9-TRH4-BNW1",    // one, looks like I
             "K7QM-X2D9-TRH4-BNWI",    // I
             "K7QM-X2D9-TRH4-BNWi",    // i
             "K7QM_X2D9_TRH4_BNW3",    // another separator
             "K7QM\tX2D9\tTRH4\tBNW3", // a tab
             "K7QM-X2D9-TRH4-BNW\xc3\x84",  // beyond ASCII
         }) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(parseGameCode(typed).has_value());
    }
}

TEST(GameCode, TheWrittenFormIsTakenBackAsTheSameCode) {
    std::array<std::uint8_t, GAME_CODE_BYTES> bytes{};
    for (int round = 0; round < 64; ++round) {
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(round * 37 + i * 101 + 7);
        const GameCode code = gameCodeFromBytes(bytes);
        EXPECT_EQ(parseGameCode(written(code)), code);
    }
}

}  // namespace
