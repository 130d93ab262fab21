// Move benchmark of drobbletop-txt: whole games in an 80 x 25 pseudo-terminal, and for every
// accepted mid-game move the bytes sent to the terminal and the time from the key to the
// settled screen (the last byte before the program falls quiet), as medians; beside the same
// figures of a trivial ncursesw program that changes one digit and a status line per key,
// its sessions taking turns with the games. Also the peak resident memory of a whole game.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/programs/edition_driver.h"
#include "bench/programs/txt_game_steps.h"

namespace {

constexpr std::size_t FIRST_MID_GAME_MOVE = 4;  // moves 5 to 30 count as mid-game
constexpr std::size_t LAST_MID_GAME_MOVE = 30;
constexpr int GAMES = 5;
// The screen counts as settled when nothing more arrives for this long.
constexpr std::chrono::milliseconds QUIET{40};

struct Moves {
    std::vector<double> bytes, ms;
    std::vector<double> peakMib;  // one per session
};

// Types the mid-game keys one by one, each after the screen settled; the figures of moves
// FIRST_MID_GAME_MOVE to LAST_MID_GAME_MOVE go to `moves`.
void playMoves(PtySession& session, std::string_view keys, Moves& moves) {
    session.settle(QUIET);
    for (std::size_t move = 0; move < keys.size(); ++move) {
        const std::size_t before = session.output().size();
        const auto sent = PtySession::Clock::now();
        session.send(keys.substr(move, 1));
        const PtySession::Clock::time_point last = session.settle(QUIET);
        if (move >= FIRST_MID_GAME_MOVE && move < LAST_MID_GAME_MOVE) {
            moves.bytes.push_back(static_cast<double>(session.output().size() - before));
            moves.ms.push_back(std::chrono::duration<double, std::milli>(last - sent).count());
        }
    }
}

// Waits for the end, which must be with 0, and keeps the session's peak resident memory.
bool endAndMeasure(PtySession& session, Moves& moves) {
    const std::optional<PtySession::Ended> ended = endedWithZero(session);
    if (!ended) return false;
    moves.peakMib.push_back(static_cast<double>(ended->usage.ru_maxrss) / 1024.0);
    return true;
}

// One game to its draw and the farewell; false when a screen never came.
bool playGame(const std::string& program, Moves& moves) {
    PtySession session(program, 80, 25);
    if (!followSteps(session, STEPS_TO_THE_BOARD)) return false;
    playMoves(session, DRAW_GAME.substr(0, DRAW_GAME.size() - 1), moves);
    const Step toTheEnd[] = {
        {DRAW_GAME.substr(DRAW_GAME.size() - 1), "!"}, {"x", "[Y/N]"}, {"n", "later..."}, {"x", ""}};
    return followSteps(session, toTheEnd) && endAndMeasure(session, moves);
}

// The same keys to the trivial program.
bool playTrivial(const std::string& program, Moves& moves) {
    PtySession session(program, 80, 25);
    if (!followSteps(session, STEPS_TO_THE_TRIVIAL_PROMPT)) return false;
    playMoves(session, DRAW_GAME.substr(0, DRAW_GAME.size() - 1), moves);
    session.send("x");
    return endAndMeasure(session, moves);
}

}  // namespace

int main() {
    Moves gameMoves, trivialMoves;
    if (!takeTurns(TEXT_EDITION, "moves", GAMES,
                   [&](const std::string& program) { return playGame(program, gameMoves); },
                   [&](const std::string& program) { return playTrivial(program, trivialMoves); }))
        return 1;
    std::printf("drobbletop-txt, %d games:\n", GAMES);
    reportSamples("txt: bytes to the terminal per accepted move", "B", gameMoves.bytes, trivialMoves.bytes,
                  atMost(64));
    reportSamples("txt: key to settled screen", "ms", gameMoves.ms, trivialMoves.ms, atMost(1));
    reportSamples("txt: peak resident memory over a whole game", "MiB", gameMoves.peakMib, trivialMoves.peakMib,
                  atMost(6));
    return 0;
}
