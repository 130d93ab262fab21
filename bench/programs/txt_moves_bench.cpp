// Move benchmark of drobbletop-txt: a whole game in an 80 x 25 pseudo-terminal, and for every
// accepted move the bytes sent to the terminal and the time from the key to the settled screen
// (the last byte before the program falls quiet), as medians over the mid-game moves.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/programs/bench_support.h"
#include "bench/programs/pty_session.h"

namespace {

// 35 coins without a line of four for either player: the last one fills the board.
constexpr std::string_view DRAW_GAME = "54446525761321442312726663371315775";
constexpr std::size_t FIRST_MID_GAME_MOVE = 4;  // moves 5 to 30 count as mid-game
constexpr std::size_t LAST_MID_GAME_MOVE = 30;
constexpr int GAMES = 5;
constexpr double TARGET_BYTES = 150.0;
constexpr double TARGET_MS = 2.0;
constexpr std::chrono::milliseconds SCREEN_TIMEOUT{5000};
// The screen counts as settled when nothing more arrives for this long.
constexpr std::chrono::milliseconds QUIET{40};

// One game; appends the mid-game moves' bytes and milliseconds. False when a screen never came.
bool playOnce(const std::string& program, std::vector<double>& bytes, std::vector<double>& ms) {
    PtySession session(program, 80, 25);
    if (!session.started() || !session.readUntil("_e_nglish", SCREEN_TIMEOUT)) return false;
    session.send("e");
    if (!session.readUntil("_e_nd", SCREEN_TIMEOUT)) return false;
    session.send("s");
    if (!session.readUntil("player 1:", SCREEN_TIMEOUT)) return false;
    session.send("Ann\r");
    if (!session.readUntil("player 2:", SCREEN_TIMEOUT)) return false;
    session.send("Ben\r");
    if (!session.readUntil("Round:", SCREEN_TIMEOUT)) return false;
    session.settle(QUIET);
    for (std::size_t move = 0; move + 1 < DRAW_GAME.size(); ++move) {
        std::size_t before = session.output().size();
        auto sent = PtySession::Clock::now();
        session.send(DRAW_GAME.substr(move, 1));
        PtySession::Clock::time_point last = session.settle(QUIET);
        if (move >= FIRST_MID_GAME_MOVE && move < LAST_MID_GAME_MOVE) {
            bytes.push_back(static_cast<double>(session.output().size() - before));
            ms.push_back(std::chrono::duration<double, std::milli>(last - sent).count());
        }
    }
    session.send(DRAW_GAME.substr(DRAW_GAME.size() - 1));
    if (!session.readUntil("!", SCREEN_TIMEOUT)) return false;
    session.send("x");
    if (!session.readUntil("[Y/N]", SCREEN_TIMEOUT)) return false;
    session.send("n");
    if (!session.readUntil("later...", SCREEN_TIMEOUT)) return false;
    session.send("x");
    auto ended = session.waitForExit(SCREEN_TIMEOUT);
    return ended && WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string program = argc > 1 ? argv[1] : besideThisProgram("drobbletop-txt");
    std::vector<double> bytes;
    std::vector<double> ms;
    for (int game = 0; game < GAMES; ++game) {
        if (!playOnce(program, bytes, ms)) {
            std::fprintf(stderr, "bench_txt_moves: game %d of %s did not run to its end\n", game + 1,
                         program.c_str());
            return 1;
        }
    }
    std::printf("drobbletop-txt, %d games, %zu mid-game moves:\n", GAMES, bytes.size());
    reportMedian("bytes to the terminal per move", bytes, "B", TARGET_BYTES);
    reportMedian("key to settled screen", ms, "ms", TARGET_MS);
    return 0;
}
