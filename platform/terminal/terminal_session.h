// Taking over the terminal at start and giving it back, exactly as it was, on every way out.
#pragma once

// Needs a terminal on standard input and output whose type can place the cursor; without
// one it writes one line to standard error and exits with code 1. Switches to the alternate
// screen with keys read one at a time (Ctrl+C still interrupts, Ctrl+Z still suspends;
// Ctrl+S, Ctrl+Q and Ctrl+\ are keys), unechoed, with the keypad's keys decoded and Return
// as '\r'; Escape waits 25 ms for a sequence unless ESCDELAY says otherwise.
void startTerminal();

// After the program was stopped and continued: the terminal's size is read again, and the
// next paint takes the terminal over again and redraws it whole.
void resumeTerminal();

// Back to the normal screen and the terminal's own modes; does nothing when the terminal
// was already given back or never taken.
void stopTerminal();

// The ways out other than the program's own end: restore, then exit.
[[noreturn]] void endOnSignal(int signal);   // exit code 128 + the signal's number
[[noreturn]] void endOnLostTerminal();       // one line on standard error, exit code 1
