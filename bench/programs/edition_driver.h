// The driver that the text and the graphics edition's benchmarks share. Each measures the game
// beside a trivial program of the same toolkit (its yardstick), the two in turns or side by
// side so that both meet the same noise, and reports the game's figures beside the
// yardstick's. An edition supplies only how it starts a program, brings it to a screen and
// measures it there.
#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/programs/allocation_count.h"
#include "bench/programs/bench_support.h"
#include "bench/programs/process_usage.h"
#include "bench/report.h"

struct Edition {
    const char* tag;            // the start of its rows and of its benchmarks' names
    const char* program;        // the game, beside the benchmark's own binary
    const char* yardstick;      // the trivial program, beside it too
    const char* yardstickWhat;  // what the trivial program is, for the detail lines
};
inline constexpr Edition TEXT_EDITION{"txt", "drobbletop-txt", "txt_trivial_terminal", "trivial ncursesw program"};
inline constexpr Edition GRAPHICS_EDITION{"gfx", "drobbletop-gfx", "gfx_trivial_window", "trivial SDL2 window"};

// "txt: what", as the edition's rows begin.
inline std::string rowName(const Edition& edition, const char* what) { return std::string(edition.tag) + ": " + what; }

// "bench_txt_idle", as the edition's benchmark calls itself on standard error.
inline std::string benchmarkName(const Edition& edition, const char* benchmark) {
    return std::string("bench_") + edition.tag + "_" + benchmark;
}

// Measures the game and then the yardstick, `runs` times: `game(program)` and
// `yardstick(program)` run the program at that path once and keep its figures. False, said on
// standard error in the name of the edition's `benchmark`, as soon as one of them did not
// reach its screens and end as it should.
template <class Game, class Yardstick>
bool takeTurns(const Edition& edition, const char* benchmark, int runs, Game game, Yardstick yardstick) {
    const std::string gameProgram = besideThisProgram(edition.program);
    const std::string yardstickProgram = besideThisProgram(edition.yardstick);
    for (int run = 1; run <= runs; ++run) {
        if (!game(gameProgram) || !yardstick(yardstickProgram)) {
            std::fprintf(stderr, "%s: run %d did not reach its screens and end as it should\n",
                         benchmarkName(edition, benchmark).c_str(), run);
            return false;
        }
    }
    return true;
}

// Where the idle benchmark lets a program wait: the yardstick waits where it starts.
enum class WaitAt { Start, Menu, MovePrompt };

// The idle benchmark: the CPU time a program uses while it waits 10 s for a key, at the main
// menu and at the move prompt, beside the yardstick waiting the same 10 s. Five sessions of
// each wait at the same time, so the whole benchmark waits 10 s once; the row is the median of
// the five, the wake-ups (context switches) are details. `open(program, place)` starts a
// session of the program and brings it to the place: a std::unique_ptr to a session with a
// pid(), null when it did not get there.
template <class Open>
int idleBenchmark(const Edition& edition, Open open) {
    constexpr int SESSIONS = 5;
    constexpr std::chrono::seconds WAIT{10};
    using Session = typename decltype(open(std::string(), WaitAt::Start))::element_type;
    struct Waiting {
        std::string program;
        WaitAt place;
        IdleWatch watch;
        std::vector<std::unique_ptr<Session>> sessions;
    };
    const std::string game = besideThisProgram(edition.program);
    const std::string menuWhat = std::string(edition.tag) + " at the menu";
    const std::string moveWhat = std::string(edition.tag) + " at the move prompt";
    Waiting waitings[] = {{game, WaitAt::Menu, IdleWatch(menuWhat.c_str()), {}},
                          {game, WaitAt::MovePrompt, IdleWatch(moveWhat.c_str()), {}},
                          {besideThisProgram(edition.yardstick), WaitAt::Start, IdleWatch(edition.yardstickWhat), {}}};
    for (Waiting& waiting : waitings) {
        for (int i = 0; i < SESSIONS; ++i) {
            waiting.sessions.push_back(open(waiting.program, waiting.place));
            if (!waiting.sessions.back()) {
                std::fprintf(stderr, "%s: %s did not reach the screen to wait at\n",
                             benchmarkName(edition, "idle").c_str(), waiting.program.c_str());
                return 1;
            }
            waiting.watch.add(waiting.sessions.back()->pid());
        }
    }
    // What the last keys brought is on the screen before the wait is measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (Waiting& waiting : waitings) waiting.watch.start();
    std::this_thread::sleep_for(WAIT);
    auto& [menu, movePrompt, yardstick] = waitings;
    const std::vector<double> menuMs = menu.watch.cpuMs(), moveMs = movePrompt.watch.cpuMs(),
                              yardstickMs = yardstick.watch.cpuMs();
    std::printf("%s waiting %lld s, %d sessions each:\n", edition.program, static_cast<long long>(WAIT.count()),
                SESSIONS);
    reportSamples(rowName(edition, "CPU while waiting 10 s at the menu").c_str(), "ms", menuMs, yardstickMs, atMost(5));
    reportSamples(rowName(edition, "CPU while waiting 10 s at the move prompt").c_str(), "ms", moveMs, yardstickMs,
                  atMost(5));
    return 0;
}

// The allocation benchmark: the heap allocations of the whole process per game after
// start-up, counted by a preloaded counter, in runs with no game, one game and four: the
// first game's count includes what the libraries set up on first use, and the three further
// games give a game's count once everything is set up. Beside the same figures of the
// yardstick given as many keys. `gameRun(program, games, count)` and `yardstickRun(...)` run
// the program with that many games (or their keys) and give `count.take()` after its end;
// `ownWhat` names the game code's own share, which must be none.
template <class GameRun, class YardstickRun>
int allocationBenchmark(const Edition& edition, const char* ownWhat, Target target, GameRun gameRun,
                        YardstickRun yardstickRun) {
    constexpr int RUNS = 5;
    constexpr int GAMES = 3;
    AllocationCount count;
    AllocationFigures gameFigures, yardstickFigures;
    // One measurement of a program: its runs with none, one and 1 + GAMES games.
    const auto perGame = [&](auto run, const std::string& program, AllocationFigures& figures) {
        return countPerGame([&](int games) { return run(program, games, count); }, GAMES, figures);
    };
    if (!takeTurns(edition, "allocations", RUNS,
                   [&](const std::string& program) { return perGame(gameRun, program, gameFigures); },
                   [&](const std::string& program) { return perGame(yardstickRun, program, yardstickFigures); }))
        return 1;
    std::printf("%s, whole process, %d runs each of 0, 1 and %d games:\n", edition.program, RUNS, 1 + GAMES);
    reportAllocations(rowName(edition, "heap allocations per game after start-up").c_str(),
                      rowName(edition, ownWhat).c_str(), gameFigures, yardstickFigures, target);
    return 0;
}
