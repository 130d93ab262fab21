// The online soak: games between two devices, each a process of its own running the program
// of its edition over the real online game and link (tests/online/soak/soak_device.h),
// through one mosquitto of the soak's own on a free port of 127.0.0.1 and a proxy that cuts
// some connections at random (tests/online/soak/cutting_proxy.h). Pairs of devices play side
// by side, each pair from its own seed, until the games that both devices of their pairs
// played reach --games. Each pair must end with exit code 0 on both devices, through the
// farewell, with the same games on both (tests/online/soak/game_records.h); otherwise the
// soak prints what differed and the seed that replays the pair, and the exit code is 1. A
// pair whose devices have written down no game for --pair-seconds hangs, however loaded the
// machine is otherwise. The last line counts the games.
//
//   drobbletop_online_soak [--games N] [--parallel P] [--seed S] [--cut-percent C]
//                          [--games-per-program G] [--pair-seconds S]
//
// Without --seed the seed is fresh; each pair's seed follows from the one before, so `--seed`
// with a printed pair seed replays that pair first. Which connections are cut depends on
// time, so a replay plays the same keys but need not cut the same connections.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/online/link/test_broker.h"
#include "tests/online/soak/cutting_proxy.h"
#include "tests/online/soak/game_records.h"
#include "tests/online/soak/soak_device.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Settings {
    int games = 200;
    int parallel = 8;
    std::uint64_t seed = 0;
    int cutPercent = 15;
    int gamesPerProgram = 4;
    double pairSeconds = 120;
};

// How long a creator may take to show its code.
constexpr int CODE_MILLISECONDS = 30000;

std::uint64_t splitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

struct Device {
    pid_t pid = -1;
    std::optional<int> status;
    std::string records, screens;
};

struct Pair {
    std::uint64_t seed;
    EditionKind edition;
    Device creator, joiner;
    Clock::time_point progressed;  // when a device of the pair last wrote a game down
    off_t written = 0;             // the bytes of both devices' records then
};

const char* editionName(EditionKind kind) { return kind == EditionKind::Text ? "text" : "graphics"; }

