// Both editions play the same game: one key script, from the language prompt to the end of
// the program, played on the text edition and on the graphics edition (which gets its two
// colour keys in front of the names) must go through the same boards, move numbers and
// winner, end the same way, and show the same text screens where the editions' texts agree:
// the name prompts, the result, the replay prompt and the farewell.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/front_door.h"
#include "platform/keys.h"
#include "platform/scripted/scripted_host.h"
#include "tests/flow/game_test_support.h"

namespace {

// The graphics edition's colour keys, given after the language and the menu key: red for
// player 1, blue for player 2.
constexpr std::string_view COLOUR_KEYS = "41";
constexpr std::size_t COLOURS_AFTER = 2;

// A piece of a script: characters typed, or one key without a character.
struct Step {
    std::string_view characters;
    std::optional<SpecialKey> key;
    Step(std::string_view typed) : characters(typed) {}
    Step(const char* typed) : characters(typed) {}
    Step(SpecialKey special) : key(special) {}
};

enum class Ending { Result, Quit };

struct SameGame {
    const char* name;
    char language;  // 'e' English, 'd' German
    std::vector<Step> moves;
    Ending ending;
    Cell winner;
    std::uint8_t lastMoveNumber;
};

// The script from the language prompt to the end of the program, and the key numbers at
// which both editions must show the same text screen.
struct Script {
    std::vector<KeyPress> keys;
    std::vector<std::size_t> agreeing;

    void add(const Step& step) {
        if (step.key) keys.push_back(KeyPress{scanCode(*step.key), true});
        for (char ch : step.characters) keys.push_back(KeyPress{static_cast<std::uint8_t>(ch), false});
    }
    void addAgreeing(const Step& step) {
        agreeing.push_back(keys.size());
        add(step);
    }
};

// The result waits for Enter in the graphics edition and for any key in the text edition,
// and so does the draw message: Enter does for both. The replay answer "n" is a key to the
// one and the first character of a line to the other; the farewell then waits for a key.
Script scriptOf(const SameGame& game) {
    Script script;
    script.add(std::string_view(&game.language, 1));
    script.add("s");
    script.addAgreeing("Ann\r");
    script.addAgreeing("Ben\r");
    for (const Step& step : game.moves) script.add(step);
    if (game.ending == Ending::Result) {
        if (game.winner != 0)
            script.addAgreeing("\r");
        else
            script.add("\r");
        script.addAgreeing("n\r");
    }
    script.add("x");
    return script;
}

// What the game looked like at a wait; only changes are kept, not how often each was shown.
struct GameMoment {
    Board board;
    std::uint8_t moveNumber, winner;
    friend bool operator==(const GameMoment&, const GameMoment&) = default;
};

// One program of an edition played to its end on the recording host, with the game's
// changes seen at its waits.
struct EditionRun : RecordingHost {
    GameState state;
    std::vector<GameMoment> moments;
    TextScreen last;
    int exitCode = SCRIPT_ENDED;

    EditionRun(const Edition& edition, const Script& script) {
        for (std::size_t k = 0; k < script.keys.size(); ++k) {
            if (k == COLOURS_AFTER && isGraphics(edition)) host.type(COLOUR_KEYS);
            host.pressRaw(script.keys[k]);
        }
        alsoAtEveryWait = [this](const WaitRecord&) {
            const GameMoment now{state.board, state.moveNumber, state.winner};
            if (moments.empty() || !(moments.back() == now)) moments.push_back(now);
        };
        exitCode = runScript([&] { runProgram(state, edition); });
        last = textScreen();
    }

    // The screen at key `k` of the script without the colour keys.
    const TextScreen& screenAt(std::size_t k, const Edition& edition) const {
        return textAt(k >= COLOURS_AFTER && isGraphics(edition) ? k + COLOUR_KEYS.size() : k);
    }
};

const std::vector<SameGame>& sameGames() {
    static const std::vector<SameGame> games = {
        // Rejected keys before the first coin: two wrong characters, each followed by the key
        // that dismisses its message, then three keys without a character in a row, whose
        // scan codes dismiss the messages.
        {"a horizontal line",
         'e',
         {"9k", "Qk", SpecialKey::F1, SpecialKey::Up, SpecialKey::Delete, "1122334"},
         Ending::Result, 1, 8},
        {"a vertical line of player 2", 'e', {"12123242"}, Ending::Result, 2, 9},
        {"a rising diagonal", 'd', {"12233434474"}, Ending::Result, 1, 12},
        {"a falling diagonal", 'e', {"76655454414"}, Ending::Result, 1, 12},
        // Column 1 full; then three rejections within one move: the full column, a wrong
        // key, each with its dismissing key, and Home.
        {"rejections within one move", 'e', {"11111", "1k", "0k", SpecialKey::Home, "2323232"},
         Ending::Result, 2, 13},
        {"a draw", 'e', {DRAWN_GAME}, Ending::Result, 0, 36},
        {"a last coin that fills the board with a line", 'd', {LAST_COIN_WINS}, Ending::Result, 1, 36},
        {"the quit key", 'e', {"12", "Qk", "3q"}, Ending::Quit, 0, 4},
    };
    return games;
}

TEST(EditionsSideBySide, OneScriptPlaysTheSameGameOnBothEditions) {
    const Edition text = textEdition({});
    const Edition graphics = graphicsEdition({});
    for (const SameGame& game : sameGames()) {
        SCOPED_TRACE(game.name);
        const Script script = scriptOf(game);
        const EditionRun onText(text, script);
        const EditionRun onGraphics(graphics, script);

        EXPECT_EQ(onText.exitCode, 0);
        EXPECT_EQ(onGraphics.exitCode, 0);
        EXPECT_EQ(onText.state.winner, game.winner);
        EXPECT_EQ(onText.state.moveNumber, game.lastMoveNumber);
        EXPECT_EQ(onGraphics.state.board, onText.state.board);
        EXPECT_EQ(onGraphics.state.winner, onText.state.winner);
        EXPECT_EQ(onGraphics.state.moveNumber, onText.state.moveNumber);
        EXPECT_EQ(onGraphics.moments, onText.moments);
        for (std::size_t k : script.agreeing) {
            EXPECT_NE(screenText(onText.screenAt(k, text)), "") << "at key " << k;
            EXPECT_EQ(screenText(onGraphics.screenAt(k, graphics)), screenText(onText.screenAt(k, text)))
                << "at key " << k;
            EXPECT_EQ(cursorOf(onGraphics.screenAt(k, graphics)), cursorOf(onText.screenAt(k, text)))
                << "at key " << k;
        }
        EXPECT_EQ(screenText(onGraphics.last), screenText(onText.last));
        EXPECT_EQ(onGraphics.host.keysLeft(), 0u);
    }
}

}  // namespace
