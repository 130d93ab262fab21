// The bursts of the soak and how often each comes.
#include "tests/soak/random_keys.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "tests/soak/scan_codes.h"

namespace {

int between(SoakRandom& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

void typeOne(std::vector<KeyPress>& keys, int code) {
    keys.push_back(KeyPress{static_cast<std::uint8_t>(code), false});
}

void typeOneOf(std::vector<KeyPress>& keys, SoakRandom& random, std::string_view choices) {
    typeOne(keys, static_cast<unsigned char>(choices[between(random, 0, static_cast<int>(choices.size()) - 1)]));
}

void moveRun(std::vector<KeyPress>& keys, SoakRandom& random) {
    for (int n = between(random, 1, 12); n > 0; --n) typeOne(keys, between(random, '1', '7'));
}
void anyByte(std::vector<KeyPress>& keys, SoakRandom& random) { typeOne(keys, between(random, 0, 255)); }
void keyWithoutCharacter(std::vector<KeyPress>& keys, SoakRandom& random) {
    keys.push_back(KeyPress{scanCodeAt(static_cast<std::size_t>(between(random, 0, 255))), true});
}
// Any character but Enter, then Enter. Where a line meets the move prompt its characters
// are single keys, so it holds no "q", which would end nearly every game it met.
void typedLine(std::vector<KeyPress>& keys, SoakRandom& random) {
    for (int n = between(random, 0, 200); n > 0; --n) {
        const int code = between(random, 1, 255);
        typeOne(keys, code == 13 || code == 'q' ? 'x' : code);
    }
    typeOne(keys, 13);
}
void enter(std::vector<KeyPress>& keys, SoakRandom&) { typeOne(keys, 13); }
void start(std::vector<KeyPress>& keys, SoakRandom& random) { typeOneOf(keys, random, "sS"); }
void yes(std::vector<KeyPress>& keys, SoakRandom& random) { typeOneOf(keys, random, "yYjJ"); }
void colourKeys(std::vector<KeyPress>& keys, SoakRandom& random) {
    typeOne(keys, between(random, '0', '9'));
    if (between(random, 0, 1) == 0) typeOne(keys, 13);
}
void quit(std::vector<KeyPress>& keys, SoakRandom&) { typeOne(keys, 'q'); }

// Whole games that random moves seldom reach, played from the menu's start key: the board
// filled without a line, and the board filled by a coin that completes player 1's line
// (the top of column 4). Half of them with equal names, whose coins still alternate.
constexpr std::string_view DRAWN_GAME = "12113112242233533446445575567767667";
constexpr std::string_view WON_BY_THE_LAST_COIN = "12113112242433433646575565567767724";
void wholeGame(std::vector<KeyPress>& keys, SoakRandom& random, bool graphics) {
    typeOne(keys, 's');
    if (graphics) {
        const int first = between(random, 1, 9), second = 1 + (first + between(random, 0, 7)) % 9;
        typeOne(keys, '0' + first);
        typeOne(keys, '0' + second);
    }
    const bool sameNames = between(random, 0, 1) == 0;
    for (std::string_view name : {std::string_view("Ann\r"), sameNames ? std::string_view("Ann\r") : "Ben\r"})
        for (char ch : name) typeOne(keys, ch);
    if (sameNames) typeOne(keys, ' ');  // the key that dismisses the same-name warning
    for (char ch : between(random, 0, 1) == 0 ? DRAWN_GAME : WON_BY_THE_LAST_COIN) typeOne(keys, ch);
}
void wholeTextGame(std::vector<KeyPress>& keys, SoakRandom& random) { wholeGame(keys, random, false); }
void wholeGraphicsGame(std::vector<KeyPress>& keys, SoakRandom& random) { wholeGame(keys, random, true); }

struct Burst {
    void (*add)(std::vector<KeyPress>&, SoakRandom&);
    int textWeight;      // in thousandths
    int graphicsWeight;
};
constexpr std::array<Burst, 11> BURSTS = {{
    {moveRun, 415, 360},
    {anyByte, 200, 180},
    {keyWithoutCharacter, 80, 70},
    {typedLine, 50, 50},
    {enter, 60, 60},
    {start, 100, 100},
    {yes, 78, 78},
    {colourKeys, 0, 80},
    {quit, 2, 2},
    {wholeTextGame, 15, 0},
    {wholeGraphicsGame, 0, 20},
}};

}  // namespace

void addRandomKeys(std::vector<KeyPress>& keys, SoakRandom& random, EditionKind edition) {
    const bool graphics = edition == EditionKind::Graphics;
    int pick = between(random, 0, 999);
    for (const Burst& burst : BURSTS) {
        pick -= graphics ? burst.graphicsWeight : burst.textWeight;
        if (pick < 0) {
            burst.add(keys, random);
            return;
        }
    }
    moveRun(keys, random);
}

std::string pauseKeys(SoakRandom& random) {
    std::string typed;
    for (int n = between(random, 1, 8); n > 0; --n)
        typed += static_cast<char>(between(random, 0, 2) == 0 ? between(random, 1, 255) : between(random, '1', '7'));
    return typed;
}
