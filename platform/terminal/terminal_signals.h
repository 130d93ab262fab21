// The signals that end the program or change its terminal while it owns the terminal, and
// the terminal's restore after a crash.
//
// Interrupt (Ctrl+C), termination and hang-up, and the resize and continue signals: the
// handler only writes the signal's number into a pipe (the self-pipe), which the key wait
// watches beside the terminal; the program then restores the terminal on its normal path and
// exits with 128 + the signal's number, or takes in the new size, or takes the terminal back
// after a stop. A signal that comes just before the wait blocks is not lost: its byte waits
// in the pipe, and poll() sees it at once. Installed before ncurses starts, so that ncurses,
// which installs its own handlers only where it finds the default action, leaves these to us.
// A signal the program was started with ignored (nohup, a background job) stays ignored.
//
// Why the self-pipe and not Linux's signalfd: signalfd reads only signals that are blocked,
// and blocked signals keep their default action, so ncurses would install its own SIGINT and
// SIGTERM handlers over them (which end the process with code 1 and skip the restore), and
// they would run wherever anything unblocks the signals (ncurses' own suspend handler swaps
// the signal mask). With handlers of our own, no one else's can take over; the crash signals
// need handlers in any case, so one mechanism serves both.
//
// Crashes (segmentation fault, abort, bus error, arithmetic error, illegal instruction) and
// every other signal whose default action ends the process (quit, alarm, the user signals,
// a broken pipe, the limits, the real-time signals, ...): the handler writes a restore
// sequence prepared at start to the terminal and puts back the saved terminal modes (write
// and tcsetattr are both safe in a signal handler), then the signal takes its default course.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Creates the pipe and installs the handlers of the ending, resize and continue signals.
void installExitSignals();
// The pipe's end to watch for a signal that arrived.
int signalDescriptor();
// The number of a signal that arrived and was not yet taken, or 0; never waits.
int takeSignal();
// True for interrupt, termination and hang-up.
bool isExitSignal(int signal);
// After the terminal's input has ended: a terminal that hangs up sends the hang-up signal to
// its session's leader, which the shell passes on to its jobs (and the kernel to the
// foreground group when the leader ends), a moment after the input has ended. Waits up to
// `milliseconds` for an ending signal and gives its number; 0 when none came, at once when
// the program was started with the hang-up signal ignored (nohup), which then never comes.
int awaitHangUp(int milliseconds);

// Saves the terminal modes as they are now, before ncurses changes them, for the crash
// handler.
void saveTerminalModes();
// Installs the crash handlers with the restore sequence (copied; the part beyond the
// handler's buffer is dropped).
void installCrashRestore(std::string_view restoreBytes);
// The terminal was given back normally: the crash handlers no longer touch it.
void disarmCrashRestore();

// The crash handler's restore sequence: the terminfo strings for plain attributes, the
// visible cursor, the keypad in its normal mode and the normal screen, one after the other,
// without their "$<...>" padding (a delay only tputs can carry out). Absent capabilities
// (null, or terminfo's (char*)-1 for "not a string") are skipped. Pure.
std::string restoreSequence(std::initializer_list<const char*> capabilities);

// True for a string capability that the terminal type lacks (null, or (char*)-1).
bool isAbsentCapability(const char* capability);
