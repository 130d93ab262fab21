// Scale: GAMES games at once on one private mosquitto, two clients each, over the lockstep
// sessions and the native links alone (no flow). Worker processes hold WORKER_GAMES games
// each, both devices of a game in the same worker; once every game of every worker has begun,
// each game plays random legal columns, a coin every MOVE_GAP_MILLISECONDS (a human's pace
// sped up), each side applying every coin to its own game and handing its hash to its
// session. Every game must complete, the same on both sides. Reported: the games that did not,
// the time from a coin's key to its arrival at the other device (median and 99th
// percentile), and the broker's processor time per coin while the games were played.
//
//   bench_online_scale [GAMES GAMES_PER_PROCESS]    (500 and 50 without them)
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/online/percentile.h"
#include "bench/programs/process_usage.h"
#include "bench/report.h"
#include "online/game_code.h"
#include "platform/online/mqtt_link.h"
#include "rules/game_hash.h"
#include "rules/lines.h"
#include "rules/moves.h"
#include "tests/online/link/test_broker.h"

namespace {

int GAMES = 500;
int WORKER_GAMES = 50;  // both devices of each in the same process
constexpr int MOVE_GAP_MILLISECONDS = 100;
constexpr int CONNECT_BOUND_MILLISECONDS = 10000;
constexpr std::int64_t PLAY_BOUND_MILLISECONDS = 120000;

std::int64_t nowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
               .count() /
           1000;
}

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One device of a game: its session, its link and its own copy of the game.
struct Side {
    Session session{};
    std::unique_ptr<MqttLink> link;
    GameState state{};
    GameRecord record{};
    bool seated = false;
};

struct Game {
    Side sides[2];
    std::mt19937 random;
    bool inFlight = false;  // a coin's key is on its way from side `mover` to the other
    int mover = 0;
    double sentAt = 0;
    double nextMoveAt = 0;
    bool over = false;
    bool broken = false;
};

void applyCoin(Side& side, int column) {
    GameState& state = side.state;
    ++state.moveNumber;
    playerOnMove(state);
    dropCoinOfPlayerOnMove(state, column);
    findLine(state);
    const char digit = static_cast<char>('0' + column);
    side.record.moves.append(std::string_view(&digit, 1));
    sessionCoinDropped(side.session, hashOfGame(state), side.record);
}

bool ended(const GameState& state) { return state.winner != 0 || isBoardFull(state.board); }

// Takes in what came; false when the session ended the game from outside.
bool service(Side& side, bool& begun) {
    side.link->service();
    sessionTick(side.session, nowMilliseconds());
    side.link->service();
    while (const std::optional<SessionEvent> event = nextSessionEvent(side.session)) {
        switch (event->kind) {
            case SessionEventKind::PeerSeated: side.seated = true; break;
            case SessionEventKind::GameBegins: begun = true; break;
            case SessionEventKind::PeerLeft:
            case SessionEventKind::PeerTimedOut:
            case SessionEventKind::LinkGaveUp:
            case SessionEventKind::OutOfStep: return false;
            default: break;
        }
    }
    return true;
}

// The mover's coin, then its arrival at the other side.
void play(Game& game, std::vector<double>& latencies) {
    if (!game.inFlight) game.mover = game.sides[0].state.moveNumber % 2;  // player 1 (the creator) first
    Side& from = game.sides[game.mover];
    Side& to = game.sides[1 - game.mover];
    if (!game.inFlight && nowMs() >= game.nextMoveAt) {
        int column = 0;
        do column = std::uniform_int_distribution<int>(1, BOARD_COLUMNS)(game.random);
        while (isColumnFull(from.state.board, column));
        if (!sessionLocalKey(from.session, {static_cast<std::uint8_t>('0' + column), false})) return;
        game.sentAt = nowMs();
        game.inFlight = true;
        applyCoin(from, column);
        from.link->service();
    }
    if (!game.inFlight) return;
    const std::optional<NetworkKey> key = takeRemoteKey(to.session);
    if (!key) return;
    latencies.push_back(nowMs() - game.sentAt);
    game.inFlight = false;
    applyCoin(to, key->code - '0');
    game.nextMoveAt = nowMs() + MOVE_GAP_MILLISECONDS;
    if (!ended(to.state)) return;
    game.over = true;
    game.broken = hashOfGame(to.state) != hashOfGame(from.state) || to.record != from.record;
}

