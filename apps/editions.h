// The two editions as the programs, their browser pages and the tests run them: for two
// players, or against the computer as the start options ask, its dice seeded as they say.
#pragma once

#include "apps/start_options.h"
#include "flow/edition.h"

Edition textEdition(const StartOptions& options);
Edition graphicsEdition(const StartOptions& options);

// The computer's part of an edition: its move and its side, or none for two players.
inline Edition withComputer(Edition edition, const StartOptions& options) {
    if (options.computer == nullptr) return edition;
    seedComputerFor(options);
    edition.computerColumn = options.computer->column;
    edition.computerPlayer = options.computerFirst ? 1 : 2;
    return edition;
}

// The practice mode and the coins the run's first game starts from, as the options ask.
inline Edition withPractice(Edition edition, const StartOptions& options) {
    static MoveString startingMoves;
    edition.practice = options.practice;
    startingMoves = options.moves.value_or(MoveString{});
    edition.startingMoves = &startingMoves;
    return edition;
}