// The device as a process of this program, its standard output into `output` when given.
pid_t startDevice(const Pair& pair, const Device& device, bool creates, int port, int games, const std::string& code,
                  int output) {
    const std::uint64_t seed = splitMix(pair.seed ^ (creates ? 1 : 2));
    const std::vector<std::string> arguments = {"device",     creates ? "create" : "join", editionName(pair.edition),
                                                std::to_string(seed), std::to_string(port), std::to_string(games),
                                                device.records, device.screens, code};
    // Everything the child needs is made before the fork: the soak has a thread of its own
    // (the proxy), and a child of a process with threads may only make async-signal-safe
    // calls before exec. An allocation there can wait forever for a lock that the proxy's
    // thread held at the moment of the fork (the sanitizers' allocator takes no care of forks).
    std::vector<char*> argv = {const_cast<char*>("drobbletop_online_soak")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (output >= 0) dup2(output, STDOUT_FILENO);
    execv("/proc/self/exe", argv.data());
    _exit(127);
}

// The creator's "code XXXX-XXXX-XXXX-XXXX" line, or none when it does not come in time.
std::optional<std::string> readCode(int from) {
    std::string text;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(CODE_MILLISECONDS);
    while (text.find('\n') == std::string::npos && Clock::now() < end) {
        pollfd readable{from, POLLIN, 0};
        if (poll(&readable, 1, 100) <= 0) continue;
        char bytes[64];
        const ssize_t got = read(from, bytes, sizeof bytes);
        if (got <= 0) break;
        text.append(bytes, static_cast<std::size_t>(got));
    }
    if (text.rfind("code ", 0) != 0 || text.find('\n') == std::string::npos) return std::nullopt;
    return text.substr(5, text.find('\n') - 5);
}

std::vector<std::string> linesOf(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string contentsOf(const std::string& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Soak {
public:
    Soak(const Settings& settings, TestBroker& broker, int port)
        : settings_(settings), broker_(broker), folder_(broker.folder()), port_(port), nextSeed_(settings.seed) {}

    void run() {
        while (games_ < settings_.games || !pairs_.empty()) {
            while (games_ + gamesUnderWay() < settings_.games && static_cast<int>(pairs_.size()) < settings_.parallel)
                startPair();
            reapDevices();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    int games() const { return games_; }
    int programs() const { return programs_; }

private:
    int gamesUnderWay() const { return static_cast<int>(pairs_.size()) * settings_.gamesPerProgram; }

    void startPair() {
        Pair pair{nextSeed_, splitMix(nextSeed_) % 2 == 0 ? EditionKind::Text : EditionKind::Graphics, {}, {}, Clock::now()};
        nextSeed_ = splitMix(nextSeed_);
        const std::string stem = folder_ + "/pair-" + std::to_string(pair.seed);
        pair.creator = {-1, std::nullopt, stem + "-creator.records", stem + "-creator.screens"};
        pair.joiner = {-1, std::nullopt, stem + "-joiner.records", stem + "-joiner.screens"};
        int code[2];
        if (pipe(code) != 0) fail(pair, "no pipe for the code");
        pair.creator.pid = startDevice(pair, pair.creator, true, port_, settings_.gamesPerProgram, "", code[1]);
        close(code[1]);
        pairs_.push_back(pair);
        const std::optional<std::string> written = readCode(code[0]);
        close(code[0]);
        if (!written) {
            // Whether it is still waiting, or ended (and how), for the report.
            int status = 0;
            const bool ended = waitpid(pair.creator.pid, &status, WNOHANG) == pair.creator.pid;
            const std::string what = "the creator showed no code; " +
                                     (!ended ? std::string("it still runs")
                                      : WIFEXITED(status) ? "it ended with exit code " + std::to_string(WEXITSTATUS(status))
                                                          : "it was killed by signal " + std::to_string(WTERMSIG(status)));
            fail(pairs_.back(), what.c_str());
        }
        pairs_.back().joiner.pid =
            startDevice(pair, pair.joiner, false, port_, settings_.gamesPerProgram, *written, -1);
    }

    static off_t sizeOf(const std::string& file) {
        struct stat status{};
        return stat(file.c_str(), &status) == 0 ? status.st_size : 0;
    }

    static double secondsWithoutProgress(Pair& pair) {
        const off_t written = sizeOf(pair.creator.records) + sizeOf(pair.joiner.records);
        if (written != pair.written) {
            pair.written = written;
            pair.progressed = Clock::now();
        }
        return std::chrono::duration<double>(Clock::now() - pair.progressed).count();
    }

    void reapDevices() {
        int status = 0;
        for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;) {
            for (Pair& pair : pairs_)
                for (Device* device : {&pair.creator, &pair.joiner})
                    if (device->pid == pid) device->status = status;
        }
        for (std::size_t i = 0; i < pairs_.size();) {
            Pair& pair = pairs_[i];
            if (pair.creator.status && pair.joiner.status) {
                judge(pair);
                pairs_.erase(pairs_.begin() + static_cast<long>(i));
                continue;
            }
            if (secondsWithoutProgress(pair) > settings_.pairSeconds)
                fail(pair, "its devices have written down no game for too long: they hang");
            ++i;
        }
    }

    void judge(const Pair& pair) {
        for (const Device* device : {&pair.creator, &pair.joiner}) {
            const int status = *device->status;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                fail(pair, WIFEXITED(status) ? "a device ended with an exit code other than 0" : "a device was killed");
        }
        const std::vector<std::string> first = linesOf(pair.creator.records), second = linesOf(pair.joiner.records);
        if (const char* broken = compareRecords(first, second)) fail(pair, broken);
        games_ += static_cast<int>(std::min(first.size(), second.size()));
        ++programs_;
        for (const Device* device : {&pair.creator, &pair.joiner}) {
            std::remove(device->records.c_str());
            std::remove(device->screens.c_str());
        }
    }

    [[noreturn]] void fail(const Pair& pair, const char* what) {
        for (const Pair& running : pairs_)
            for (const Device* device : {&running.creator, &running.joiner})
                if (device->pid > 0 && !device->status) kill(device->pid, SIGKILL);
        std::fprintf(stderr, "soak: online %s: %s\n", editionName(pair.edition), what);
        for (const Device* device : {&pair.creator, &pair.joiner}) {
            std::fprintf(stderr, "soak: the %s's games:\n%s", device == &pair.creator ? "creator" : "joiner",
                         contentsOf(device->records).c_str());
            const std::string screens = contentsOf(device->screens);
            const std::size_t last = screens.rfind("-- ");
            std::fprintf(stderr, "soak: its last screen:\n%s", last == std::string::npos ? "" : screens.c_str() + last);
        }
        std::fprintf(stderr, "soak: the failing pair replays with: drobbletop_online_soak --seed %llu --games 1 --parallel 1\n",
                     static_cast<unsigned long long>(pair.seed));
        broker_.stop();
        std::exit(1);
    }

    const Settings& settings_;
    TestBroker& broker_;
    std::string folder_;
    int port_;
    std::uint64_t nextSeed_;
    std::vector<Pair> pairs_;
    int games_ = 0;
    int programs_ = 0;
};

[[noreturn]] void usage(const char* problem) {
    std::fprintf(stderr,
                 "soak: %s\nusage: drobbletop_online_soak [--games N] [--parallel P] [--seed S] [--cut-percent C] "
                 "[--games-per-program G] [--pair-seconds S]\n",
                 problem);
    std::exit(2);
}

Settings settingsFrom(int argc, char** argv) {
    Settings settings;
    settings.seed = std::random_device{}() * 0x100000000ull + std::random_device{}();
    if (argc % 2 != 1) usage("an option without its value");
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--games") settings.games = std::atoi(value);
        else if (option == "--parallel") settings.parallel = std::max(1, std::atoi(value));
        else if (option == "--seed") settings.seed = std::strtoull(value, nullptr, 10);
        else if (option == "--cut-percent") settings.cutPercent = std::atoi(value);
        else if (option == "--games-per-program") settings.gamesPerProgram = std::max(1, std::atoi(value));
        else if (option == "--pair-seconds") settings.pairSeconds = std::strtod(value, nullptr);
        else usage("unknown option");
    }
    return settings;
}

// "device create|join EDITION SEED PORT GAMES RECORDS SCREENS [CODE]": one device, as the
// soak starts it.
[[noreturn]] void deviceMain(int argc, char** argv) {
    if (argc < 9) usage("a device needs its settings");
    DeviceSettings device;
    device.creates = std::string_view(argv[2]) == "create";
    device.edition = std::string_view(argv[3]) == "text" ? EditionKind::Text : EditionKind::Graphics;
    device.seed = std::strtoull(argv[4], nullptr, 10);
    device.port = std::atoi(argv[5]);
    device.games = std::atoi(argv[6]);
    device.records = argv[7];
    device.screens = argv[8];
    if (argc > 9) device.code = argv[9];
    runDevice(device);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "device") deviceMain(argc, argv);
    const Settings settings = settingsFrom(argc, argv);
    std::printf("soak: online: seed %llu\n", static_cast<unsigned long long>(settings.seed));
    std::fflush(stdout);
    const Clock::time_point start = Clock::now();
    TestBroker broker;
    broker.start();
    CuttingProxy proxy(broker.port(), settings.cutPercent, settings.seed);
    Soak soak(settings, broker, proxy.port());
    soak.run();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("soak: online: seed %llu: %d games the same on both devices, %d pairs of programs ended through the "
                "farewell, %llu connections cut, in %.1f s\n",
                static_cast<unsigned long long>(settings.seed), soak.games(), soak.programs(),
                static_cast<unsigned long long>(proxy.cuts()), seconds);
    return 0;
}
