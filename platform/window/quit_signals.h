// SIGINT and SIGTERM in the window host: each becomes SDL's quit event at any moment, start-up
// included, and the exit code still tells them apart (130 for the interrupt, 143 for SIGTERM).
#pragma once

// Call before SDL starts: holds the quit signals back from every thread of the process, so
// that none reaches SDL (which would make a quit of no known signal of it) and one that
// arrives while SDL starts waits. A signal ignored at start stays ignored.
void holdQuitSignals();

// Call once SDL's events run: a thread takes the held signals, notes each and posts SDL's
// quit event, which also wakes the host's wait for events.
void answerQuitSignals();

// Call before SDL ends: later signals are noted but no longer posted.
void stopPostingQuitSignals();

// 128 + the signal that arrived last, or `otherwise` when none did.
int quitExitCode(int otherwise);
