// The quit signals taken by a thread of their own with sigwait: no handler runs inside SDL's
// wait, so no signal can slip in between SDL's last look at its queue and its block, and the
// thread may post the event with SDL's thread-safe call, which wakes that block.
#include "platform/window/quit_signals.h"

#include <SDL2/SDL.h>
#include <pthread.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

namespace {

sigset_t held;
std::atomic<int> lastSignal{0};
std::mutex posting;
bool sdlRunning = false;  // under `posting`, as is:
bool threadStarted = false;

bool isIgnored(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

void takeSignals() {
    for (;;) {
        int signal = 0;
        if (sigwait(&held, &signal) != 0) continue;
        lastSignal = signal;
        const std::lock_guard lock(posting);
        if (!sdlRunning) continue;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

}  // namespace

// A blocked signal is not discarded even when ignored, and sigwait would take it: an ignored
// one is left out.
void holdQuitSignals() {
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM})
        if (!isIgnored(signal)) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, nullptr);
}

void answerQuitSignals() {
    const std::lock_guard lock(posting);
    sdlRunning = true;
    if (!threadStarted) std::thread(takeSignals).detach();
    threadStarted = true;
}

void stopPostingQuitSignals() {
    const std::lock_guard lock(posting);
    sdlRunning = false;
}

int quitExitCode(int otherwise) {
    const int signal = lastSignal;
    return signal != 0 ? 128 + signal : otherwise;
}