// Waits until a link has something or a game needs the clock, 10 ms at most.
void awaitWake(std::vector<std::unique_ptr<Game>>& games) {
    std::vector<pollfd> wakes;
    std::int64_t timeout = 10;
    const std::int64_t now = nowMilliseconds();
    for (auto& game : games)
        for (Side& side : game->sides) {
            wakes.push_back({side.link->wakeDescriptor(), POLLIN, 0});
            if (const auto at = side.link->wakeTime()) timeout = std::clamp<std::int64_t>(*at - now, 0, timeout);
        }
    poll(wakes.data(), wakes.size(), static_cast<int>(timeout));
}

struct WorkerResult {
    int completed = 0, broken = 0;
    std::vector<double> latencies;
};

// Serves every side until `done` holds for all games, or the bound passes; false then.
template <class Each>
bool serveAll(std::vector<std::unique_ptr<Game>>& games, Each each) {
    const std::int64_t end = nowMilliseconds() + PLAY_BOUND_MILLISECONDS;
    for (;;) {
        bool all = true;
        for (auto& game : games) all = each(*game) && all;
        if (all) return true;
        if (nowMilliseconds() >= end) return false;
        awaitWake(games);
    }
}

// One worker's games: connected and seated, then told "ready" through `out`; plays once a byte
// comes on `go`, and writes its result through `out`.
[[noreturn]] void worker(int index, int port, int go, int out) {
    const BrokerAddress broker = *parseBrokerAddress("mqtt://127.0.0.1:" + std::to_string(port));
    std::mt19937_64 random(0x5ca1eULL + static_cast<unsigned>(index));
    std::vector<std::unique_ptr<Game>> games;
    for (int i = 0; i < WORKER_GAMES; ++i) {
        auto game = std::make_unique<Game>();
        game->random.seed(static_cast<unsigned>(random()));
        std::array<std::uint8_t, GAME_CODE_BYTES> bytes{};
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
        const GameCode code = gameCodeFromBytes(bytes);
        for (int s = 0; s < 2; ++s) {
            Side& side = game->sides[s];
            startSession(side.session, {s == 0 ? SessionRole::Creator : SessionRole::Joiner, OnlineEdition::Text, random(), code},
                         nowMilliseconds());
            side.link = std::make_unique<MqttLink>(broker, LinkCredentials{}, side.session, nowMilliseconds);
        }
        games.push_back(std::move(game));
    }
    // Side by side: the library takes a while to notice each new connection, and each link
    // is used by one thread at a time.
    std::atomic<bool> failed = false;
    std::vector<std::thread> connecting;
    for (auto& game : games)
        for (Side& side : game->sides)
            connecting.emplace_back([&] { failed = failed || side.link->connect(CONNECT_BOUND_MILLISECONDS).has_value(); });
    for (std::thread& thread : connecting) thread.join();
    if (failed) _exit(2);
    std::vector<std::array<bool, 2>> begun(games.size());
    std::size_t g = 0;
    const bool started = serveAll(games, [&](Game& game) {
        const std::size_t i = g++ % games.size();
        for (int s = 0; s < 2; ++s) {
            if (!service(game.sides[s], begun[i][s])) return false;
            if (game.sides[s].seated && game.sides[s].session.ready == 0) sessionReady(game.sides[s].session, 1);
        }
        return begun[i][0] && begun[i][1];
    });
    if (!started) _exit(3);
    if (write(out, "r", 1) != 1) _exit(4);
    char byte = 0;
    if (read(go, &byte, 1) != 1) _exit(4);
    WorkerResult result;
    bool unused = false;
    serveAll(games, [&](Game& game) {
        if (game.over) return true;
        for (Side& side : game.sides) game.broken |= !service(side, unused);
        if (game.broken) return game.over = true;
        play(game, result.latencies);
        return game.over;
    });
    for (auto& game : games) {
        result.completed += game->over && !game->broken ? 1 : 0;
        result.broken += game->broken ? 1 : 0;
    }
    std::string text = std::to_string(result.completed) + " " + std::to_string(result.broken) + "\n";
    for (double ms : result.latencies) text += std::to_string(ms) + "\n";
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = write(out, text.data() + sent, text.size() - sent);
        if (n <= 0) _exit(4);
        sent += static_cast<std::size_t>(n);
    }
    _exit(0);
}

