// The review of whole games, seeded games of the easy level against the perfect one from
// either side and of random play: each player's turning point is the first of their coins
// after which the value of the game for them is lower, found position by position, by the
// plain negamax where few cells are left and by the solver before that. The early positions
// take the solver seconds, so these run in `make test` (label practice) and not in the
// developer's loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "computer/advice.h"
#include "computer/levels.h"
#include "computer/random.h"
#include "computer/review.h"
#include "computer/solver.h"
#include "rules/move_string.h"
#include "tests/computer/outcome_oracle.h"
#include "tests/rules/board_picture.h"

namespace {

// From this many coins on, the plain negamax judges the positions.
constexpr int BRUTE_FORCE_FROM = 20;

Verdict verdictOfEnd(const PerfectEnd& end, int coins) {
    if (end.sign > 0) return {VerdictKind::Win, static_cast<std::uint8_t>((end.endCoin - coins + 1) / 2)};
    if (end.sign < 0) return {VerdictKind::Loss, static_cast<std::uint8_t>((end.endCoin - coins) / 2)};
    return {VerdictKind::Draw, 0};
}

// What a column gives the player on the move, for the players' preference and as a verdict:
// by the negamax on the game's own board where few cells are left, else by the solver.
struct Judged {
    int preference;
    Verdict verdict;
};

Judged judged(const Board& board, int column, OutcomeOracle& oracle) {
    const int coins = coinsOn(board);
    if (coins >= BRUTE_FORCE_FROM) {
        const PerfectEnd end = oracle.endAfter(board, column);
        return {preference(end), verdictOfEnd(end, coins)};
    }
    const int value = valueOfMove(bitBoardOf(board), column - 1);
    return {value, verdictOfMove(value, coins)};
}

// The best a player on the move can get, on the same scale.
int bestPreference(const Board& board, OutcomeOracle& oracle) {
    if (coinsOn(board) >= BRUTE_FORCE_FROM) return preference(oracle.endOf(board));
    return solvePosition(bitBoardOf(board));
}

// Each player's first coin that scores below the best column, found by judging every
// position of the game; every column judged only there.
GameReview expectedReview(const std::string& moves) {
    GameReview expected{};
    OutcomeOracle oracle;
    Board board{};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int column = moves[i] - '0';
        TurningPoint& point = expected[i % 2];
        const int best = point.found ? 0 : bestPreference(board, oracle);
        const Judged played = point.found ? Judged{} : judged(board, column, oracle);
        if (!point.found && played.preference < best) {
            point = {true, static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(column), {}, played.verdict, 0};
            for (int other = 1; other <= BOARD_COLUMNS; ++other) {
                if (isColumnFull(board, other)) continue;
                const Judged kept = judged(board, other, oracle);
                if (kept.preference != best) continue;
                point.keptColumns |= 1u << (other - 1);
                point.kept = kept.verdict;
            }
        }
        dropCoin(board, column, playerToMove(board));
    }
    return expected;
}

int randomColumn(const Board& board, std::mt19937& dice) {
    int column = 0;
    do column = static_cast<int>(dice() % BOARD_COLUMNS) + 1;
    while (isColumnFull(board, column));
    return column;
}

// A whole game as its move string; the chooser of each side gives a column 1-7.
template <class First, class Second>
std::string playedGame(First&& first, Second&& second) {
    std::string moves;
    Board board{};
    for (int coins = 0; coins < BOARD_CELLS; ++coins) {
        const Cell player = playerToMove(board);
        const int column = player == 1 ? first(board) : second(board);
        moves += static_cast<char>('0' + column);
        dropCoin(board, column, player);
        if (ownsLine(board, player)) break;
    }
    return moves;
}

std::string gameOfSeed(int seed) {
    seedComputer(static_cast<std::uint64_t>(seed));
    std::mt19937 dice(static_cast<std::uint32_t>(seed));
    const auto easy = [](const Board& board) { return columnOnBoard<easyColumn>(board); };
    const auto perfect = [](const Board& board) { return columnOnBoard<perfectColumn>(board); };
    const auto atRandom = [&dice](const Board& board) { return randomColumn(board, dice); };
    switch (seed % 3) {
        case 0: return playedGame(easy, perfect);
        case 1: return playedGame(perfect, easy);
        default: return playedGame(atRandom, atRandom);
    }
}

class ReviewedGame : public testing::TestWithParam<int> {};

TEST_P(ReviewedGame, eachPlayersTurningPointIsTheirFirstCoinThatLowersTheirValue) {
    const std::string moves = gameOfSeed(GetParam());
    SCOPED_TRACE(moves);
    const GameReview review = reviewGame(moves);
    const GameReview expected = expectedReview(moves);
    for (int player = 0; player < 2; ++player) {
        SCOPED_TRACE(testing::Message() << "player " << player + 1);
        const TurningPoint& point = review[player];
        const TurningPoint& wanted = expected[player];
        ASSERT_EQ(point.found, wanted.found);
        EXPECT_EQ(point.round, wanted.round);
        EXPECT_EQ(point.column, wanted.column);
        EXPECT_EQ(point.kept, wanted.kept);
        EXPECT_EQ(point.played, wanted.played);
        EXPECT_EQ(point.keptColumns, wanted.keptColumns);
    }
    // Where a coin threw something away, it was a move of the game.
    for (const TurningPoint& point : review)
        if (point.found) {
            EXPECT_EQ(moves[point.round - 1] - '0', point.column);
        }
}

INSTANTIATE_TEST_SUITE_P(Seed, ReviewedGame, testing::Range(1, 7), testing::PrintToStringParamName());

// The perfect level never throws anything away; the reading of a game stops at its end.
TEST(Review, ThePerfectLevelHasNoTurningPointAndAGameIsReadToItsLastCoin) {
    seedComputer(11);
    const auto perfect = [](const Board& board) { return columnOnBoard<perfectColumn>(board); };
    const std::string moves = playedGame(perfect, perfect);
    SCOPED_TRACE(moves);
    ASSERT_EQ(moves.size(), static_cast<std::size_t>(BOARD_CELLS)) << "perfect play is a draw";
    for (const std::string& read : {moves, moves + "1", moves + "x"}) {
        const GameReview review = reviewGame(read);
        EXPECT_FALSE(review[0].found);
        EXPECT_FALSE(review[1].found);
    }
}

}  // namespace
