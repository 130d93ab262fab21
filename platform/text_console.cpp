// The console operations: the text screen model plus the host's keys.
#include "platform/text_console.h"

#include <algorithm>
#include <optional>

#include "platform/devices.h"
#include "platform/host.h"
#include "platform/key_wait.h"
#include "platform/keys.h"
#include "platform/shared_game.h"

namespace {

TextScreen& theScreen = mutableTextScreen();
std::optional<Key>& pendingScanCode = consoleState().pendingScanCode;
KeyOwner& currentOwner = consoleState().keyOwner;

// A prompt of the kind, taking the keys of the owner in force.
Prompt promptOf(PromptKind kind, std::span<const Choice> choices = {}) { return {kind, choices, currentOwner}; }

KeyPress waitForKeyPress(const Prompt& prompt) {
    Host& host = currentHost();
    host.present();
    return waitForKey(host, prompt);
}

bool isLineCharacter(Key key) { return key >= 0x20 && key != 0x7F; }

// In a game shared with another device, a scan code left by one owner's key is not read at
// another owner's prompt: the other device never saw that key there.
bool scanCodeReadableAt(const Prompt& prompt) {
    return sharedGame() == nullptr || consoleState().pendingScanOwner == prompt.owner;
}

// As on the PC: a key without a character is two reads, 0 and then its scan code, which may
// be the code of a character.
Key readKeyAt(const Prompt& prompt) {
    if (pendingScanCode && !scanCodeReadableAt(prompt)) pendingScanCode.reset();
    if (pendingScanCode) {
        Key scan = *pendingScanCode;
        pendingScanCode.reset();
        return scan;
    }
    KeyPress press = waitForKeyPress(prompt);
    if (press.extended) {
        pendingScanCode = press.code;
        consoleState().pendingScanOwner = prompt.owner;
        return 0;
    }
    return press.code;
}

// Keys without a character and control characters other than Enter and Backspace do
// nothing in a line; a scan code still pending from an earlier key is dropped. A click's
// answer rubs out what was typed before it.
std::size_t readLineAt(const Prompt& prompt, char* into, std::size_t capacity) {
    pendingScanCode.reset();
    std::size_t typed = 0;
    std::size_t kept = 0;
    for (;;) {
        KeyPress press = waitForKeyPress(prompt);
        if (press.replacesLine) {
            for (; typed > 0; --typed) screenRubOut(theScreen);
            kept = 0;
        }
        if (press.extended) continue;
        if (press.code == ENTER_KEY) break;
        if (press.code == BACKSPACE_KEY) {
            if (typed == 0) continue;
            if (kept == typed) --kept;
            --typed;
            screenRubOut(theScreen);
            continue;
        }
        if (!isLineCharacter(press.code) || typed == LINE_INPUT_LIMIT) continue;
        char ch = static_cast<char>(press.code);
        screenWrite(theScreen, std::string_view(&ch, 1));
        if (kept < capacity) into[kept++] = ch;
        ++typed;
    }
    screenEndLine(theScreen);
    return kept;
}

}  // namespace

void clearScreen() { screenClear(theScreen); }
void writeText(std::string_view text) { screenWrite(theScreen, text); }
void endLine() { screenEndLine(theScreen); }
void writeNumber(int value) { screenWrite(theScreen, numberToText(value).view()); }
void moveCursor(int column, int row) { screenMoveCursor(theScreen, column, row); }
int cursorRow() { return theScreen.cursorRow; }
int cursorColumn() { return theScreen.cursorColumn; }
void setTextColour(Colour colour) { screenSetForeground(theScreen, colour); }

void setKeyOwner(KeyOwner owner) { currentOwner = owner; }
KeyOwner keyOwner() { return currentOwner; }

Key readKey() { return readKeyAt(promptOf(PromptKind::AnyKey)); }

Key readChoice(std::span<const Choice> choices) { return readKeyAt(promptOf(PromptKind::Choices, choices)); }

std::size_t readLine(char* into, std::size_t capacity) { return readLineAt(promptOf(PromptKind::Line), into, capacity); }

// As on the PC: an empty answer is a carriage return, and one more line is read and set aside
// before it is judged.
Key readLineFirstChar(std::span<const Choice> choices) {
    char line[LINE_INPUT_LIMIT];
    if (readLineAt(promptOf(PromptKind::LineChoices, choices), line, sizeof line) > 0) return static_cast<Key>(line[0]);
    waitForEnter();
    return ENTER_KEY;
}

void waitForEnter() {
    char line[LINE_INPUT_LIMIT];
    readLineAt(promptOf(PromptKind::AnyKey), line, sizeof line);
}

// The clock is read once the screen shows, so that it shows for the whole pause.
PauseStart startPause() {
    Host& host = currentHost();
    host.presentNow();
    return {host.clockMilliseconds()};
}

// The host pauses even when no time is left, for the keys that came meanwhile.
void pauseDroppingKeys(PauseStart start, int milliseconds) {
    pendingScanCode.reset();
    Host& host = currentHost();
    host.present();
    const std::int64_t left = start.milliseconds + milliseconds - host.clockMilliseconds();
    host.pause(static_cast<int>(std::clamp<std::int64_t>(left, 0, milliseconds)));
}

NumberText numberToText(int value) {
    NumberText text{};
    char reversed[3];
    int n = 0;
    unsigned v = static_cast<unsigned>(value) & 0xFF;
    do {
        reversed[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    for (int i = 0; i < n; ++i) text.digits[i] = reversed[n - 1 - i];
    text.length = static_cast<std::uint8_t>(n);
    return text;
}

NumberConversion textToNumber(std::string_view text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return {text[0] - '0', 0};
    return {0, 1};
}
