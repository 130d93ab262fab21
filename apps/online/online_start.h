// The start of a game played online, before the language prompt: the connection to the broker
// (bounded in time), then either a new game, whose code and join command stand on the screen
// until the other device has joined, or the game of the code given, joined as player 2 (or
// watched, when it has its two players already). What cannot start is one line on standard
// error and exit code 1, before the screen is taken over.
#pragma once

#include "apps/start_options.h"
#include "online/messages.h"

// Connects, before the host takes the screen; ends the program with one line when it cannot.
void connectOnline(const StartOptions& options, OnlineEdition edition, const char* program);

// With the host installed: creates or joins and waits until both seats are taken; then the
// online game is the process's shared game. Ctrl+C and the close button still end it.
void seatOnline(const StartOptions& options, const char* program);
