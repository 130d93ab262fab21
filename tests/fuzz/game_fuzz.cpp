// Fuzzes whole programs of one edition on the scripted host. The input's first byte picks
// the opponent (two people, or the computer at a level of its table on either side, as
// often as the soak plays each) and seeds the computer's dice; the rest is the key script,
// each byte a key, except that 0 and the byte after it are a key without a character (that
// byte picks a scan code of the PC's table). At every wait and every pause the game and
// what the screens show of it are checked as in the soak (tests/soak/game_checks.h,
// screen_checks.h); a program that ends must end through the farewell with exit code 0.
// The edition comes from the build: FUZZ_EDITION.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "flow/front_door.h"
#include "platform/graphics_device.h"
#include "platform/scripted/scripted_host.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/soak/game_checks.h"
#include "tests/soak/played_editions.h"
#include "tests/soak/scan_codes.h"
#include "tests/soak/screen_checks.h"

namespace {

// In this build a move of the perfect level costs up to two seconds in the first positions
// after its book. An input ends once the computer has paused this often (a few games), so
// that no input comes near the time that libFuzzer takes for a hang.
constexpr std::size_t MOST_COMPUTER_PAUSES = 24;
struct ComputerMovesUsedUp {};

struct Watch {
    const GameState* state;
    EditionKind edition;
    const ScriptedHost* host;
    const std::vector<KeyPress>* keys;
    GameWatch game;
    long pausedMilliseconds = 0;
};

void onWait(void* context, std::size_t keysRead) {
    Watch& watch = *static_cast<Watch*>(context);
    const std::uint8_t lastKey = keysRead == 0 ? 0 : (*watch.keys)[keysRead - 1].code;
    const char* broken = checkGame(*watch.state, watch.game, lastKey, watch.host->pauses());
    FUZZ_CHECK(broken == nullptr, broken);
    const char* wrongScreen = checkScreens(*watch.state, watch.edition, watch.game.computerPlayer, shownScreens());
    FUZZ_CHECK(wrongScreen == nullptr, wrongScreen);
    if (watch.host->pauses() >= MOST_COMPUTER_PAUSES) throw ComputerMovesUsedUp{};
}

void onPause(void* context, std::size_t) {
    Watch& watch = *static_cast<Watch*>(context);
    const int milliseconds = static_cast<int>(watch.host->pausedMilliseconds() - watch.pausedMilliseconds);
    watch.pausedMilliseconds = watch.host->pausedMilliseconds();
    const char* broken = checkPause(*watch.state, watch.game, milliseconds);
    FUZZ_CHECK(broken == nullptr, broken);
    const char* wrongScreen = checkScreensAtPause(*watch.state, watch.edition, shownScreens());
    FUZZ_CHECK(wrongScreen == nullptr, wrongScreen);
}

std::vector<KeyPress> keysOf(const std::uint8_t* bytes, std::size_t size) {
    std::vector<KeyPress> keys;
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0 || i + 1 == size)
            keys.push_back(KeyPress{bytes[i], false});
        else
            keys.push_back(KeyPress{scanCodeAt(bytes[++i]), true});
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const std::optional<EditionKind> kind = editionNamed(FUZZ_EDITION);
    FUZZ_CHECK(kind.has_value(), "no such edition");
    if (size == 0) return 0;
    const Opponent opponent = opponentAt(opponentAtThousandth(bytes[0] * 1000 / 256));
    const Edition edition = playedEdition(*kind, opponent, bytes[0]);
    const std::vector<KeyPress> keys = keysOf(bytes + 1, size - 1);
    ScriptedHost host;
    host.reserve(keys.size());
    for (KeyPress key : keys) host.pressRaw(key);
    static GameState state;
    state = GameState{};
    Watch watch{&state, *kind, &host, &keys, {}};
    watch.game.computerPlayer = computerPlayerOf(opponent);
    host.onWait(&onWait, &watch);
    host.onPause(&onPause, &watch);
    try {
        runProgram(state, edition);
    } catch (const ProgramExit& exit) {
        FUZZ_CHECK(exit.exitCode == 0, "the program ended with an exit code other than 0");
        FUZZ_CHECK(showsFarewell(textScreen()), "the program ended without the farewell");
        FUZZ_CHECK(!graphicsIsOpen(), "the program ended with the graphics screen open");
    } catch (const ScriptExhausted&) {
    } catch (const ComputerMovesUsedUp&) {
    }
    return 0;
}
