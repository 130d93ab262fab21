// The bytes that give the terminal back after a crash, where ncurses' endwin cannot be
// called: the terminfo strings for plain attributes, the visible cursor, the keypad in
// its normal mode and the normal screen, put together once at start. Pure.
#pragma once

#include <initializer_list>
#include <string>

// The capabilities' strings one after the other, without their "$<...>" padding (a delay
// only tputs can carry out). Absent capabilities (null, or terminfo's (char*)-1 for "not a
// string") are skipped.
std::string restoreSequence(std::initializer_list<const char*> capabilities);

// True for a string capability that the terminal type lacks (null, or (char*)-1).
bool isAbsentCapability(const char* capability);