struct Worker {
    pid_t pid;
    int go, out;
};

std::string readAll(int from) {
    std::string text;
    char bytes[65536];
    for (ssize_t got; (got = read(from, bytes, sizeof bytes)) > 0;) text.append(bytes, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) {
        GAMES = std::atoi(argv[1]);
        WORKER_GAMES = std::atoi(argv[2]);
    }
    // Every client is a socket and an eventfd, in the broker and the workers.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    TestBroker broker;
    broker.start();
    std::vector<Worker> workers;
    for (int w = 0; w < GAMES / WORKER_GAMES; ++w) {
        int go[2], out[2];
        if (pipe(go) != 0 || pipe(out) != 0) return 1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            close(out[0]);
            worker(w, broker.port(), go[0], out[1]);
        }
        close(go[0]);
        close(out[1]);
        workers.push_back({pid, go[1], out[0]});
    }
    for (const Worker& w : workers) {
        char ready = 0;
        if (read(w.out, &ready, 1) != 1) {
            std::fprintf(stderr, "bench_online_scale: a worker could not connect and seat its games\n");
            for (const Worker& other : workers) kill(other.pid, SIGKILL);
            return 1;
        }
    }
    const ProcessUsage before = processUsage(broker.pid());
    const double start = nowMs();
    for (const Worker& w : workers)
        if (write(w.go, "g", 1) != 1) return 1;
    int completed = 0, broken = 0;
    std::vector<double> latencies;
    for (const Worker& w : workers) {
        const std::string text = readAll(w.out);
        char* at = const_cast<char*>(text.c_str());
        completed += static_cast<int>(std::strtol(at, &at, 10));
        broken += static_cast<int>(std::strtol(at, &at, 10));
        for (char* next = at;; at = next) {
            const double ms = std::strtod(at, &next);
            if (next == at) break;
            latencies.push_back(ms);
        }
    }
    const ProcessUsage after = processUsage(broker.pid());
    const double seconds = (nowMs() - start) / 1000;
    int status = 0;
    for (const Worker& w : workers) waitpid(w.pid, &status, 0);
    const double moves = static_cast<double>(latencies.size());
    std::printf("%d games at once on one mosquitto (%d clients) in %d processes, a coin every %d ms per game: "
                "%d completed the same on both sides, %d broken, %.0f coins in %.1f s\n",
                GAMES, 2 * GAMES, GAMES / WORKER_GAMES, MOVE_GAP_MILLISECONDS, completed, broken, moves, seconds);
    reportSpread("online scale: coin's key to the other device", "program", latencies, "ms");
    reportRow("online scale: games of 500 not completed the same on both sides", "", {double(GAMES - completed), {}, GAMES},
              atMost(0));
    reportRow("online scale: coin's key to the other device", "ms", {median(latencies), {}, int(moves)}, noTarget());
    reportRow("online scale: the same, 99th percentile", "ms", {percentile(latencies, 99), {}, int(moves)}, atMost(100));
    reportRow("online scale: broker's processor time per coin", "us",
              {moves > 0 ? (after.cpuNs - before.cpuNs) / 1000 / moves : 0, {}, int(moves)}, noTarget());
    return 0;
}
