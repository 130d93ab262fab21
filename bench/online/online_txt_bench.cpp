// Online play of drobbletop-txt: two programs, each in an 80 x 25 pseudo-terminal of its own,
// join through a private mosquitto on 127.0.0.1 and play whole games to a draw, the creator's
// and the joiner's coins in turn. For every coin the time from the key on one device to the
// other device's settled screen (the last byte before it falls quiet), as the median and the
// 99th percentile, beside the key to the own settled screen in a game at one keyboard. Also
// the memory at the move prompt, online (the creator) and at one keyboard: resident, and of it
// the anonymous pages (heap, stacks, the libraries' relocated data: not the code of files, which
// the kernel can share and drop), through mqtt:// and through mqtts:// (TLS, with a throw-away
// CA), which maps OpenSSL; and the
// time from "n" at the last replay prompt to the farewell, where an online device leaves.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/online/percentile.h"
#include "bench/programs/bench_support.h"
#include "bench/programs/process_usage.h"
#include "bench/report.h"
#include "tests/online/link/test_broker.h"
#include "tests/support/pty_session.h"

namespace {

using Clock = PtySession::Clock;

constexpr int GAMES = 3;
constexpr std::chrono::milliseconds SCREEN_TIMEOUT{10000};
// The screen counts as settled when nothing more arrives for this long.
constexpr std::chrono::milliseconds QUIET{40};
constexpr std::size_t WRITTEN_CODE = 19;  // XXXX-XXXX-XXXX-XXXX

// The memory at the move prompt, once per game.
struct Memory {
    std::vector<double> residentMib, anonymousMib;

    void note(pid_t pid) {
        residentMib.push_back(statusKib(pid, "VmRSS:") / 1024.0);
        anonymousMib.push_back(statusKib(pid, "RssAnon:") / 1024.0);
    }
};

struct Figures {
    std::vector<double> remoteMs, localMs;  // of the games through mqtt://
    Memory online, tls, alone;
    std::vector<double> onlineLeaveMs, aloneLeaveMs;  // "n" at the replay prompt to the farewell
};

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// When the screen settled after it began to change, or none when it did not change in time.
std::optional<Clock::time_point> settledAfterChange(PtySession& session) {
    const std::size_t before = session.output().size();
    const Clock::time_point end = Clock::now() + SCREEN_TIMEOUT;
    while (Clock::now() < end) {
        const Clock::time_point last = session.settle(QUIET);
        if (session.output().size() > before) return last;
    }
    return std::nullopt;
}

// Types `key` into each session in turn and waits for the screen each then shows.
bool step(const std::vector<PtySession*>& sessions, std::string_view key, std::string_view screen) {
    for (PtySession* session : sessions)
        if (!session->send(key)) return false;
    for (PtySession* session : sessions)
        if (!session->readUntil(screen, SCREEN_TIMEOUT)) {
            std::fprintf(stderr, "bench_online_txt: after \"%.*s\" no \"%.*s\" came; the program said: %s\n",
                         static_cast<int>(key.size()), key.data(), static_cast<int>(screen.size()), screen.data(),
                         session->errors().c_str());
            return false;
        }
    return true;
}

// The join command as a script, since the pseudo-terminal starts a program with one argument.
std::string joinScript(const std::string& folder, const std::string& program, const std::string& online,
                       const std::string& code) {
    const std::string script = folder + "/join.sh";
    std::ofstream(script) << "#!/bin/sh\nexec '" << program << "' " << online << " --join=" << code << "\n";
    chmod(script.c_str(), 0700);
    return script;
}

std::optional<std::string> invitedCode(PtySession& creator) {
    if (!creator.readUntil("--join=", SCREEN_TIMEOUT)) return std::nullopt;
    creator.settle(QUIET);
    const std::string& output = creator.output();
    const std::size_t at = output.rfind("--join=") + 7;
    if (output.size() < at + WRITTEN_CODE) return std::nullopt;
    return output.substr(at, WRITTEN_CODE);
}

// The games of two devices through the broker of `scheme` (mqtt or mqtts): each coin timed on
// the other device's screen, into `figures` where it is given.
bool playOnline(const std::string& program, TestBroker& broker, const char* scheme, Memory& memory,
                Figures* figures) {
    const std::string online = std::string("--online=") + scheme + "://127.0.0.1:" + std::to_string(broker.port());
    PtySession creator(program, 80, 25, "xterm-256color", online.c_str());
    const std::optional<std::string> code = invitedCode(creator);
    if (!code) return false;
    PtySession joiner(joinScript(broker.folder(), program, online, *code), 80, 25);
    const std::vector<PtySession*> both = {&creator, &joiner};
    if (!step(both, "", "_e_nglish") || !step(both, "e", "_e_nd")) return false;
    for (int game = 0; game < GAMES; ++game) {
        // After yes, the menu.
        if ((game > 0 && !step(both, "y", "_e_nd")) || !step(both, "s", "player 1:") ||
            !step({&creator}, "Ann\r", "player 2:") ||
            !joiner.readUntil("player 2:", SCREEN_TIMEOUT) || !step({&joiner}, "Ben\r", "Round:") ||
            !creator.readUntil("Round:", SCREEN_TIMEOUT))
            return false;
        for (PtySession* session : both) session->settle(QUIET);
        memory.note(creator.pid());
        for (std::size_t move = 0; move + 1 < DRAW_GAME.size(); ++move) {
            PtySession& mover = move % 2 == 0 ? creator : joiner;
            PtySession& other = move % 2 == 0 ? joiner : creator;
            const Clock::time_point sent = Clock::now();
            mover.send(DRAW_GAME.substr(move, 1));
            const std::optional<Clock::time_point> shown = settledAfterChange(other);
            if (!shown) return false;
            if (figures) figures->remoteMs.push_back(milliseconds(*shown - sent));
            mover.settle(QUIET);
        }
        if (!step({&creator}, DRAW_GAME.substr(DRAW_GAME.size() - 1), "!") || !joiner.readUntil("!", SCREEN_TIMEOUT) ||
            !step(both, "x", "[Y/N]"))
            return false;
    }
    // "n" on one device: its farewell once the broker has its goodbye; the other one is told.
    const Clock::time_point said = Clock::now();
    if (!step({&joiner}, "n", "later...")) return false;
    if (figures) figures->onlineLeaveMs.push_back(milliseconds(Clock::now() - said));
    return creator.readUntil("later...", SCREEN_TIMEOUT);
}

// The same games at one keyboard: each coin timed on the own screen.
bool playAlone(const std::string& program, Figures& figures) {
    PtySession session(program, 80, 25);
    if (!step({&session}, "", "_e_nglish") || !step({&session}, "e", "_e_nd")) return false;
    for (int game = 0; game < GAMES; ++game) {
        if ((game > 0 && !step({&session}, "y", "_e_nd")) || !step({&session}, "s", "player 1:") ||
            !step({&session}, "Ann\r", "player 2:") ||
            !step({&session}, "Ben\r", "Round:"))
            return false;
        session.settle(QUIET);
        figures.alone.note(session.pid());
        for (std::size_t move = 0; move + 1 < DRAW_GAME.size(); ++move) {
            const Clock::time_point sent = Clock::now();
            session.send(DRAW_GAME.substr(move, 1));
            const std::optional<Clock::time_point> shown = settledAfterChange(session);
            if (!shown) return false;
            figures.localMs.push_back(milliseconds(*shown - sent));
        }
        if (!step({&session}, DRAW_GAME.substr(DRAW_GAME.size() - 1), "!") || !step({&session}, "x", "[Y/N]"))
            return false;
    }
    const Clock::time_point said = Clock::now();
    if (!step({&session}, "n", "later...")) return false;
    figures.aloneLeaveMs.push_back(milliseconds(Clock::now() - said));
    return true;
}

}  // namespace

