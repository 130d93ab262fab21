// The hash of a game: the same for the same game, another one for a game that differs in any
// of what both devices must agree on.
#include "rules/game_hash.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Built anew on each call, so one change never carries over into the next comparison. The coins,
// the move number, both names and both colours are set, giving each change below a definite value
// to differ from.
GameState aGame() {
    GameState state;
    state.board[cellIndex(4, 1)] = 1;
    state.board[cellIndex(4, 2)] = 2;
    state.moveNumber = 3;
    state.playerName[0].assign("Ann");
    state.playerName[1].assign("Ben");
    state.playerColour = {1, 4};
    return state;
}

TEST(GameHash, EqualGamesHashAlikeAndEveryDifferenceShows) {
    EXPECT_EQ(hashOfGame(aGame()), hashOfGame(aGame()));
    const struct {
        const char* what;
        std::function<void(GameState&)> change;
    } changes[] = {
        {"a coin's owner", [](GameState& s) { s.board[cellIndex(4, 2)] = 1; }},
        {"a coin more", [](GameState& s) { s.board[cellIndex(1, 1)] = 1; }},
        {"the same coin in the mirror column", [](GameState& s) {
             // The two coins of column 4 trade places: still one coin of each player in the same
             // two cells, so only a hash that ties the owner to the cell tells the games apart.
             s.board[cellIndex(4, 1)] = 0;
             s.board[cellIndex(4, 2)] = 0;
             s.board[cellIndex(4, 1)] = 2;
             s.board[cellIndex(4, 2)] = 1;
         }},
        {"the move number", [](GameState& s) { s.moveNumber = 4; }},
        {"a name", [](GameState& s) { s.playerName[1].assign("Bea"); }},
        {"where the names part", [](GameState& s) {
             // Written one after the other, both pairs read "AnnBen", so the hash must also depend
             // on where the first name ends.
             s.playerName[0].assign("AnnB");
             s.playerName[1].assign("en");
         }},
        {"a colour", [](GameState& s) { s.playerColour[1] = 5; }},
        {"the colours swapped", [](GameState& s) { s.playerColour = {4, 1}; }},
    };
    for (const auto& c : changes) {
        GameState changed = aGame();
        c.change(changed);
        EXPECT_NE(hashOfGame(changed), hashOfGame(aGame())) << c.what;
    }
}

}  // namespace
