// Tests of the moves: reset, move keys, dropping coins, full columns and board, turn order, owners.
#include "rules/moves.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/rules/board_picture.h"

namespace {

// A state with only the names chosen; the other fields keep their initial values until a test sets
// them.
GameState stateWithNames(std::string_view first, std::string_view second) {
    GameState state{};
    state.playerName[0].assign(first);
    state.playerName[1].assign(second);
    return state;
}

TEST(Reset, ClearsBoardAndCountersButKeepsNamesAndColours) {
    GameState state = stateWithNames("Ann", "Bob");
    // All 35 cells are occupied and the counters are non-zero, so anything the reset fails to
    // clear is visible.
    state.board = boardFromPicture({"2121212", "1212121", "2121212", "1212121", "2121212"});
    state.moveNumber = 36;
    state.winner = 2;
    state.currentPlayer = 1;
    state.nameOnMove.assign("Bob");
    state.playerColour = {4, 9};

    resetGame(state);

    EXPECT_EQ(state.board, Board{}) << pictureOf(state.board);
    // The count starts at 0, not 1: the number has to be raised to 1 before player 1 is on the
    // move.
    EXPECT_EQ(state.moveNumber, 0);
    EXPECT_EQ(state.winner, 0);
    EXPECT_EQ(state.currentPlayer, 0);
    EXPECT_EQ(state.playerName[0].view(), "Ann");
    EXPECT_EQ(state.playerName[1].view(), "Bob");
    // The name on the move is not cleared either. It stays stale until playerOnMove writes it
    // again.
    EXPECT_EQ(state.nameOnMove.view(), "Bob");
    EXPECT_EQ(state.playerColour[0], 4);
    EXPECT_EQ(state.playerColour[1], 9);
}

TEST(MoveKey, AcceptsExactlyTheDigitsOneToSevenOfAllBytes) {
    constexpr std::string_view COLUMN_DIGITS = "1234567";
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int key = 0; key <= 255; ++key) {
        // The search covers the seven digits without the terminating zero of the literal, so key 0
        // is correctly expected to be refused.
        const bool isColumnDigit =
            COLUMN_DIGITS.find(static_cast<char>(key)) != std::string_view::npos;
        EXPECT_EQ(isMoveKey(static_cast<std::uint8_t>(key)), isColumnDigit) << "key " << key;
    }
}

// The other columns hold a mix of heights, so a drop that lands in the wrong column shows.
constexpr BoardPicture NEIGHBOURS = {"2......", "1.2..1.", "2.1.221", "1212112", "2121121"};

// Tries every column with zero to four coins in it. With two coins held, for example, the new one
// must be in row 3. Five are left out because the expected row would then be 6, above the top of
// the board.
TEST(DropCoin, LandsInRowOneAboveTheCoinsAlreadyInTheColumn) {
    constexpr std::string_view STACK = "2121";  // up to four coins already in the column
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        for (int held = 0; held <= 4; ++held) {
            for (Cell player : {Cell{1}, Cell{2}}) {
                Board board = boardFromPicture(NEIGHBOURS);
                // The column is emptied first because fillColumn writes only as many cells as it
                // is given coins; otherwise coins of the picture would remain above the stack.
                for (int row = 1; row <= BOARD_ROWS; ++row) board[cellIndex(column, row)] = 0;
                fillColumn(board, column, STACK.substr(0, held));
                // The whole board is compared, not just the landing cell, so a second write or a
                // changed neighbour fails as well.
                Board expected = board;
                expected[cellIndex(column, held + 1)] = player;

                dropCoin(board, column, player);

                EXPECT_EQ(board, expected) << "column " << column << " holding " << held
                                           << ", player " << int{player} << "\n"
                                           << pictureOf(board);
            }
        }
    }
}

TEST(ColumnFull, FullExactlyWhenTheColumnHoldsFiveCoins) {
    constexpr std::string_view STACK = "12121";
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        for (int held = 0; held <= 5; ++held) {
            // Around an empty board and around a board whose other columns are all full.
            for (std::string_view others : {"", "21212"}) {
                Board board{};
                // This fills the tested column too, so it is emptied again before its own stack
                // goes in. Full neighbours around a column with four coins catch a test that reads
                // the wrong column.
                for (int other = 1; other <= BOARD_COLUMNS; ++other) fillColumn(board, other, others);
                for (int row = 1; row <= BOARD_ROWS; ++row) board[cellIndex(column, row)] = 0;
                fillColumn(board, column, STACK.substr(0, held));
                EXPECT_EQ(isColumnFull(board, column), held == 5)
                    << "column " << column << " holding " << held << "\n"
                    << pictureOf(board);
            }
        }
    }
}

constexpr BoardPicture FULL_BOARD = {"1212211", "2111212", "1222112", "1212221", "1221211"};

