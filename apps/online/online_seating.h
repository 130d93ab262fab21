// What the programs and the pages share of an online game's start: the session's setup from
// the system's random source, the invitation screen with the code and the ways to join, and
// the wait until both seats are taken (a refused or unanswered joiner: its screen and exit
// code 1).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "apps/online/online_game.h"
#include "apps/online/online_link.h"
#include "apps/start_options.h"
#include "online/session.h"

// A broker that does not answer within this is unreachable.
inline constexpr int CONNECT_BOUND_MILLISECONDS = 8000;

// The setup of this device's session: the code given to join, or a new one, and a new
// device id, both from the system's random source; none when that cannot be read.
std::optional<SessionSetup> newSessionSetup(const StartOptions& options, OnlineEdition edition);

// The address as a player writes it again, for the join command and the page's link.
std::string brokerAddressText(const BrokerAddress& address);

// The code as the players read it: "K7QM-X2D9-TRH4-BNW3".
std::string writtenCode(const GameCode& code);

// The program and the page of an edition, as installed and as the pages' folder names it.
std::string_view editionProgram(OnlineEdition edition);
std::string_view editionPage(OnlineEdition edition);

struct Invitation {
    std::string_view program;  // the program that joins: drobbletop-txt or drobbletop-gfx
    GameCode code;
    BrokerAddress broker;
    OnlineEdition edition;
    std::string_view pages;  // the pages' address up to the page's name; empty where unknown
    bool inPage = false;     // shown by a page, which ends when its tab is closed, not by Ctrl+C
};

// The creator's text screen: the code, the command that joins and, where the broker speaks
// WebSocket, the page's link that joins; then that the code is the game's secret and that the
// device waits.
void showInvitation(const Invitation& invitation);
// The joiner's text screen while it looks for the game.
void showJoining();
// A page's text screen while it connects (the programs connect before their screen).
void showConnecting();

// Waits until the session says the seats are taken (or that this device watches); keys
// meanwhile are dropped. The creator tells of a device of another edition or version and
// waits on; a joiner refused, or one whose code names no game, closes the link, says so and
// ends the program with exit code 1 once a key is pressed (so that a window does not close
// before the line is read). `game` is the shared game, installed.
void awaitSeats(Session& session, OnlineLink& link, OnlineGame& game, bool creating);
