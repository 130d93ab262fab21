// Ending and crash signals, with handlers that only do what is safe in a signal handler. The
// handlers can reach only what is at file scope: the pipe and the crash restore live here.
#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>

namespace {

constexpr std::array<int, 3> EXIT_SIGNALS = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array<int, 2> CHANGE_SIGNALS = {SIGWINCH, SIGCONT};
// Crashes, and every other signal whose default action ends the process (the real-time
// signals too, below).
constexpr std::array<int, 19> CRASH_SIGNALS = {
    SIGSEGV, SIGABRT, SIGBUS, SIGFPE,  SIGILL,    SIGQUIT, SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ,
    SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT,
};

int pipeRead = -1;
int pipeWrite = -1;
bool hangUpHandled = false;  // SIGHUP was not ignored at start: its handler is ours

// Everything the crash handler reads, filled in before it is installed.
struct CrashRestore {
    std::array<char, 256> bytes{};
    std::size_t length = 0;
    termios inputModes{};
    termios outputModes{};
    bool haveInputModes = false;
    bool haveOutputModes = false;
};
CrashRestore crashRestore;
volatile std::sig_atomic_t crashRestoreArmed = 0;
// A stack of its own, so that the handler still runs when the crash was a stack overflow.
alignas(16) std::array<char, 64 * 1024> crashStack;

// Ending and change signals alike: the number goes into the pipe for the key wait.
void onPipedSignal(int signal) {
    int savedErrno = errno;
    auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal that ends the program: nothing is lost.
    [[maybe_unused]] ssize_t written = write(pipeWrite, &number, 1);
    errno = savedErrno;
}

void onCrashSignal(int signal) {
    if (crashRestoreArmed) {
        const CrashRestore& r = crashRestore;
        [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, r.bytes.data(), r.length);
        if (r.haveInputModes) tcsetattr(STDIN_FILENO, TCSANOW, &r.inputModes);
        if (r.haveOutputModes) tcsetattr(STDOUT_FILENO, TCSANOW, &r.outputModes);
    }
    // SA_RESETHAND has put the default action back and SA_NODEFER leaves the signal
    // unblocked, so this ends the process the way the signal would have.
    raise(signal);
}

bool isIgnored(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

void install(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void appendWithoutPadding(std::string& out, std::string_view capability) {
    while (!capability.empty()) {
        std::size_t padding = capability.find("$<");
        std::size_t end = padding == std::string_view::npos ? std::string_view::npos
                                                            : capability.find('>', padding);
        if (end == std::string_view::npos) {
            out += capability;
            return;
        }
        out += capability.substr(0, padding);
        capability.remove_prefix(end + 1);
    }
}

}  // namespace

void installExitSignals() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_NONBLOCK | O_CLOEXEC) != 0) return;  // then signals end as by default
    pipeRead = ends[0];
    pipeWrite = ends[1];
    // SA_RESTART keeps ncurses' reads and writes whole; the key wait's poll still wakes up.
    auto installPiped = [](int signal) {
        if (!isIgnored(signal)) install(signal, onPipedSignal, SA_RESTART);
    };
    hangUpHandled = !isIgnored(SIGHUP);
    for (int signal : EXIT_SIGNALS) installPiped(signal);
    for (int signal : CHANGE_SIGNALS) installPiped(signal);
}

int awaitHangUp(int milliseconds) {
    if (!hangUpHandled || pipeRead < 0) return 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        for (int signal = takeSignal(); signal != 0; signal = takeSignal())
            if (isExitSignal(signal)) return signal;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return 0;
        pollfd watched{pipeRead, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return 0;
    }
}

int signalDescriptor() { return pipeRead; }

bool isExitSignal(int signal) {
    return std::find(EXIT_SIGNALS.begin(), EXIT_SIGNALS.end(), signal) != EXIT_SIGNALS.end();
}

int takeSignal() {
    unsigned char number = 0;
    if (pipeRead < 0 || read(pipeRead, &number, 1) != 1) return 0;
    return number;
}

void saveTerminalModes() {
    crashRestore.haveInputModes = tcgetattr(STDIN_FILENO, &crashRestore.inputModes) == 0;
    crashRestore.haveOutputModes = tcgetattr(STDOUT_FILENO, &crashRestore.outputModes) == 0;
}

void installCrashRestore(std::string_view restoreBytes) {
    crashRestore.length = std::min(restoreBytes.size(), crashRestore.bytes.size());
    std::memcpy(crashRestore.bytes.data(), restoreBytes.data(), crashRestore.length);
    crashRestoreArmed = 1;
    stack_t stack{};
    stack.ss_sp = crashStack.data();
    stack.ss_size = crashStack.size();
    sigaltstack(&stack, nullptr);
    auto installRestore = [](int signal) {
        if (!isIgnored(signal)) install(signal, onCrashSignal, SA_RESETHAND | SA_NODEFER | SA_ONSTACK);
    };
    for (int signal : CRASH_SIGNALS) installRestore(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) installRestore(signal);
}

void disarmCrashRestore() { crashRestoreArmed = 0; }

bool isAbsentCapability(const char* capability) {
    return capability == nullptr || capability == reinterpret_cast<const char*>(-1);
}

std::string restoreSequence(std::initializer_list<const char*> capabilities) {
    std::string out;
    for (const char* capability : capabilities)
        if (!isAbsentCapability(capability)) appendWithoutPadding(out, capability);
    return out;
}
