// Unit tests of the console operations on the scripted host: single keys and the pending
// scan code of a key without a character, the line input with its echo, Backspace and
// limit, the line readers built on it, and the number conversions.
#include "platform/text_console.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen_text.h"

namespace {

// Roomier than the 126 characters a line can hold, so a test that goes through readName meets the
// line limit and not the end of the buffer.
constexpr std::size_t NAME_CAPACITY = 255;

// The screen and the count of presents at every key wait.
using Waits = RecordingHost;

// The result is cut by the returned length, not by a terminator. The array starts uninitialised,
// so a length that is too long shows up as stray characters in the comparison.
std::string readName() {
    char name[NAME_CAPACITY];
    std::size_t length = readLine(name, sizeof name);
    return {name, length};
}

// Column and row count from 1, as moveCursor takes them. The defaulted comparison and the stream
// operator let EXPECT_EQ compare both at once and print them when they differ.
struct Cursor {
    int column;
    int row;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};
std::ostream& operator<<(std::ostream& out, const Cursor& c) {
    return out << "(" << c.column << ", " << c.row << ")";
}
Cursor cursorOf(const TextScreen& screen) { return {screen.cursorColumn, screen.cursorRow}; }

// ---------------------------------------------------------------------------------------
// Single keys

TEST(ReadKey, ReturnsEachCharacterAsTypedWithoutEchoOrCursorMove) {
    Waits waits;
    // Carriage return, Backspace and Tab are in the list because a single key read must hand them
    // over without acting on the screen. NUL is left out: a zero from readKey is also what
    // announces a scan code.
    const std::string typed = "aAzZ09 \r\b\t\x1B\x01\x7F\x82\xE1\xFF";
    waits.host.type(typed);
    moveCursor(10, 4);
    // A copy, because textScreen() refers to the live screen, and a reference would compare that
    // screen with itself.
    const TextScreen before = textScreen();
    for (char expected : typed) {
        // Where char is signed, \xFF would be printed as -1; going through unsigned char prints
        // 255.
        SCOPED_TRACE(testing::Message() << "key " << int{static_cast<unsigned char>(expected)});
        EXPECT_EQ(readKey(), static_cast<Key>(expected));
    }
    EXPECT_EQ(textScreen().cells, before.cells);
    EXPECT_EQ(cursorOf(textScreen()), (Cursor{10, 4}));
    EXPECT_EQ(waits.host.keysRead(), typed.size());
}

TEST(ReadKey, AKeyWithoutACharacterGivesZeroThenItsScanCodeWithoutAnotherWait) {
    struct Case {
        const char* name;
        KeyPress key;
        Key scanCode;
    };
    // Delete matters most here: its scan code 0x53 is also the letter S, so only the zero before
    // it tells the two apart.
    const Case cases[] = {
        {"F1", {scanCode(SpecialKey::F1), true}, 0x3B},
        {"F12", {scanCode(SpecialKey::F12), true}, 0x86},
        {"Up", {scanCode(SpecialKey::Up), true}, 0x48},
        {"Delete, whose scan code is the character S", {scanCode(SpecialKey::Delete), true}, 'S'},
        {"Alt+X", {altScanCode('x').value(), true}, 0x2D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Waits waits;
        waits.host.pressRaw(c.key).type("q");
        EXPECT_EQ(readKey(), 0);
        EXPECT_EQ(waits.host.keysRead(), 1u);
        // Taken after the first read, whose wait has already presented, so an equal count later
        // means that the second read presented nothing.
        const std::size_t presents = waits.host.presents();
        EXPECT_EQ(readKey(), c.scanCode);
        EXPECT_EQ(waits.host.keysRead(), 1u) << "the scan code comes without asking the host";
        EXPECT_EQ(waits.host.presents(), presents) << "and without a wait";
        EXPECT_EQ(readKey(), 'q') << "the scan code is given once";
        EXPECT_EQ(waits.host.keysRead(), 2u);
    }
}

TEST(ReadKey, TwoKeysWithoutACharacterInARowGiveFourCodes) {
    Waits waits;
    waits.host.press(SpecialKey::Left).press(SpecialKey::Right);
    // The elements of a braced list are evaluated from left to right, so the array holds the codes
    // in reading order. As arguments of a function call the four reads would have no fixed order.
    const Key codes[] = {readKey(), readKey(), readKey(), readKey()};
    EXPECT_EQ(std::vector<Key>(std::begin(codes), std::end(codes)), (std::vector<Key>{0, 0x4B, 0, 0x4D}));
    EXPECT_EQ(waits.host.keysRead(), 2u);
}

TEST(ReadKey, AResetOfTheDevicesDropsAPendingScanCode) {
    {
        ScriptedHost first;
        // The scan code of F5 is left unread when this host goes out of scope. If it outlived the
        // host, the read below would return it in place of 'k'.
        first.press(SpecialKey::F5);
        EXPECT_EQ(readKey(), 0);
    }
    ScriptedHost second;  // the next run of the program in the same process
    second.type("k");
    EXPECT_EQ(readKey(), 'k');
}

// ---------------------------------------------------------------------------------------
// Line input

TEST(ReadLine, EchoesAtTheCursorInTheCurrentColourAsEachKeyIsTyped) {
    Waits waits;
    waits.host.type("Anna\r");
    writeText("Name: ");
    setTextColour(YELLOW);
    EXPECT_EQ(readName(), "Anna");

    // One record per key: four letters and Enter. Record n holds the screen as it stood before key
    // n + 1 was read, so textAt(2) shows the first two letters.
    ASSERT_EQ(waits.waits().size(), 5u);
    // rowText drops trailing blanks, so the blank after the colon is missing here, though the
    // cursor stands behind it in column 7.
    EXPECT_EQ(rowText(waits.textAt(0), 1), "Name:");
    EXPECT_EQ(rowText(waits.textAt(2), 1), "Name: An") << "shown before the third key";
    EXPECT_EQ(cursorOf(waits.textAt(2)), (Cursor{9, 1}));
    EXPECT_EQ(rowText(waits.textAt(4), 1), "Name: Anna");

    const TextScreen& screen = textScreen();
    for (int column = 7; column <= 10; ++column)
        EXPECT_EQ(foregroundOf(cellAt(screen, column, 1).attribute), YELLOW) << "column " << column;
    EXPECT_EQ(rowText(screen, 2), "");
    EXPECT_EQ(cursorOf(screen), (Cursor{1, 2})) << "Enter ends the line";
}

TEST(ReadLine, BackspaceRemovesTheLastCharacterAndNothingOnAnEmptyLine) {
    struct Case {
        const char* keys;  // \b is Backspace, \r Enter
        const char* line;
    };
    const Case cases[] = {
        {"abc\b\r", "ab"},
        {"abc\b\b\bxyz\r", "xyz"},
        {"\b\bab\r", "ab"},
        {"ab\b\b\b\bc\r", "c"},
        {"a\b\r", ""},
        {"\b\r", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys " << testing::PrintToString(std::string(c.keys)));
        ScriptedHost host;
        host.type(c.keys);
        // The prompt sits directly before the input, so a Backspace too many would erase it or
        // move the cursor into it.
        writeText(">");
        EXPECT_EQ(readName(), c.line);
        EXPECT_EQ(rowText(textScreen(), 1), ">" + std::string(c.line)) << "the prompt stays";
        EXPECT_EQ(cursorOf(textScreen()), (Cursor{1, 2}));
        EXPECT_EQ(host.keysLeft(), 0u);
    }
}

TEST(ReadLine, BackspaceGoesBackAcrossAWrappedRowBoundary) {
    {
        SCOPED_TRACE("a line wrapped from row 1 to row 2");
        Waits waits;
        waits.host.type("abcd\b\b").type("Z\r");
        // From column 78, a, b and c fill columns 78 to 80 and d lands in column 1 of row 2, which
        // leaves the cursor at (2, 2). The two Backspaces remove d and then c, the second one
        // stepping back to column 80 of row 1. Z fills that column and wraps the cursor to row 2,
        // so Enter ends in row 3.
        moveCursor(78, 1);
        EXPECT_EQ(readName(), "abZ");
        ASSERT_EQ(waits.waits().size(), 8u);
        EXPECT_EQ(cursorOf(waits.textAt(4)), (Cursor{2, 2})) << "after abcd";
        EXPECT_EQ(rowText(waits.textAt(6), 1), std::string(77, ' ') + "ab") << "after two Backspaces";
        EXPECT_EQ(rowText(waits.textAt(6), 2), "");
        EXPECT_EQ(cursorOf(waits.textAt(6)), (Cursor{80, 1}));
        EXPECT_EQ(rowText(textScreen(), 1), std::string(77, ' ') + "abZ");
        EXPECT_EQ(cursorOf(textScreen()), (Cursor{1, 3}));
    }
    {
        SCOPED_TRACE("a line that scrolled the screen when it wrapped on row 25");
        Waits waits;
        // a and b take columns 79 and 80 of row 25. The wrap after b scrolls the screen, so the
        // line now begins in row 24 and c stands in row 25. The Backspaces must follow the text to
        // where it moved: they remove c, then b at column 80 of row 24.
        waits.host.type("abc\b\b\r");
        moveCursor(1, 25);
        // Marks the row the input starts on, so that its move from row 25 to row 24 can be seen.
        // The four characters and 74 blanks reach up to column 78, just before a.
        writeText("top?");
        moveCursor(79, 25);
        EXPECT_EQ(readName(), "a");
        EXPECT_EQ(rowText(textScreen(), 24), "top?" + std::string(74, ' ') + "a");
        EXPECT_EQ(rowText(textScreen(), 25), "");
        EXPECT_EQ(cursorOf(textScreen()), (Cursor{1, 25})) << "Enter from row 24 scrolls no more";
    }
}

TEST(ReadLine, TakesAtMost126CharactersAndEnterStillEndsTheLine) {
    const std::string limit(126, 'n');
    {
        SCOPED_TRACE("keys beyond the limit are ignored");
        ScriptedHost host;
        host.type(limit).type("xyz\r");
        EXPECT_EQ(readName(), limit);
        EXPECT_EQ(rowText(textScreen(), 1), std::string(80, 'n'));
        // 126 characters are a full row of 80 and 46 more.
        EXPECT_EQ(rowText(textScreen(), 2), std::string(46, 'n'));
        EXPECT_EQ(cursorOf(textScreen()), (Cursor{1, 3}));
        EXPECT_EQ(host.keysLeft(), 0u);
    }
    {
        SCOPED_TRACE("a Backspace at the limit makes room for one more");
        ScriptedHost host;
        // x is ignored because the line is full, so the Backspace removes the last n and not x. y
        // takes the free place and z is ignored again.
        host.type(limit).type("x\b").type("yz\r");
        EXPECT_EQ(readName(), std::string(125, 'n') + "y");
        EXPECT_EQ(rowText(textScreen(), 2), std::string(45, 'n') + "y");
    }
}

TEST(ReadLine, KeysWithoutACharacterAndControlCharactersDoNothing) {
    struct Case {
        const char* name;
        KeyPress key;
    };
    // A key with a scan code arrives as two codes, and both must be dropped: otherwise Delete
    // would type an S. The plain NUL is the opposite case, a zero with no scan code behind it,
    // where dropping a second code would swallow the b that follows.
    const Case cases[] = {
        {"Up", {scanCode(SpecialKey::Up), true}},
        {"Delete, whose scan code is S", {scanCode(SpecialKey::Delete), true}},
        {"Alt+A", {altScanCode('a').value(), true}},
        {"Escape", {ESCAPE_KEY, false}},
        {"Tab", {TAB_KEY, false}},
        {"line feed", {10, false}},
        {"Ctrl+A", {1, false}},
        {"NUL", {0, false}},
        {"DEL", {0x7F, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost host;
        host.type("a").pressRaw(c.key).type("b\r");
        EXPECT_EQ(readName(), "ab");
        EXPECT_EQ(rowText(textScreen(), 1), "ab");
        EXPECT_EQ(cursorOf(textScreen()), (Cursor{1, 2}));
    }
}

TEST(ReadLine, KeepsEveryPrintableByteIncludingTheUpperHalf) {
    ScriptedHost host;
    // The typed bytes are in the console's code page while rowText gives UTF-8, hence toUtf8 in
    // the comparison. The leading blank belongs to the line and must be kept.
    const std::string typed = " ~\x80\x84\x94\x81\xE1\xBA\xFF";
    host.type(typed + "\r");
    EXPECT_EQ(readName(), typed);
    EXPECT_EQ(rowText(textScreen(), 1), toUtf8(typed));
}

TEST(ReadLine, ThePendingScanCodeOfAnEarlierKeyIsNotTyped) {
    ScriptedHost host;
    host.press(SpecialKey::Delete).type("ok\r").type("x");
    // Reads just the zero of Delete and leaves its scan code pending. If the line input took that
    // code as a character, the line would be "Sok".
    EXPECT_EQ(readKey(), 0);
    EXPECT_EQ(readName(), "ok");
    EXPECT_EQ(readKey(), 'x') << "nor given to the next single key";
}

// The game passes 255, but the line stays within any capacity it is given.
TEST(ReadLine, KeepsNoMoreThanTheCapacityWhileEditingTheWholeLine) {
    ScriptedHost host;
    // The capacity cuts the finished line, not the typing: abcde less three characters is ab, and
    // X makes it abX. Had typing stopped at three characters, the Backspaces would have emptied
    // the line and left X alone.
    host.type("abcde\b\b\bX\r");
    // The fourth element lies outside the capacity passed below and serves as a guard.
    char buffer[4] = {'-', '-', '-', '#'};
    EXPECT_EQ(readLine(buffer, 3), 3u);
    EXPECT_EQ(std::string_view(buffer, 3), "abX");
    EXPECT_EQ(buffer[3], '#') << "nothing written past the capacity";
    EXPECT_EQ(rowText(textScreen(), 1), "abX");
}

TEST(LineReaders, ReadLineFirstCharGivesTheFirstCharacterOrCarriageReturn) {
    struct Case {
        const char* keys;
        Key expected;
        std::size_t keysRead;  // the rest of the script stays unread
        const char* rows;
    };
    // After an empty line a second line is read and dropped before ENTER_KEY is returned:
    // "\rmore\r" takes 1 + 5 = 6 keys. A line emptied by Backspace counts as empty too, so "x\b\r"
    // and "y\r" take 3 + 2 = 5. The closing z shows that reading stops there.
    const Case cases[] = {
        {"yes\rz", 'y', 4, "yes"},
        {"N\rz", 'N', 2, "N"},
        {" j\rz", ' ', 3, " j"},
        {"ab\b\bn\rz", 'n', 6, "n"},
        {"\rmore\rz", ENTER_KEY, 6, "\nmore"},
        {"\r\rz", ENTER_KEY, 2, ""},
        {"x\b\ry\rz", ENTER_KEY, 5, "\ny"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys " << testing::PrintToString(std::string(c.keys)));
        ScriptedHost host;
        host.type(c.keys);
        EXPECT_EQ(readLineFirstChar({}), c.expected);
        EXPECT_EQ(host.keysRead(), c.keysRead);
        EXPECT_EQ(screenText(textScreen()), c.rows);
        // An ENTER_KEY result has used two screen lines, so the cursor ends in row 3 instead of
        // row 2.
        const int lines = c.expected == ENTER_KEY ? 2 : 1;
        EXPECT_EQ(cursorOf(textScreen()), (Cursor{1, 1 + lines}));
    }
}

TEST(LineReaders, WaitForEnterReadsOneEchoedLineAndDiscardsIt) {
    Waits waits;
    waits.host.type("any\b\r").type("z");
    writeText("Enter:");
    waitForEnter();
    EXPECT_EQ(waits.host.keysRead(), 5u);
    // The screen before the fourth key, the Backspace, with all three letters echoed.
    EXPECT_EQ(rowText(waits.textAt(3), 1), "Enter:any");
    EXPECT_EQ(rowText(textScreen(), 1), "Enter:an");
    EXPECT_EQ(cursorOf(textScreen()), (Cursor{1, 2}));
    EXPECT_EQ(readKey(), 'z');
}

// The hosts show nothing but what they present, so every read that waits presents first.
TEST(LineReaders, EveryWaitPresentsTheScreenFirst) {
    Waits waits;
    // Ten waits in all: k, F2, three keys for readName, three for readLineFirstChar, whose first
    // line is empty, and two for waitForEnter.
    waits.host.type("k").press(SpecialKey::F2).type("ab\r\rc\rd\r");
    writeText("1");
    readKey();
    writeText("2");
    readKey();
    readKey();  // the scan code: no wait
    writeText("3");
    readName();
    writeText("4");
    readLineFirstChar({});
    writeText("5");
    waitForEnter();

    ASSERT_EQ(waits.waits().size(), waits.host.keysRead());
    // Starting from zero requires a present before the very first wait as well.
    std::size_t previous = 0;
    for (std::size_t wait = 0; wait < waits.waits().size(); ++wait) {
        EXPECT_GT(waits.waits()[wait].presents, previous) << "wait " << wait;
        previous = waits.waits()[wait].presents;
    }
    // The row holding the cursor at each wait. The empty entry is the second line that
    // readLineFirstChar reads after the bare Enter.
    const std::string expectedRows[] = {"1", "12", "123", "123a", "123ab", "4", "", "c", "5", "5d"};
    ASSERT_EQ(waits.waits().size(), std::size(expectedRows));
    for (std::size_t wait = 0; wait < waits.waits().size(); ++wait)
        EXPECT_EQ(rowText(waits.textAt(wait), cursorOf(waits.textAt(wait)).row), expectedRows[wait])
            << "wait " << wait;
}

// ---------------------------------------------------------------------------------------
// Output operations and number conversions

TEST(ConsoleOutput, OperationsActOnTheOneTextScreen) {
    ScriptedHost host;
    writeText("left");
    endLine();
    setTextColour(LIGHT_GREEN);
    writeNumber(42);
    moveCursor(0, 9);  // ignored
    // Two characters fit in columns 79 and 80 and the other two continue in row 4, which leaves
    // the cursor in column 3.
    moveCursor(79, 3);
    writeText("wrap");
    // A reference to the live screen, so the checks after clearScreen see the cleared state
    // without fetching it again.
    const TextScreen& screen = textScreen();
    EXPECT_EQ(screenText(screen), "left\n42\n" + std::string(78, ' ') + "wr\nap");
    // Changing the colour leaves text already written as it was.
    EXPECT_EQ(foregroundOf(cellAt(screen, 1, 1).attribute), LIGHT_GRAY);
    EXPECT_EQ(foregroundOf(cellAt(screen, 2, 2).attribute), LIGHT_GREEN);
    EXPECT_EQ(cursorOf(screen), (Cursor{3, 4}));

    clearScreen();
    EXPECT_EQ(screenText(screen), "");
    EXPECT_EQ(cursorOf(screen), (Cursor{1, 1}));
    // The whole attribute equals the foreground colour because the background is black, which is
    // zero.
    EXPECT_EQ(cellAt(screen, 80, 25).attribute, LIGHT_GREEN) << "blank in the current colours";
}

TEST(ConsoleOutput, NumbersAreTheirDecimalDigitsWithoutLeadingBlanks) {
    struct Case {
        int value;
        const char* digits;
    };
    const Case cases[] = {{0, "0"}, {7, "7"}, {10, "10"}, {35, "35"}, {100, "100"}, {205, "205"}, {255, "255"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(numberToText(c.value).view(), c.digits);

        ScriptedHost host;
        // Starting in column 5 leaves four blanks before the number, so any padding written with
        // the digits would show as extra ones.
        moveCursor(5, 2);
        writeNumber(c.value);
        EXPECT_EQ(rowText(textScreen(), 2), "    " + std::string(c.digits));
        EXPECT_EQ(textScreen().cursorColumn, 5 + static_cast<int>(std::string_view(c.digits).size()));
    }
}

TEST(ConsoleOutput, TextToNumberGivesADigitsValueAndAnErrorForAnythingElse) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        SCOPED_TRACE(digit);
        // A single char has no terminator, so the length is given explicitly.
        const NumberConversion result = textToNumber(std::string_view(&digit, 1));
        EXPECT_EQ(result.value, digit - '0');
        EXPECT_EQ(result.errorPosition, 0);
    }
    // '/' and ':' are the direct neighbours of '0' and '9'. NUL needs its length spelled out,
    // since a view made from the literal alone would be empty.
    const std::string_view others[] = {"/", ":", "a", "O", " ", "\r", "\x1B", {"\0", 1}, "\xB0", "\xFF"};
    for (std::string_view other : others) {
        SCOPED_TRACE(testing::PrintToString(std::string(other)));
        const NumberConversion result = textToNumber(other);
        EXPECT_EQ(result.value, 0);
        EXPECT_GT(result.errorPosition, 0);
    }
}

}  // namespace
