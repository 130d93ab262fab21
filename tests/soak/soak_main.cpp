// The soak: whole programs of one edition on the scripted host, one after the other, each
// fed random keys until it ends, until a number of keys or of seconds is used up. Each
// program plays against the opponent its seed picks: two people, or the computer at one of
// its levels on either side, its dice seeded with the program's seed. At every wait for a
// key and at every pause the game is checked (tests/soak/game_checks.h), and so is what the
// screens show of it (tests/soak/screen_checks.h); keys typed during the computer's pauses
// must be dropped; every program must end through the farewell with exit code 0; a program
// that stops reading keys for --hang-seconds is a hang. The soak's seed is printed at the
// start; on a failure the seed that replays the failing program is printed too (for the
// sanitizers' reports as far as their runtime lets it), and the exit code is 1. The last
// line counts the games and programs that ended, per opponent.
//
//   drobbletop_soak EDITION [--keys N] [--seconds S] [--seed S] [--hang-seconds S]
//
// Without --seed the seed is fresh. Each program's seed follows from the one before, so
// `--seed` with a printed program seed replays that program first.
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

#include "flow/front_door.h"
#include "platform/graphics_device.h"
#include "platform/scripted/scripted_host.h"
#include "platform/screen_transcript.h"
#include "tests/soak/game_checks.h"
#include "tests/soak/played_editions.h"
#include "tests/soak/random_keys.h"
#include "tests/soak/screen_checks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_SANITIZED 1
#endif
#ifdef SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Settings {
    EditionKind edition = EditionKind::Text;
    std::uint64_t keys = 0;  // 0: no limit
    double seconds = 0;      // 0: no limit
    std::uint64_t seed = 0;
    double hangSeconds = 10;
};

struct Totals {
    std::uint64_t keys = 0, programs = 0, wins = 0, draws = 0;
    std::array<std::uint64_t, OPPONENTS> gamesBy{}, programsBy{};  // by the index of the opponent
};

// What the crash and hang reports need, readable from a signal handler and the watchdog.
std::atomic<std::uint64_t> programSeed{0};
std::atomic<std::uint64_t> keysWaitedFor{0};
char editionName[16] = "";

// One program of the soak: its opponent, its keys so far, the game as last seen, and the
// budget.
struct ProgramRun {
    const Settings* settings;
    Totals* totals;
    Clock::time_point start;
    ScriptedHost* host;
    GameState* state;
    std::size_t opponent;
    SoakRandom random;
    std::vector<KeyPress> keys{};
    GameWatch watch{};
    bool ended = false;  // whether this game's win or draw was counted
    bool budgetLeft = true;
    std::uint64_t bursts = 0;
    long pausedMilliseconds = 0;  // the host's, up to the last pause
    // The keys typed during the last pause that had some, and all of them so far.
    std::size_t pauseKeysBegin = 0, pauseKeysEnd = 0, typedDuringPauses = 0;
};

std::uint64_t splitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

