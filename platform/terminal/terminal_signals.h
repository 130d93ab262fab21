// The signals that end the program while it owns the terminal.
//
// Interrupt (Ctrl+C), termination and hang-up: the handler only writes the signal's number
// into a pipe, which the key wait watches beside the terminal; the program then restores
// the terminal on its normal path and exits with 128 + the signal's number. Installed before
// ncurses starts, so that ncurses, which installs its own handlers only where it finds the
// default action, leaves these three to us. A signal the program was started with ignored
// (nohup, a background job) stays ignored.
//
// Crashes (segmentation fault, abort, bus error, arithmetic error, illegal instruction,
// quit): the handler writes a restore sequence prepared at start to the terminal and puts
// back the saved terminal modes (write and tcsetattr are both safe in a signal handler),
// then the signal takes its default course.
#pragma once

#include <string_view>

// Creates the pipe and installs the handlers of the three ending signals.
void installExitSignals();
// The pipe's end to watch for a signal that arrived.
int exitSignalDescriptor();
// The number of a signal that arrived and was not yet taken, or 0; never waits.
int takeExitSignal();

// Saves the terminal modes as they are now, before ncurses changes them, for the crash
// handler.
void saveTerminalModes();
// Installs the crash handlers with the restore sequence (copied; the part beyond the
// handler's buffer is dropped).
void installCrashRestore(std::string_view restoreBytes);
// The terminal was given back normally: the crash handlers no longer touch it.
void disarmCrashRestore();
