// The idle benchmark of an edition online, which the text and the graphics edition's share:
// pairs of programs that joined a game through a private mosquitto and wait at the first move
// prompt, the creator (player 1) at its own prompt and the joiner at the other player's, and
// the same program at the same prompt at one keyboard as the reference. The CPU time of each
// over the same 10 s, with the threads of the MQTT library and the broker's own time as
// details. An edition supplies how it brings a pair and a lone program to the move prompt.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/online/created_games.h"
#include "bench/online/thread_watch.h"
#include "bench/programs/edition_driver.h"
#include "bench/programs/process_usage.h"
#include "bench/report.h"
#include "tests/online/link/test_broker.h"

inline constexpr std::chrono::milliseconds CODE_TIMEOUT{10000};

// "--online=mqtt://127.0.0.1:PORT".
inline std::string onlineArgument(const TestBroker& broker) {
    return "--online=mqtt://127.0.0.1:" + std::to_string(broker.port());
}

// A script in the broker's folder, named `name`, that runs the program with its arguments in
// its own place (exec: the process stays the one its starter watches), since the programs'
// starters start a program with one argument or none.
inline std::string launcher(const TestBroker& broker, const std::string& name, const std::string& program,
                            const std::string& arguments) {
    const std::string script = broker.folder() + "/" + name;
    std::ofstream(script) << "#!/bin/sh\nexec '" << program << "' " << arguments << "\n";
    chmod(script.c_str(), 0700);
    return script;
}

// The creator's and the joiner's session of one game.
template <class Session>
struct OnlinePair {
    std::unique_ptr<Session> creator, joiner;
};

// `openAlone()`: a session at one keyboard at the first move prompt, null when it did not get
// there; `openPair(games)`: a pair at the first move prompt, the creator's game's code from
// `games`, null sessions when it did not get there. Sessions give their pid().
template <class Session, class OpenAlone, class OpenPair>
int onlineIdleBenchmark(const Edition& edition, TestBroker& broker, OpenAlone openAlone, OpenPair openPair) {
    constexpr int PAIRS = 5;
    constexpr std::chrono::seconds WAIT{10};
    // As the one-keyboard idle benchmarks' rows.
    constexpr Target TARGET = atMost(5);
    const std::string name = std::string("bench_online_") + edition.tag + "_idle";
    const std::string tag = std::string("online ") + edition.tag;
    // The private broker takes anyone; a password or CA of the environment is not for it.
    unsetenv("DROBBLETOP_BROKER_PASSWORD");
    unsetenv("DROBBLETOP_BROKER_CA");
    std::vector<std::unique_ptr<Session>> alone;
    std::vector<OnlinePair<Session>> pairs;
    ThreadWatch own(tag + " at its own move prompt"), others(tag + " at the other player's move prompt"),
        oneKeyboard(std::string(edition.tag) + " at the move prompt at one keyboard");
    for (int i = 0; i < PAIRS; ++i) {
        alone.push_back(openAlone());
        if (!alone.back()) {
            std::fprintf(stderr, "%s: %s at one keyboard did not reach the move prompt\n", name.c_str(),
                         edition.program);
            return 1;
        }
        oneKeyboard.add(alone.back()->pid());
    }
    {
        CreatedGames games(broker.port());
        for (int i = 0; i < PAIRS; ++i) {
            pairs.push_back(openPair(games));
            if (!pairs.back().creator || !pairs.back().joiner) {
                std::fprintf(stderr, "%s: a pair of %s online did not reach the move prompt\n", name.c_str(),
                             edition.program);
                return 1;
            }
            own.add(pairs.back().creator->pid());
            others.add(pairs.back().joiner->pid());
        }
    }
    // What the last keys brought is on the screen before the wait is measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (ThreadWatch* watch : {&own, &others, &oneKeyboard}) watch->start();
    const ProcessUsage brokerBefore = processUsage(broker.pid());
    std::this_thread::sleep_for(WAIT);
    const std::vector<double> ownMs = own.cpuMs(), othersMs = others.cpuMs(), aloneMs = oneKeyboard.cpuMs();
    const ProcessUsage brokerAfter = processUsage(broker.pid());
    std::printf("%s online through mosquitto on 127.0.0.1 waiting %lld s, %d pairs, and %d at one keyboard; the "
                "broker meanwhile: CPU %.3f ms, wake-ups %.0f\n",
                edition.program, static_cast<long long>(WAIT.count()), PAIRS, PAIRS,
                (brokerAfter.cpuNs - brokerBefore.cpuNs) / 1e6, brokerAfter.switches - brokerBefore.switches);
    reportSamples((tag + ": CPU while waiting 10 s at the other player's move prompt").c_str(), "ms", othersMs, aloneMs,
                  TARGET);
    reportSamples((tag + ": CPU while waiting 10 s at its own move prompt").c_str(), "ms", ownMs, aloneMs, TARGET);
    return 0;
}