// A memory row: the median online above the median at one keyboard.
void reportMemoryAbove(const char* what, const std::vector<double>& online, const std::vector<double>& alone,
                       Target target) {
    reportRow(what, "MiB", {median(online) - median(alone), median(alone), static_cast<int>(online.size())}, target);
}

int main() {
    const std::string program = besideThisProgram("drobbletop-txt");
    TestBroker broker;
    broker.start();
    TestBroker certificates;  // for its folder
    if (!makeCertificates(certificates.folder())) {
        std::fprintf(stderr, "bench_online_txt: openssl made no certificates\n");
        return 1;
    }
    TestBroker tlsBroker(tlsListener(certificates.folder()));
    tlsBroker.start();
    setenv("DROBBLETOP_BROKER_CA", (certificates.folder() + "/ca.crt").c_str(), 1);
    Figures figures;
    if (!playOnline(program, broker, "mqtt", figures.online, &figures) || !playAlone(program, figures) ||
        !playOnline(program, tlsBroker, "mqtts", figures.tls, nullptr)) {
        std::fprintf(stderr, "bench_online_txt: the games did not reach their screens\n");
        return 1;
    }
    std::printf("drobbletop-txt online through mosquitto on 127.0.0.1, %d games, and at one keyboard:\n", GAMES);
    reportSpread("online txt: key to the other device's settled screen", "online", figures.remoteMs, "ms");
    reportSpread("online txt: key to the other device's settled screen", "one keyboard", figures.localMs, "ms");
    const int samples = static_cast<int>(figures.remoteMs.size());
    reportRow("online txt: key to the other device's settled screen", "ms",
              {median(figures.remoteMs), median(figures.localMs), samples}, atMost(20));
    reportRow("online txt: the same, 99th percentile", "ms",
              {percentile(figures.remoteMs, 99), percentile(figures.localMs, 99), samples}, atMost(50));
    // How long leaving holds the player up: no target of its own, it is there to be seen.
    reportRow("online txt: \"n\" at the replay prompt to the farewell", "ms",
              {median(figures.onlineLeaveMs), median(figures.aloneLeaveMs), 1}, noTarget());
    for (const auto& [what, memory] : {std::pair{"online", &figures.online}, {"online over TLS", &figures.tls},
                                       {"one keyboard", &figures.alone}}) {
        reportSpread("online txt: resident memory at the move prompt", what, memory->residentMib, "MiB");
        reportSpread("online txt: anonymous resident memory at the move prompt", what, memory->anonymousMib, "MiB");
    }
    reportMemoryAbove("online txt: resident memory at the move prompt, above one keyboard", figures.online.residentMib,
                      figures.alone.residentMib, atMost(2));
    reportMemoryAbove("online txt: the same through mqtts://, above one keyboard", figures.tls.residentMib,
                      figures.alone.residentMib, noTarget());
    // Most of what TLS adds is OpenSSL's code, pages of files that every program using it
    // shares; what the program holds of its own is its anonymous memory.
    reportMemoryAbove("online txt: anonymous memory through mqtts://, above one keyboard", figures.tls.anonymousMib,
                      figures.alone.anonymousMib, atMost(2));
    return 0;
}
