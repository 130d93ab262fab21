// Noting the quit signal in front of SDL's own handler, which then wakes the event wait.
#include "platform/window/quit_signals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t lastSignal = 0;
struct sigaction sdlInterrupt {};
struct sigaction sdlTerminate {};

// Only installed over a plain handler of SDL's, which it then calls.
void onQuitSignal(int signal) {
    lastSignal = signal;
    (signal == SIGINT ? sdlInterrupt : sdlTerminate).sa_handler(signal);
}

void wrap(int signal, struct sigaction& previous) {
    sigaction(signal, nullptr, &previous);
    // An ignored signal (SIGINT in a background job) stays ignored; with no handler of
    // SDL's the signal keeps its default course.
    if ((previous.sa_flags & SA_SIGINFO) != 0 || previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN)
        return;
    struct sigaction ours {};
    ours.sa_handler = onQuitSignal;
    sigemptyset(&ours.sa_mask);
    sigaction(signal, &ours, nullptr);
}

}  // namespace

void noteQuitSignals() {
    wrap(SIGINT, sdlInterrupt);
    wrap(SIGTERM, sdlTerminate);
}

int quitExitCode(int otherwise) { return lastSignal != 0 ? 128 + lastSignal : otherwise; }
