// The hint: each column's verdict against a plain negamax on the game's own board, against
// the solver's value of the position on a sample of the opening book's positions, and
// against the hint of the position after that column.
#include "computer/advice.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>

#include "computer/opening_book.h"
#include "computer/solver.h"
#include "tests/computer/book_sample.h"
#include "tests/computer/outcome_oracle.h"
#include "tests/rules/board_picture.h"

namespace {

// The verdict of a coin dropped with `coins` on the board, counted from the coin that ends
// the game: the mover's coins are the (coins + 1)-th, (coins + 3)-th, ... of the game.
Verdict verdictOfEnd(const PerfectEnd& end, int coins) {
    if (end.sign > 0) return {VerdictKind::Win, static_cast<std::uint8_t>((end.endCoin - coins + 1) / 2)};
    if (end.sign < 0) return {VerdictKind::Loss, static_cast<std::uint8_t>((end.endCoin - coins) / 2)};
    return {VerdictKind::Draw, 0};
}

std::string described(const Verdict& verdict) {
    constexpr const char* KINDS[] = {"full", "win with coin", "draw", "loss after coins"};
    std::string text = KINDS[static_cast<int>(verdict.kind)];
    if (verdict.coins > 0) text += " " + std::to_string(verdict.coins);
    return text;
}

// The better of two verdicts for their mover: a win, the sooner the better, then a draw, then
// a loss, the later the better.
int rank(const Verdict& verdict) {
    switch (verdict.kind) {
        case VerdictKind::Win: return 100 - verdict.coins;
        case VerdictKind::Draw: return 0;
        case VerdictKind::Loss: return verdict.coins - 100;
        case VerdictKind::Full: break;
    }
    return -1000;
}

Verdict bestOf(const Hint& hint) {
    Verdict best = hint[0];
    for (const Verdict& verdict : hint)
        if (rank(verdict) > rank(best)) best = verdict;
    return best;
}

TEST(Advice, CountsTheGamesEndInTheMoversOwnCoins) {
    struct Case {
        const char* what;
        BoardPicture picture;
        std::array<std::optional<Verdict>, BOARD_COLUMNS> hint;  // none: not stated here
    };
    constexpr Verdict FULL{}, DRAW{VerdictKind::Draw, 0};
    constexpr Verdict WIN_AT_ONCE{VerdictKind::Win, 1}, LOSS_AT_ONCE{VerdictKind::Loss, 1};
    constexpr Verdict WIN_WITH_THE_SECOND{VerdictKind::Win, 2};
    const Case cases[] = {
        {"player 1 wins in column 1 at once; elsewhere player 2 has two wins ready",
         {".......", ".......", "1......", "1......", "1.222.."},
         {WIN_AT_ONCE, LOSS_AT_ONCE, LOSS_AT_ONCE, LOSS_AT_ONCE, LOSS_AT_ONCE, LOSS_AT_ONCE, LOSS_AT_ONCE}},
        {"the last cell, no line: a draw, the other columns full",
         {"211212.", "1221121", "2112212", "1221121", "2112212"},
         {FULL, FULL, FULL, FULL, FULL, FULL, DRAW}},
        {"player 1 makes three open on both sides in column 2 or 5, and wins with the next coin",
         {".......", ".......", ".......", "..22...", "..11..."},
         {std::nullopt, WIN_WITH_THE_SECOND, std::nullopt, std::nullopt, WIN_WITH_THE_SECOND}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Hint hint = hintFor(bitBoardOf(boardFromPicture(c.picture)));
        for (int column = 0; column < BOARD_COLUMNS; ++column)
            if (c.hint[column]) {
                EXPECT_EQ(hint[column], *c.hint[column]) << "column " << column + 1 << ": " << described(hint[column]);
            }
    }
}

// Positions of 20 to 25 coins from random games where every column is open, each player on
// the move in turn.
Board positionWithEveryColumnOpen(std::mt19937& dice, int coins, Cell mover) {
    for (;;) {
        const Board board = randomReachablePosition(dice, BOARD_CELLS - coins);
        bool open = playerToMove(board) == mover;
        for (int column = 1; column <= BOARD_COLUMNS; ++column) open = open && !isColumnFull(board, column);
        if (open) return board;
    }
}

TEST(Advice, EveryVerdictIsThePlainNegamaxOfThePositionAfterThatColumn) {
    std::mt19937 dice(20270103);
    OutcomeOracle oracle;
    for (int i = 0; i < 24; ++i) {
        const int coins = 20 + i % 6;
        const Board board = positionWithEveryColumnOpen(dice, coins + (coins % 2 != i % 2), i % 2 == 0 ? 1 : 2);
        SCOPED_TRACE(pictureOf(board));
        const Hint hint = hintFor(bitBoardOf(board));
        for (int column = 1; column <= BOARD_COLUMNS; ++column) {
            const Verdict expected = verdictOfEnd(oracle.endAfter(board, column), coinsOn(board));
            EXPECT_EQ(hint[column - 1], expected)
                << "column " << column << ": " << described(hint[column - 1]) << ", not " << described(expected);
        }
    }
}

// The verdict of a column is what the other side gets from the position after it, seen from
// their side: a win with the N-th coin a loss after N - 1 of theirs, a loss after N a win with
// their N-th, a draw a draw.
Verdict answeredBy(const Verdict& verdict) {
    switch (verdict.kind) {
        case VerdictKind::Win: return {VerdictKind::Loss, static_cast<std::uint8_t>(verdict.coins - 1)};
        case VerdictKind::Loss: return {VerdictKind::Win, verdict.coins};
        default: return verdict;
    }
}

void expectHintsAgreeAfterEachColumn(const BitBoard& position) {
    const Hint hint = hintFor(position);
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        const Verdict verdict = hint[column];
        if (verdict.kind == VerdictKind::Full || verdict == Verdict{VerdictKind::Win, 1}) continue;
        BitBoard next = position;
        playCell(next, cellOfColumn(next, column));
        if (next.coins == BOARD_CELLS) continue;
        EXPECT_EQ(bestOf(hintFor(next)), answeredBy(verdict))
            << "column " << column + 1 << ": " << described(verdict) << ", then " << described(bestOf(hintFor(next)));
    }
}

TEST(Advice, AColumnsVerdictIsWhatTheOtherSideGetsAfterIt) {
    std::mt19937 dice(20270104);
    for (int i = 0; i < 200; ++i) {
        const Board board = randomReachablePosition(dice, 8 + i % 16);
        SCOPED_TRACE(pictureOf(board));
        expectHintsAgreeAfterEachColumn(bitBoardOf(board));
    }
}

// The book's positions from its deeper layers, which the solver answers in milliseconds (the
// shallow ones take seconds): the hint's best verdict is the solver's value of the position,
// every column the book plays has it, and the hints after them agree.
TEST(Advice, OnTheOpeningBooksPositionsTheBestVerdictIsTheSolversValue) {
    const std::uint64_t seed = bookSampleSeed();
    std::mt19937_64 dice(seed);
    for (const int coins : bookLayers(10, 13)) {
        for (int i = 0; i < 6; ++i) {
            const int index = static_cast<int>(dice() % static_cast<std::uint64_t>(bookPositions(coins)));
            const BookPosition entry = bookPosition(coins, index);
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", position " << index << " of " << coins
                                            << " coins:\n" << pictureOfPosition(entry.position));
            const Hint hint = hintFor(entry.position);
            const Verdict value = verdictOfMove(solvePosition(entry.position), coins);
            EXPECT_EQ(bestOf(hint), value) << described(bestOf(hint)) << ", not " << described(value);
            for (int column = 0; column < BOARD_COLUMNS; ++column)
                if ((entry.columns >> column & 1u) != 0) {
                    EXPECT_EQ(hint[column], value) << "column " << column + 1;
                }
            expectHintsAgreeAfterEachColumn(entry.position);
        }
    }
}

}  // namespace