void writeError(const char* text) {
    const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Async-signal-safe: no allocation, no stdio.
void reportSeed() {
    char line[160];
    char digits[24];
    std::uint64_t seed = programSeed.load();
    int n = 0;
    do digits[n++] = static_cast<char>('0' + seed % 10); while ((seed /= 10) != 0);
    std::strcpy(line, "soak: the failing program replays with: drobbletop_soak ");
    std::strcat(line, editionName);
    std::strcat(line, " --seed ");
    std::size_t at = std::strlen(line);
    while (n > 0) line[at++] = digits[--n];
    line[at] = '\0';
    std::strcat(line, " --seconds 60\n");
    writeError(line);
}

#ifndef SOAK_SANITIZED
// Without the sanitizers, whose runtime reports a crash itself and calls reportSeed.
void onCrash(int signal) {
    reportSeed();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

std::string keyList(const std::vector<KeyPress>& keys, std::size_t upTo) {
    std::string list;
    for (std::size_t i = upTo > 40 ? upTo - 40 : 0; i < upTo; ++i)
        list += (keys[i].extended ? "0+" : "") + std::to_string(keys[i].code) + " ";
    return list;
}

[[noreturn]] void fail(const ProgramRun& run, const std::string& what) {
    const std::size_t read = run.host->keysRead();
    std::fprintf(stderr,
                 "soak: %s against %s: %s, at key %zu of the program\nsoak: its last keys: %s\nsoak: the screen:\n%s",
                 editionName, opponentName(opponentAt(run.opponent)).c_str(), what.c_str(), read,
                 keyList(run.keys, read).c_str(), screenTranscript(textScreen()).c_str());
    std::fflush(stderr);
    reportSeed();
    std::_Exit(1);
}

// The clock is read at every 64th burst only: a burst costs far less than reading it.
bool budgetUsedUp(ProgramRun& run, std::size_t keysRead) {
    const Settings& s = *run.settings;
    if (s.keys != 0 && run.totals->keys + keysRead >= s.keys) return true;
    if (s.seconds != 0 && ++run.bursts % 64 == 0)
        return std::chrono::duration<double>(Clock::now() - run.start).count() >= s.seconds;
    return false;
}

void countResult(ProgramRun& run) {
    const GameState& state = *run.state;
    if (state.moveNumber == 0) run.ended = false;
    if (run.ended || state.moveNumber == 0) return;
    if (state.winner != 0) ++run.totals->wins;
    else if (state.moveNumber == BOARD_CELLS + 1) ++run.totals->draws;
    else return;
    ++run.totals->gamesBy[run.opponent];
    run.ended = true;
}

// The last key the game read: the pause drops the keys typed during it unread.
std::uint8_t lastKeyRead(const ProgramRun& run, std::size_t keysRead) {
    if (keysRead == run.pauseKeysEnd) keysRead = run.pauseKeysBegin;
    return keysRead == 0 ? 0 : run.keys[keysRead - 1].code;
}

void onWait(void* context, std::size_t keysRead) {
    ProgramRun& run = *static_cast<ProgramRun*>(context);
    keysWaitedFor.fetch_add(1, std::memory_order_relaxed);
    const std::uint8_t lastKey = lastKeyRead(run, keysRead);
    if (const char* broken = checkGame(*run.state, run.watch, lastKey, run.host->pauses())) fail(run, broken);
    const EditionKind kind = run.settings->edition;
    if (const char* broken = checkScreens(*run.state, kind, run.watch.computerPlayer, shownScreens()))
        fail(run, broken);
    if (run.host->droppedKeys() != run.typedDuringPauses) fail(run, "keys typed during a pause were not dropped");
    countResult(run);
    if (keysRead < run.keys.size()) return;
    if (!run.budgetLeft || budgetUsedUp(run, keysRead)) {
        run.budgetLeft = false;  // the host now finds the script at its end
        return;
    }
    const std::size_t from = run.keys.size();
    addRandomKeys(run.keys, run.random, run.settings->edition);
    for (std::size_t i = from; i < run.keys.size(); ++i) run.host->pressRaw(run.keys[i]);
}

// Now and then keys are typed during a pause, which must drop them. The host drops the
// keys that begin where it reads, so only when every key so far has been read; and not
// right after the last pause's keys, which the host would join to those.
void typeDuringPause(ProgramRun& run) {
    if (run.host->keysRead() != run.keys.size() || run.pauseKeysEnd == run.keys.size()) return;
    if (std::uniform_int_distribution<int>(0, 1)(run.random) == 0) return;
    const std::string typed = pauseKeys(run.random);
    run.pauseKeysBegin = run.keys.size();
    for (char ch : typed) run.keys.push_back(KeyPress{static_cast<std::uint8_t>(ch), false});
    run.pauseKeysEnd = run.keys.size();
    run.typedDuringPauses += typed.size();
    run.host->typeDuringPause(typed);
}

void onPause(void* context, std::size_t) {
    ProgramRun& run = *static_cast<ProgramRun*>(context);
    const int milliseconds = static_cast<int>(run.host->pausedMilliseconds() - run.pausedMilliseconds);
    run.pausedMilliseconds = run.host->pausedMilliseconds();
    if (const char* broken = checkPause(*run.state, run.watch, milliseconds)) fail(run, broken);
    if (const char* broken = checkScreensAtPause(*run.state, run.settings->edition, shownScreens())) fail(run, broken);
    typeDuringPause(run);
}

// From the program's seed, mixed apart from the seeds of the keys and of the next program.
std::size_t opponentOf(std::uint64_t seed) {
    return opponentAtThousandth(static_cast<int>(splitMix(seed ^ 0x6F70706F6E656E74ull) % 1000));
}

// Plays one program to its end; false when the budget ran out first.
bool playProgram(const Settings& settings, Totals& totals, Clock::time_point start, std::uint64_t seed) {
    programSeed = seed;
    ScriptedHost host;
    static GameState state;
    state = GameState{};
    const std::size_t opponent = opponentOf(seed);
    const Edition edition = playedEdition(settings.edition, opponentAt(opponent), seed);
    ProgramRun run{&settings, &totals, start, &host, &state, opponent, SoakRandom(seed)};
    run.watch.computerPlayer = computerPlayerOf(opponentAt(opponent));
    host.onWait(&onWait, &run);
    host.onPause(&onPause, &run);
    int exitCode = -1;
    try {
        runProgram(state, edition);
    } catch (const ProgramExit& exit) {
        exitCode = exit.exitCode;
    } catch (const ScriptExhausted&) {
        totals.keys += host.keysRead();
        return false;
    }
    if (exitCode != 0) fail(run, "the program ended with exit code " + std::to_string(exitCode));
    if (!showsFarewell(textScreen())) fail(run, "the program ended without the farewell");
    if (graphicsIsOpen()) fail(run, "the program ended with the graphics screen open");
    totals.keys += host.keysRead();
    ++totals.programs;
    ++totals.programsBy[opponent];
    return true;
}

void watchForHangs(const Settings& settings, const std::atomic<bool>& done) {
    std::uint64_t seen = keysWaitedFor.load();
    Clock::time_point since = Clock::now();
    while (!done.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::uint64_t now = keysWaitedFor.load();
        if (now != seen) {
            seen = now;
            since = Clock::now();
        } else if (std::chrono::duration<double>(Clock::now() - since).count() > settings.hangSeconds) {
            writeError("soak: the program has not asked for a key for too long: it hangs\n");
            reportSeed();
            std::_Exit(1);
        }
    }
}

// " two people 150 (60), easy second 20 (9), ...": the games that ended in a win or a draw,
// and the programs that ended through the farewell.
std::string byOpponent(const Totals& totals) {
    std::string text;
    for (std::size_t opponent = 0; opponent < OPPONENTS; ++opponent)
        text += (opponent == 0 ? " " : ", ") + opponentName(opponentAt(opponent)) + " " +
                std::to_string(totals.gamesBy[opponent]) + " (" + std::to_string(totals.programsBy[opponent]) + ")";
    return text;
}

[[noreturn]] void usage(const char* problem) {
    std::fprintf(stderr,
                 "soak: %s\nusage: drobbletop_soak text|graphics [--keys N] [--seconds S] [--seed S] "
                 "[--hang-seconds S]\n",
                 problem);
    std::exit(2);
}

Settings settingsFrom(int argc, char** argv) {
    if (argc < 2) usage("which edition?");
    Settings settings;
    const std::optional<EditionKind> edition = editionNamed(argv[1]);
    if (!edition) usage("no such edition");
    settings.edition = *edition;
    settings.seed = std::random_device{}() * 0x100000000ull + std::random_device{}();
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--keys") settings.keys = std::strtoull(value, nullptr, 10);
        else if (option == "--seconds") settings.seconds = std::strtod(value, nullptr);
        else if (option == "--seed") settings.seed = std::strtoull(value, nullptr, 10);
        else if (option == "--hang-seconds") settings.hangSeconds = std::strtod(value, nullptr);
        else usage("unknown option");
    }
    if (argc % 2 != 0) usage("an option without its value");
    if (settings.keys == 0 && settings.seconds == 0) usage("give --keys or --seconds");
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    const Settings settings = settingsFrom(argc, argv);
    std::snprintf(editionName, sizeof editionName, "%s", argv[1]);
#ifdef SOAK_SANITIZED
    __sanitizer_set_death_callback(&reportSeed);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, &onCrash);
#endif
    // Said first, so that even a crash that reports nothing of its own leaves the seed behind.
    std::printf("soak: %s: seed %llu\n", editionName, static_cast<unsigned long long>(settings.seed));
    std::fflush(stdout);
    std::atomic<bool> done{false};
    std::thread watchdog(watchForHangs, std::cref(settings), std::cref(done));

    Totals totals;
    const Clock::time_point start = Clock::now();
    for (std::uint64_t seed = settings.seed; playProgram(settings, totals, start, seed);) seed = splitMix(seed);
    done = true;
    watchdog.join();

    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("soak: %s: seed %llu: %llu keys in %.1f s, %llu programs ended through the farewell, "
                "%llu games won, %llu drawn; games (programs) by opponent:%s\n",
                editionName, static_cast<unsigned long long>(settings.seed),
                static_cast<unsigned long long>(totals.keys), seconds, static_cast<unsigned long long>(totals.programs),
                static_cast<unsigned long long>(totals.wins), static_cast<unsigned long long>(totals.draws),
                byOpponent(totals).c_str());
    return 0;
}
