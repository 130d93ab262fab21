// What a game is started with: two people, or one person against the computer at one of its
// levels, the computer on either side, and the computer's dice seeded from a given number or
// from the clock. One parser for the programs' command line and environment and for the
// pages' address, so that every value is taken or refused by the same rules everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "computer/levels.h"
#include "online/broker_address.h"
#include "online/game_code.h"
#include "rules/move_string.h"

struct StartOptions {
    const ComputerLevel* computer = nullptr;  // null: two people play
    bool computerFirst = false;               // the computer is player 1 and moves first
    std::optional<std::uint64_t> seed;        // the computer's dice; none: from the clock
    std::optional<BrokerAddress> broker;      // online: the broker through which two devices play
    std::optional<GameCode> join;             // online: the game to join; none: a new one
    std::optional<MoveString> moves{};        // the first game starts from these coins
    bool practice = false;                    // hints, taking back and the game's review
};

enum class StartRequest : std::uint8_t { Play, Help, Version, Refused };

// Why a start was refused.
enum class StartProblem : std::uint8_t {
    None,
    UnknownOption,
    UnknownLevel,
    BadSeed,
    BadMoves,
    Repeated,
    BadBroker,           // an address the game cannot use, or none where one is needed
    BadCode,             // a game code that is no code
    OnlineWithComputer,  // an online game is between two people
    OnlineWithPractice,  // and from the empty board, each coin for good: no practice, no moves
    JoinWithoutOnline,   // a game to join, but no broker to join it through
    PageNeedsWebSocket,  // a page reaches a broker over WebSocket only
};

struct StartParse {
    StartRequest request = StartRequest::Play;
    StartOptions options;
    StartProblem problem = StartProblem::None;
    // The refused argument, or the refused parameter, name and value, as the address gives it
    // (not decoded): the whole of it, as a refused argument is named.
    std::string_view refused;
};

// The environment variable that seeds the programs' computer, and the pages' parameter.
inline constexpr const char* SEED_VARIABLE = "DROBBLETOP_SEED";
// The broker of "--online" without an address.
inline constexpr const char* BROKER_VARIABLE = "DROBBLETOP_BROKER";

// What the programs take from their environment: each value, or null when it is not set.
struct StartEnvironment {
    const char* seed = nullptr;
    const char* broker = nullptr;
};

// The seed rule: decimal digits only, 0 to 2^64 - 1; no sign, blank, prefix or anything after.
std::optional<std::uint64_t> seedOf(std::string_view text);

// The programs' arguments after the program's name, and their environment. "--help" and
// "--version" stand alone; otherwise each of "--computer" or "--computer=LEVEL",
// "--computer-first", "--online" or "--online=BROKER", "--join=CODE", "--moves=DIGITS" and
// "--practice" may be given once,
// "--computer-first" alone playing the default level, "--online" alone the broker of
// DROBBLETOP_BROKER; an online game is not against the computer, starts from no moves and
// has no practice mode, and "--join" needs "--online". A seed that breaks the rule is refused also in a game of two, and so are moves
// that give no position to go on from (positionOfMoves).
StartParse parseCommandLine(int count, const char* const* arguments, const StartEnvironment& environment);

// The pages' address: its query ("?computer=easy&computer-first&seed=16&moves=4453&practice",
// the "?" optional), with the options' words without their dashes and "seed" for the
// variable, each at most once; a value is percent-decoded ("+" is a blank) before the same
// rules judge it.
// Parameters of other names (a link's tracking, say) are not the game's and are left alone.
// A page reaches its broker ("online=ws://...") over WebSocket only.
StartParse parsePageQuery(std::string_view query);

// Seeds the computer's dice as the options ask: from their seed, else from the clock.
void seedComputerFor(const StartOptions& options);
