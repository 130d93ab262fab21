// The editions through apps/editions.h, as drobbletop-txt and drobbletop-gfx build them.
#include "tests/soak/played_editions.h"

#include "apps/editions.h"
#include "computer/transposition_table.h"

namespace {

// The perfect level's solver keeps what it learnt in its table for the whole process, and
// that steers which of several equally good columns it finds. The other levels search
// without it, and clearing it before each of their programs would cost a millisecond or
// more under the sanitizers for nothing.
bool searchesWithTheSolversTable(const ComputerLevel& level) { return level.column == &columnOnBoard<perfectColumn>; }

}  // namespace

std::optional<EditionKind> editionNamed(std::string_view name) {
    if (name == "text") return EditionKind::Text;
    if (name == "graphics") return EditionKind::Graphics;
    return std::nullopt;
}

Opponent opponentAt(std::size_t index) {
    if (index == 0 || index >= OPPONENTS) return {nullptr, false};
    return {&COMPUTER_LEVELS[(index - 1) / 2], (index - 1) % 2 == 1};
}

constexpr int sumOf(const std::array<int, OPPONENTS>& weights) {
    int sum = 0;
    for (int weight : weights) sum += weight;
    return sum;
}
constexpr bool everyOnePlays(const std::array<int, OPPONENTS>& weights) {
    for (int weight : weights)
        if (weight <= 0) return false;
    return true;
}
static_assert(sumOf(OPPONENT_WEIGHTS) == 1000);
// A level added to the table gets its weights here, or the build says so.
static_assert(everyOnePlays(OPPONENT_WEIGHTS));

std::size_t opponentAtThousandth(int thousandth) {
    for (std::size_t opponent = 0; opponent < OPPONENTS; ++opponent)
        if ((thousandth -= OPPONENT_WEIGHTS[opponent]) < 0) return opponent;
    return 0;
}

std::string opponentName(Opponent opponent) {
    if (opponent.computer == nullptr) return "two people";
    return std::string(opponent.computer->name) + (opponent.computerFirst ? " first" : " second");
}

std::uint8_t computerPlayerOf(Opponent opponent) {
    if (opponent.computer == nullptr) return 0;
    return opponent.computerFirst ? 1 : 2;
}

Edition playedEdition(EditionKind kind, Opponent opponent, std::uint64_t seed) {
    const StartOptions options{opponent.computer, opponent.computerFirst, seed, {}, {}};
    if (opponent.computer != nullptr && searchesWithTheSolversTable(*opponent.computer)) clearTranspositionTable();
    return kind == EditionKind::Text ? textEdition(options) : graphicsEdition(options);
}
