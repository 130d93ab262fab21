// The language prompt, the main menu and the farewell: how both programs begin and end.
#include "flow/front_door.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "flow/front_door_texts.h"
#include "flow/game_flow.h"
#include "flow/key_sets.h"
#include "flow/maker.h"
#include "flow/pages.h"
#include "flow/shared_game_texts.h"
#include "flow/watch.h"
#include "platform/graphics_device.h"
#include "platform/host.h"
#include "platform/shared_game.h"
#include "platform/text_console.h"

namespace {

// As on the PC: every key but these chooses German, the zero of a key without a character
// included.
constexpr std::string_view ENGLISH_KEYS = "eE";

enum class MenuChoice : std::uint8_t { Play, Instructions, Credits, End, Wrong };

// The menu keys are the same in both languages: the German and the English initials.
struct MenuKeys {
    std::string_view keys;
    MenuChoice choice;
};
constexpr std::array<MenuKeys, 4> MENU_KEYS = {{
    {"sS", MenuChoice::Play},
    {"iIaA", MenuChoice::Instructions},
    {"cC", MenuChoice::Credits},
    {"eE", MenuChoice::End},
}};

MenuChoice choiceOf(Key key) {
    for (const MenuKeys& entry : MENU_KEYS)
        if (isOneOf(key, entry.keys)) return entry.choice;
    return MenuChoice::Wrong;
}

// The two words of the language prompt on the first row.
constexpr std::array<Choice, LANGUAGE_WORDS.size()> languageChoices() {
    std::array<Choice, LANGUAGE_WORDS.size()> choices{};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const LanguageWord& word = LANGUAGE_WORDS[i];
        choices[i] = {word.key, textCellsArea(word.column, 1, word.width), word.label};
    }
    return choices;
}
constexpr std::array<Choice, LANGUAGE_WORDS.size()> LANGUAGE_CHOICES = languageChoices();

// Each menu entry's row, below the title, the version line and an empty row; its key is the
// letter the entry marks.
constexpr int FIRST_ENTRY_ROW = 4;
constexpr std::array<Choice, MENU_KEYS.size()> menuChoices(Language language) {
    std::array<Choice, MENU_KEYS.size()> choices{};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::string_view entry = inLanguage(MENU_ENTRIES[i + 1], language);
        const int row = FIRST_ENTRY_ROW + static_cast<int>(i);
        choices[i] = {entry.substr(1, 1), textCellsArea(1, row, SCREEN_COLUMNS), entry};
    }
    return choices;
}
constexpr std::array<std::array<Choice, MENU_KEYS.size()>, 2> MENU_CHOICES = {menuChoices(Language::German),
                                                                              menuChoices(Language::English)};

// Seven lines, each ended, so that the cursor waits at the start of line 8.
void drawMenu(Language language, const Edition& edition) {
    clearScreen();
    writeTitleLine(inLanguage(GAME_TITLE, language), language);
    writeText(inLanguage(VERSION_LABEL, language));
    writeText(inEdition(VERSION_NUMBER, edition));
    endLine();
    for (const ByLanguage& entry : MENU_ENTRIES) {
        writeText(inLanguage(entry, language));
        endLine();
    }
}

// Where the program stands, for an end that comes from the other device or the network.
struct Running {
    const GameState* state = nullptr;
    const Edition* edition = nullptr;
    Language language = Language::German;
};
Running running;

// The farewell's text below `line` (if any), a key, and the end. A game ended with the quit
// key leaves the graphics screen open.
[[noreturn]] void sayFarewell(Language language, const Edition& edition, std::string_view line, int exitCode) {
    setKeyOwner(KeyOwner::Device);
    if (isGraphics(edition)) closeGraphics();
    clearScreen();
    if (!line.empty()) {
        writeText(line);
        endLine();
    }
    writeText(inLanguage(FAREWELL, language));
    endLine();
    readKey();
    endProgram(exitCode);
}

// The other player by the name typed at their prompt, once there is one.
std::string_view otherPlayer(const GameState& state, Language language) {
    // A device that watches hears of the creator, player 1.
    const SharedGame* game = sharedGame();
    const std::uint8_t other = game != nullptr && game->localPlayer() != 1 ? 1 : 2;
    const std::string_view name = state.playerName[other - 1].view();
    return name.empty() ? inLanguage(OTHER_PLAYER, language) : name;
}

// The notice while a shared game waits, in the player's language.
std::string_view noticeWords(SharedNotice notice) {
    const Language language = running.language;
    if (notice == SharedNotice::WaitingForLink) return inLanguage(WAITING_FOR_LINK, language);
    static FixedString<NAME_CAPACITY + 40> line;
    line.assign(inLanguage(WAITING_FOR_DEVICE_OF, language));
    line.append(otherPlayer(*running.state, language));
    line.append("...");
    return line.view();
}

// One line on why the game ended, then the farewell; an end that is a failure (the devices
// out of step, the connection lost) ends with exit code 1.
[[noreturn]] void endFromOutside(SharedEnd end) {
    const Language language = running.language;
    static FixedString<NAME_CAPACITY + 80> line;
    const std::string_view why = inLanguage(SHARED_END_LINES[static_cast<std::size_t>(end)], language);
    if (namesOtherPlayer(end)) {
        line.assign(otherPlayer(*running.state, language));
        line.append(why);
    } else {
        line.assign(why);
    }
    sayFarewell(language, *running.edition, line.view(), namesOtherPlayer(end) ? 0 : 1);
}

// As on the PC: the key that dismisses the message is never a choice; the menu is drawn afresh.
void rejectKey(Language language) {
    writeText(inLanguage(WRONG_INPUT, language));
    endLine();
    readKey();
}

}  // namespace

Language chooseLanguage() {
    clearScreen();
    writeText(LANGUAGE_PROMPT);
    endLine();
    const Language language = isOneOf(readChoice(LANGUAGE_CHOICES), ENGLISH_KEYS) ? Language::English : Language::German;
    setHostLanguage(language == Language::English ? HostLanguage::English : HostLanguage::German);
    running.language = language;
    return language;
}

void mainMenu(Language language, GameState& state, const Edition& edition) {
    for (;;) {
        drawMenu(language, edition);
        switch (choiceOf(readChoice(MENU_CHOICES[static_cast<std::size_t>(language)]))) {
            case MenuChoice::Play: playGame(state, language, edition); break;
            case MenuChoice::Instructions: showInstructions(language, edition); break;
            case MenuChoice::Credits: showCredits(language, edition); break;
            case MenuChoice::End: farewell(language, edition);
            case MenuChoice::Wrong: rejectKey(language); break;
        }
    }
}

// A device that leaves a shared game tells the other one at once, before its farewell's key.
void farewell(Language language, const Edition& edition) {
    if (SharedGame* game = sharedGame()) game->leave();
    sayFarewell(language, edition, {}, 0);
}

void runProgram(GameState& state, const Edition& edition) {
    running = {&state, &edition, Language::German};
    setSharedEndHandler(endFromOutside);
    setSharedNoticeWords(noticeWords);
    const Language language = chooseLanguage();
    // A device that watches a game of two others has no menu of its own.
    if (const SharedGame* game = sharedGame(); game != nullptr && game->localPlayer() == 0)
        watchGames(state, language, edition);
    mainMenu(language, state, edition);
}
