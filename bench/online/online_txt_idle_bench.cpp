// Idle benchmark of drobbletop-txt online, in 80 x 25 pseudo-terminals: pairs that joined a
// game through a private mosquitto wait at the first move prompt, the creator at its own and
// the joiner at the other player's, beside the program at one keyboard at the same prompt
// (the shared online idle benchmark).
#include <memory>
#include <string>
#include <string_view>

#include "bench/online/online_idle.h"
#include "bench/programs/txt_game_steps.h"

namespace {

enum Device : unsigned { CREATOR = 1, JOINER = 2 };

// A key typed on one device of the pair, and the text each device then shows (empty: none
// to wait for).
struct PairStep {
    Device typist;
    std::string_view key, creatorShows, joinerShows;
};
// Each device's own front door; the game begins once both chose "start game" (the first to
// choose it waits); each player types the own name and the other device shows it.
constexpr PairStep STEPS_TO_THE_BOARD_ONLINE[] = {
    {CREATOR, "", "_e_nglish", "_e_nglish"},
    {CREATOR, "e", "_e_nd", ""},
    {JOINER, "e", "", "_e_nd"},
    {CREATOR, "s", "", ""},
    {JOINER, "s", "player 1:", "player 1:"},
    {CREATOR, "Ann\r", "player 2:", "player 2:"},
    {JOINER, "Ben\r", "Round:", "Round:"},
};

bool followPairSteps(PtySession& creator, PtySession& joiner) {
    for (const PairStep& step : STEPS_TO_THE_BOARD_ONLINE) {
        if (!(step.typist == CREATOR ? creator : joiner).send(step.key)) return false;
        for (auto [session, shows] : {std::pair{&creator, step.creatorShows}, std::pair{&joiner, step.joinerShows}})
            if (!shows.empty() && !session->readUntil(shows, SCREEN_TIMEOUT)) return false;
    }
    return true;
}

}  // namespace

int main() {
    const std::string program = besideThisProgram(TEXT_EDITION.program);
    TestBroker broker;
    broker.start();
    const auto openAlone = [&] {
        auto session = std::make_unique<PtySession>(program, 80, 25);
        if (!followSteps(*session, STEPS_TO_THE_BOARD)) return std::unique_ptr<PtySession>();
        session->settle(std::chrono::milliseconds(100));
        return session;
    };
    const auto openPair = [&](CreatedGames& games) {
        OnlinePair<PtySession> pair;
        const std::string online = onlineArgument(broker);
        pair.creator = std::make_unique<PtySession>(program, 80, 25, "xterm-256color", online.c_str());
        const std::optional<std::string> code = games.next(CODE_TIMEOUT);
        if (!code) return OnlinePair<PtySession>{};
        const std::string joining = launcher(broker, "join-" + *code, program, online + " --join=" + *code);
        pair.joiner = std::make_unique<PtySession>(joining, 80, 25);
        if (!followPairSteps(*pair.creator, *pair.joiner)) return OnlinePair<PtySession>{};
        pair.creator->settle(std::chrono::milliseconds(100));
        pair.joiner->settle(std::chrono::milliseconds(100));
        return pair;
    };
    return onlineIdleBenchmark<PtySession>(TEXT_EDITION, broker, openAlone, openPair);
}
