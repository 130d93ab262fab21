// Memory against the computer: the peak resident memory of drobbletop-txt after six moves
// of its own against the perfect level (whose transposition table fills as it searches),
// beside the same program after the same twelve coins of a game of two people.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/programs/bench_support.h"
#include "bench/programs/process_usage.h"
#include "bench/programs/txt_game_steps.h"
#include "bench/report.h"

namespace {

constexpr int GAMES = 3;
// The computer's half-second pause and its search, with room to spare.
constexpr std::chrono::milliseconds COMPUTER_MOVE{2000};
// The human's columns; no four of them can line up, whatever the computer plays.
constexpr std::string_view HUMAN_MOVES = "126713";
constexpr std::string_view TWO_PLAYER_MOVES = "142536671344";

// The peak after the game's moves, in MiB; 0 when a screen never came.
double peakAfterMoves(const std::string& program, const char* argument, std::string_view secondName,
                      std::string_view moves, std::chrono::milliseconds perMove) {
    PtySession session(program, 80, 25, "xterm-256color", argument);
    const Step toTheNames[] = {{"", "_e_nglish"}, {"e", "_e_nd"}, {"s", "player 1:"}};
    if (!followSteps(session, toTheNames)) return 0;
    // The computer's name needs no keys, and its prompt is never waited at.
    session.send("Ann\r");
    session.send(secondName);
    if (!session.readUntil("Round:", SCREEN_TIMEOUT)) return 0;
    for (char move : moves) {
        session.send(std::string_view(&move, 1));
        session.settle(std::chrono::milliseconds(40));
        std::this_thread::sleep_for(perMove);
    }
    return statusKib(session.pid(), "VmHWM:") / 1024.0;
}

}  // namespace

int main() {
    const std::string game = besideThisProgram("drobbletop-txt");
    setenv("DROBBLETOP_SEED", "1", 1);
    std::vector<double> computer, people, more;
    for (int i = 0; i < GAMES; ++i) {
        computer.push_back(peakAfterMoves(game, "--computer=perfect", "", HUMAN_MOVES, COMPUTER_MOVE));
        people.push_back(peakAfterMoves(game, nullptr, "Ben\r", TWO_PLAYER_MOVES, std::chrono::milliseconds(0)));
        if (computer.back() == 0 || people.back() == 0) {
            std::fprintf(stderr, "bench_txt_computer_memory: run %d did not reach the board\n", i + 1);
            return 1;
        }
        more.push_back(computer.back() - people.back());
    }
    std::printf("drobbletop-txt against the perfect computer and between two people, %d runs each:\n", GAMES);
    reportSpread("txt: peak resident memory", "against the computer", computer, "MiB");
    reportSpread("txt: peak resident memory", "two people", people, "MiB");
    reportRow("txt: peak memory against the computer, above two people", "MiB", {median(more), median(people), GAMES},
              atMost(16));
    return 0;
}
