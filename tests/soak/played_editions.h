// The editions as their programs build them (view, colour selection, the computer), for the
// soak and the fuzzers to play on the scripted host: for two people, or against the computer
// at each level of its table, on either side.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "computer/levels.h"
#include "flow/edition.h"

// The edition of that name ("text" or "graphics"), or none for another name.
std::optional<EditionKind> editionNamed(std::string_view name);

// Whom the player at the keyboard plays against.
struct Opponent {
    const ComputerLevel* computer;  // null: two people play
    bool computerFirst;
};

// Two people first, then each level of the table with the computer as player 2 and as
// player 1.
inline constexpr std::size_t OPPONENTS = 1 + 2 * COMPUTER_LEVELS.size();
Opponent opponentAt(std::size_t index);
// How often the soak and the game fuzzers play each opponent, in thousandths, in the order
// of opponentAt, so that they take about as long as with two people alone: under the
// sanitizers a game against the perfect level costs about 50 ms, some hundred times a game
// of two people, so it plays one program or input in fifty.
inline constexpr std::array<int, OPPONENTS> OPPONENT_WEIGHTS = {540, 110, 110, 110, 110, 10, 10};
// The opponent whose share of the weights holds `thousandth`, 0-999.
std::size_t opponentAtThousandth(int thousandth);

// "two people", or the level and the computer's side: "easy second", "easy first".
std::string opponentName(Opponent opponent);
// The computer's side, 1 or 2, as the game checks take it; 0 for two people.
std::uint8_t computerPlayerOf(Opponent opponent);

// The edition as its program builds it for that opponent, the computer's dice seeded with
// `seed`. The solver also forgets what it learnt in earlier programs, so that a program
// plays the same moves whatever ran before it in the process: a printed seed replays it.
Edition playedEdition(EditionKind kind, Opponent opponent, std::uint64_t seed);
