// One game, shared by both editions: set-up and names, the move loop, the result and the
// replay prompt. Where the editions differ, the step asks isGraphics(edition) right there.
#include "flow/game_flow.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "flow/front_door.h"
#include "flow/game_texts.h"
#include "flow/key_sets.h"
#include "flow/practice.h"
#include "flow/shared_game_texts.h"
#include "platform/shared_game.h"
#include "platform/text_console.h"
#include "rules/game_hash.h"
#include "rules/lines.h"
#include "rules/moves.h"

namespace {

// The replay answers, the same in either language.
constexpr std::string_view YES_ANSWERS = "jJyY";
constexpr std::string_view NO_ANSWERS = "nN";

// How long the computer is shown on the move before its coin drops, its thinking included.
constexpr int COMPUTER_PAUSE_MILLISECONDS = 500;
// How long the board shows the computer's winning coin before the result.
constexpr int WINNING_COIN_MILLISECONDS = 1000;

// How one pass of the move loop ends: a key that drops no coin (a wrong key, practice mode's
// hint or taking back) offers the prompt again.
enum class PassEnd : std::uint8_t { CoinDropped, KeyRejected, Won, Drawn };

void setUpGame(GameState& state, Language language, const Edition& edition) {
    if (isGraphics(edition)) {
        resetGame(state);
        // Begins by clearing the screen itself.
        if (edition.chooseColours != nullptr) edition.chooseColours(state, language);
        clearScreen();
    } else {
        clearScreen();
        resetGame(state);
    }
}

// The computer's name stands behind its prompt as if typed.
void enterComputerName(PlayerName& name) {
    name.length = COMPUTER_NAME.copy(name.chars.data(), name.CAPACITY);
    writeText(name.view());
    endLine();
}

// Each player types their own name; the warning about equal names is each device's own.
void enterNames(GameState& state, Language language, const Edition& edition) {
    for (std::size_t player = 0; player < state.playerName.size(); ++player) {
        PlayerName& name = state.playerName[player];
        setKeyOwner(keyOwnerOf(static_cast<std::uint8_t>(player + 1)));
        writeText(inLanguage(NAME_PROMPTS[player], language));
        if (isComputer(edition, static_cast<std::uint8_t>(player + 1)))
            enterComputerName(name);
        else
            name.length = readLine(name.chars.data(), name.CAPACITY);
    }
    // The game goes on with both names as entered.
    setKeyOwner(KeyOwner::Device);
    if (state.playerName[0] == state.playerName[1]) {
        writeText(inLanguage(SAME_NAME_WARNING, language));
        endLine();
        readKey();
    }
}

// Tests both players, player 2 last, so that a line of player 2 decides.
bool lineFound(GameState& state) {
    state.winner = 0;
    state.currentPlayer = 1;
    findLine(state);
    state.currentPlayer = 2;
    findLine(state);
    return state.winner != 0;
}

// A click on a column of the board is its digit.
constexpr std::string_view COLUMN_KEYS = "1234567";

// The columns where the board has places for them, and in practice mode the hint and taking
// back after them.
Key readMoveKey(const GameState& state, Language language, const Edition& edition) {
    std::array<Choice, BOARD_COLUMNS + PRACTICE_CHOICES> choices{};
    std::size_t count = 0;
    if (const ColumnAreas* areas = edition.view->columnAreas())
        for (; count < BOARD_COLUMNS; ++count) choices[count] = {COLUMN_KEYS.substr(count, 1), (*areas)[count], {}};
    if (edition.practice) {
        for (const Choice& choice : practiceChoices(language)) choices[count++] = choice;
        showHintAgain(state, language, edition);
    }
    if (count == 0) return readKey();
    return readChoice(std::span(choices).first(count));
}

// A game shared with another device begins when both have chosen to start it; the notice
// stands below the menu meanwhile.
void awaitSharedStart(Language language) {
    SharedGame* game = sharedGame();
    if (game == nullptr) return;
    writeText(inLanguage(AWAITING_START, language));
    endLine();
    game->awaitStart();
}

// The columns of the game's coins in order, for a device that watches a shared game and for
// practice mode's taking back and review.
MoveString columnsPlayed;

// What a device that watches a shared game sees of it: the names, the colours, the coins and
// the result (0 playing, 1 or 2 the winner, 3 a draw).
void noteRecord(const GameState& state, std::uint8_t result) {
    SharedGame* game = sharedGame();
    if (game == nullptr) return;
    game->noteRecord({{state.playerName[0].view(), state.playerName[1].view()},
                      {state.playerColour[0], state.playerColour[1]},
                      columnsPlayed.view(),
                      result});
}

// After each coin the other device of a shared game hears how the game stands.
void noteCoin(const GameState& state, int column) {
    const char digit = static_cast<char>('0' + column);
    columnsPlayed.append({&digit, 1});
    SharedGame* game = sharedGame();
    if (game == nullptr) return;
    noteRecord(state, 0);
    game->noteStep(hashOfGame(state));
}

// The computer is shown on the move, over the human's coin, before it starts to think, and
// its coin drops a moment after that: the pause counts its thinking and waits only for what
// is left. The keys pressed while it thinks wait in the host and are dropped by the pause
// with those pressed during it, so that no stray key can play the next move.
void playComputerMove(GameState& state, const Edition& edition) {
    const PauseStart shown = startPause();
    const int column = edition.computerColumn(state.board);
    pauseDroppingKeys(shown, COMPUTER_PAUSE_MILLISECONDS);
    dropCoinOfPlayerOnMove(state, column);
    noteCoin(state, column);
}

// Whose coin came last: the player of the move before this one, by the same parity.
std::uint8_t lastMover(const GameState& state) { return state.moveNumber % 2 == 0 ? 1 : 2; }

// The human never typed the computer's winning move, so the board shows its coin for a moment
// before the result, unless it is on the screen already; keys meanwhile are dropped.
PassEnd wonBy(GameState& state, const Edition& edition, bool boardDrawn) {
    if (isComputer(edition, lastMover(state))) {
        if (!boardDrawn) edition.view->drawBoard(state);
        pauseDroppingKeys(startPause(), WINNING_COIN_MILLISECONDS);
    }
    return PassEnd::Won;
}

// One pass: the draw and line tests, the board, the status and one move. The coin that
// fills the board may also complete a line, so a full board is tested for a line first.
PassEnd playPass(GameState& state, Language language, const Edition& edition) {
    BoardView& view = *edition.view;
    if (isBoardFull(state.board)) {
        if (lineFound(state)) return wonBy(state, edition, false);
        // The draw banner of the graphics edition stands over the board with its last coin.
        if (isGraphics(edition)) view.drawBoard(state);
        return PassEnd::Drawn;
    }
    // The graphics edition draws the board before the line test, the text edition after it,
    // so that it never draws the board of a game already won.
    if (isGraphics(edition)) view.drawBoard(state);
    if (lineFound(state)) return wonBy(state, edition, isGraphics(edition));
    if (!isGraphics(edition)) view.drawBoard(state);
    const std::uint8_t player = playerOnMove(state);
    // The move key and the key that dismisses its message are the player's on the move.
    setKeyOwner(keyOwnerOf(player));
    view.showStatus(state, language, player);
    if (isComputer(edition, player)) {
        playComputerMove(state, edition);
        return PassEnd::CoinDropped;
    }

    const Key key = readMoveKey(state, language, edition);
    // As on the PC: only the lower-case q quits; Q is a wrong key like any other.
    if (key == 'q') farewell(language, edition);
    if (edition.practice && practise(state, language, edition, columnsPlayed, key)) return PassEnd::KeyRejected;
    if (const std::optional<MoveError> error = moveKeyError(state.board, key)) {
        view.showMoveError(*error, language);
        return PassEnd::KeyRejected;
    }
    dropCoinOfPlayerOnMove(state, key - '0');
    noteCoin(state, key - '0');
    return PassEnd::CoinDropped;
}

// Runs the moves until a win or a draw; a rejected key offers the same move again.
PassEnd playMoves(GameState& state, Language language, const Edition& edition) {
    for (;;) {
        ++state.moveNumber;
        PassEnd end = playPass(state, language, edition);
        while (end == PassEnd::KeyRejected) end = playPass(state, language, edition);
        if (end != PassEnd::CoinDropped) return end;
    }
}

void announceWinner(const GameState& state, Language language, const Edition& edition) {
    edition.view->closeBoard();
    clearScreen();
    const std::size_t winner = state.winner - 1;
    writeText(state.playerName[winner].view());
    writeText(inLanguage(WINNER_LINE, language));
    endLine();
    writeText(state.playerName[1 - winner].view());
    writeText(inLanguage(LOSER_LINE, language));
    endLine();
    // As on the PC: the graphics edition's result waits for Enter, the text edition's for any key.
    if (isGraphics(edition))
        waitForEnter();
    else
        readKey();
}

// The prompt's two answers, the letters between its brackets, on the row it was just
// written on.
std::array<Choice, 2> replayChoices(Language language) {
    const std::string_view prompt = inLanguage(REPLAY_PROMPT, language);
    const std::size_t yes = prompt.find('[') + 1;
    const std::size_t no = prompt.find('/', yes) + 1;
    const int row = cursorRow() - 1;
    const auto answer = [&](std::size_t at) {
        const std::string_view letter = prompt.substr(at, 1);
        return Choice{letter, textCellsArea(static_cast<int>(at) + 1, row, 1), letter};
    };
    return {answer(yes), answer(no)};
}

// Returns on yes; no goes to the farewell. A wrong answer stays on the screen with the
// prompt again below it, so the screen is cleared only before the first prompt.
void askReplay(Language language, const Edition& edition) {
    edition.view->closeBoard();
    clearScreen();
    for (;;) {
        writeText(inLanguage(REPLAY_PROMPT, language));
        endLine();
        const std::array<Choice, 2> answers = replayChoices(language);
        const Key answer = isGraphics(edition) ? readLineFirstChar(answers) : readChoice(answers);
        if (isOneOf(answer, YES_ANSWERS)) return;
        if (isOneOf(answer, NO_ANSWERS)) farewell(language, edition);
        writeText(inLanguage(WRONG_REPLAY_ANSWER, language));
        endLine();
        edition.view->closeBoard();
    }
}

}  // namespace

// The result and the replay answer are each device's own.
void playGame(GameState& state, Language language, const Edition& edition) {
    if (edition.view == nullptr) return;
    awaitSharedStart(language);
    columnsPlayed.assign({});
    setUpGame(state, language, edition);
    enterNames(state, language, edition);
    noteRecord(state, 0);
    edition.view->openBoard();
    placeStartingCoins(state, edition, columnsPlayed);
    const PassEnd end = playMoves(state, language, edition);
    noteRecord(state, end == PassEnd::Won ? state.winner : 3);
    setKeyOwner(KeyOwner::Device);
    if (end == PassEnd::Won)
        announceWinner(state, language, edition);
    else
        edition.view->announceDraw(language);
    if (edition.practice) showReview(state, language, edition, columnsPlayed.view());
    askReplay(language, edition);
}
