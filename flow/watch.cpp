// Watching: the players' record of the game turned back into the game's state and shown by
// the edition's own view, with a line that says this device watches.
#include "flow/watch.h"

#include <string_view>

#include "flow/game_texts.h"
#include "flow/shared_game_texts.h"
#include "platform/shared_game.h"
#include "platform/text_console.h"
#include "rules/moves.h"

namespace {

// The game of the record: its names and colours, its coins dropped in turn, and the move to
// come.
void gameOfRecord(GameState& state, const SharedGame::Record& record) {
    resetGame(state);
    for (std::size_t player = 0; player < state.playerName.size(); ++player) {
        state.playerName[player].assign(record.names[player]);
        state.playerColour[player] = record.colours[player];
    }
    for (const char column : record.columns) {
        ++state.moveNumber;
        playerOnMove(state);
        dropCoinOfPlayerOnMove(state, column - '0');
    }
    ++state.moveNumber;
}

void writeLine(std::string_view text) {
    writeText(text);
    endLine();
}

// The result as the players' screens give it, on the text screen.
void showResult(const GameState& state, Language language, std::uint8_t result) {
    clearScreen();
    if (result == 3) {
        writeLine(inLanguage(DRAW_MESSAGE, language));
    } else {
        const std::size_t winner = result - 1u;
        writeText(state.playerName[winner].view());
        writeLine(inLanguage(WINNER_LINE, language));
        writeText(state.playerName[1 - winner].view());
        writeLine(inLanguage(LOSER_LINE, language));
    }
    endLine();
    writeLine(inLanguage(WATCHING_LINE, language));
}

}  // namespace

void watchGames(GameState& state, Language language, const Edition& edition) {
    SharedGame& game = *sharedGame();
    BoardView& view = *edition.view;
    bool boardOpen = false;
    std::size_t coinsShown = 0;
    clearScreen();
    writeLine(inLanguage(WATCHING_LINE, language));
    for (;;) {
        const SharedGame::Record record = game.awaitRecord();
        gameOfRecord(state, record);
        // A new game, or its result: the board is opened anew.
        if (boardOpen && (record.result != 0 || record.columns.size() < coinsShown)) {
            view.closeBoard();
            boardOpen = false;
        }
        coinsShown = record.columns.size();
        if (record.result != 0) {
            showResult(state, language, record.result);
            continue;
        }
        if (!boardOpen) view.openBoard();
        boardOpen = true;
        view.drawBoard(state);
        view.showStatus(state, language, playerOnMove(state));
        view.showWatching(language);
    }
}