// In play coins stack from the bottom, so an occupied top cell means its whole column is occupied.
// That is why seven cells are enough to tell that the board is full.
TEST(BoardFull, FullOnlyWhenEveryTopCellIsOccupied) {
    struct Case {
        std::string_view name;
        BoardPicture picture;
        bool full;
    };
    const Case cases[] = {
        {"empty", {".......", ".......", ".......", ".......", "......."}, false},
        {"half full", {".......", ".......", ".2111..", ".212112", "2121221"}, false},
        {"rows 1 to 4 full", {".......", "2111212", "1222112", "1212221", "1221211"}, false},
        {"one top cell short", {"121221.", "2111212", "1222112", "1212221", "1221211"}, false},
        {"full", FULL_BOARD, true},
        // The draw test reads the top row and nothing else.
        {"only the top row", {"1212211", ".......", ".......", ".......", "......."}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBoardFull(boardFromPicture(c.picture)), c.full) << c.name;
}

// Empties one top cell at a time, so a scan that leaves out any single column, the first and last
// included, is caught.
TEST(BoardFull, AnyEmptyTopCellMeansNotFull) {
    for (int column = 1; column <= BOARD_COLUMNS; ++column) {
        Board board = boardFromPicture(FULL_BOARD);
        board[cellIndex(column, BOARD_ROWS)] = 0;
        EXPECT_FALSE(isBoardFull(board)) << "top cell of column " << column << " empty";
    }
}

TEST(Turns, OddMovesArePlayerOnesAndEvenMovesPlayerTwos) {
    GameState state = stateWithNames("Ann", "Bartholomew");
    // Covers every value the move number can hold. Move 0, the state after a reset, is even and so
    // counts as player 2's.
    for (int move = 0; move <= 255; ++move) {
        state.moveNumber = static_cast<std::uint8_t>(move);
        const std::uint8_t expected = move % 2 == 1 ? 1 : 2;

        EXPECT_EQ(playerOnMove(state), expected) << "move " << move;
        // playerOnMove has a side effect: besides returning the player it stores that player's
        // name in nameOnMove, so it must run before this check. Player 1's name is at index 0,
        // hence the minus one.
        EXPECT_EQ(state.nameOnMove.view(), state.playerName[expected - 1].view()) << "move " << move;
        EXPECT_EQ(state.moveNumber, move);
    }
}

// The short name follows the long one on purpose: copying only its characters over the old ones
// would leave "Bortholomew".
TEST(Turns, NameOnMoveIsReplacedWhole) {
    GameState state = stateWithNames("Bartholomew", "Bo");
    state.moveNumber = 1;
    playerOnMove(state);
    state.moveNumber = 2;
    playerOnMove(state);
    EXPECT_EQ(state.nameOnMove.view(), "Bo");
}

// The coin of a move is the player's whose move it is, found by the move number as the name
// on the move is: with equal names too, so that their coins still alternate.
TEST(Owner, EachCoinBelongsToThePlayerOnTheMoveWhateverTheNames) {
    struct Names {
        std::string_view first;
        std::string_view second;
    };
    // Equal names, names differing only in case, different names, two empty names.
    const Names cases[] = {{"Ann", "Ann"}, {"Ann", "ann"}, {"Ann", "Bob"}, {"", ""}};
    for (const Names& names : cases) {
        for (int move = 1; move <= 255; ++move) {
            SCOPED_TRACE(testing::Message() << names.first << "/" << names.second << ", move " << move);
            // A new state for every move, so neither a name nor a player is left over from the
            // move before.
            GameState state = stateWithNames(names.first, names.second);
            state.moveNumber = static_cast<std::uint8_t>(move);
            // Called before ownerOfName so that nameOnMove is filled in as it is in a game. With
            // Ann against Ann, a search by name would find the same player for every move, while
            // move 2 must give player 2.
            const std::uint8_t onMove = playerOnMove(state);
            EXPECT_EQ(ownerOfName(state), move % 2 == 1 ? 1 : 2);
            EXPECT_EQ(ownerOfName(state), onMove);
        }
    }
}


// A key is judged before the board is: a wrong key is no column even when every column is full.
TEST(MoveKeyError, NamesWhyAKeyCannotBePlayed) {
    const Board full = boardFromPicture({"2121212", "1212121", "2121212", "1212121", "2121212"});
    const Board columnFourFull = boardFromPicture({"...1...", "...2...", "...1...", "...2...", "...1..."});
    // What moveKeyError must return for a key on a board; no value means that the key can be
    // played.
    struct Case {
        const Board* board;
        std::uint8_t key;
        std::optional<MoveError> error;
    };
    const Board empty{};
    // The keys '0' and '8' lie just outside the column digits, and 0 is the zero byte, not the
    // digit. On the full board 'x' gives NotAColumn but '3' gives ColumnFull, which shows the
    // order of the two checks.
    const Case cases[] = {
        {&empty, '1', std::nullopt},          {&empty, '7', std::nullopt},
        {&empty, '0', MoveError::NotAColumn}, {&empty, '8', MoveError::NotAColumn},
        {&empty, 'q', MoveError::NotAColumn}, {&empty, 0, MoveError::NotAColumn},
        {&full, 'x', MoveError::NotAColumn},  {&full, '3', MoveError::ColumnFull},
        {&columnFourFull, '4', MoveError::ColumnFull}, {&columnFourFull, '5', std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(moveKeyError(*c.board, c.key), c.error) << "key " << int(c.key);
}

// Both names are the same, so only the move number can tell the coins apart. Move 1 puts player
// 1's coin in row 1 of column 4, move 2 puts player 2's on top of it, and currentPlayer is left at
// the player who dropped last.
TEST(DropCoinOfPlayerOnMove, GivesTheCoinToThePlayerOfTheMoveNumber) {
    GameState state = stateWithNames("Ann", "Ann");
    state.moveNumber = 1;
    dropCoinOfPlayerOnMove(state, 4);
    state.moveNumber = 2;
    dropCoinOfPlayerOnMove(state, 4);
    EXPECT_EQ(state.currentPlayer, 2);
    EXPECT_EQ(state.board[cellIndex(4, 1)], 1);
    EXPECT_EQ(state.board[cellIndex(4, 2)], 2);
}

}  // namespace
