// Which signal asked the window host to quit. SDL turns SIGINT and SIGTERM into one quit
// event; the exit code must still tell them apart (130 for the interrupt, 143 for SIGTERM).
#pragma once

// Call after SDL is started: wraps SDL's handlers of SIGINT and SIGTERM so that the
// signal is noted before SDL posts its quit event.
void noteQuitSignals();

// 128 + the signal that arrived last, or `otherwise` when none did.
int quitExitCode(int otherwise);
