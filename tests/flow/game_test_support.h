// Playing games of the text edition on the recording host and reading the screens back.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/editions.h"
#include "flow/game_flow.h"
#include "platform/text_console.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen_text.h"

// A run of playGame that returned: the players asked for another game.
inline constexpr int GAME_RETURNED = PROGRAM_RETURNED;

// One game of the text edition on the recording host, as drobbletop-txt starts it with
// `options`.
struct GameRun : RecordingHost {
    explicit GameRun(const StartOptions& options = {}) : edition(textEdition(options)) {}
    Edition edition;
    GameState state;

    GameRun& type(std::string_view keys) {
        RecordingHost::type(keys);
        return *this;
    }
    GameRun& names(std::string_view first, std::string_view second) {
        return type(first).type("\r").type(second).type("\r");
    }

    // Plays one game from its start to its end or to the end of the script.
    int play(Language language) {
        return runScript([&] { playGame(state, language, edition); });
    }

    // The text screen while the program waited for key `key` of the script.
    const TextScreen& screenAt(std::size_t key) const { return textAt(key); }
};

// Rows first to last of a screen, each without its trailing blanks, joined with '\n'.
inline std::string rowsText(const TextScreen& screen, int first, int last) {
    std::string text;
    for (int row = first; row <= last; ++row) {
        if (row > first) text += '\n';
        text += rowText(screen, row);
    }
    return text;
}

struct CursorPosition {
    int column;
    int row;
    friend bool operator==(const CursorPosition&, const CursorPosition&) = default;
};

inline CursorPosition cursorOf(const TextScreen& screen) {
    return {screen.cursorColumn, screen.cursorRow};
}

inline std::ostream& operator<<(std::ostream& out, const CursorPosition& at) {
    return out << "(column " << at.column << ", row " << at.row << ")";
}

// The digits of the text board as it stands on the screen, top row first, one row per
// line: board column k is read at screen column 20 + 6 (k - 1), board row r at screen row
// 13 - 2 r.
inline std::string boardShown(const TextScreen& screen) {
    std::string picture;
    for (int row = BOARD_ROWS; row >= 1; --row) {
        for (int column = 1; column <= BOARD_COLUMNS; ++column)
            picture += static_cast<char>(cellAt(screen, 20 + 6 * (column - 1), 13 - 2 * row).character);
        picture += '\n';
    }
    return picture;
}

// Fills every cell, so that a test sees what was cleared.
inline void fillScreenWith(char ch) {
    clearScreen();
    for (int row = 1; row <= SCREEN_ROWS; ++row) writeText(std::string(SCREEN_COLUMNS, ch));
}

// A name of `length` characters that shows where it was cut or wrapped.
inline std::string nameOfLength(std::size_t length) {
    std::string name;
    for (std::size_t i = 0; i < length; ++i) name += static_cast<char>('a' + i % 26);
    return name;
}

// A board in the same form.
inline std::string boardPicture(const Board& board) {
    std::string picture;
    for (int row = BOARD_ROWS; row >= 1; --row) {
        for (int column = 1; column <= BOARD_COLUMNS; ++column)
            picture += static_cast<char>('0' + board[cellIndex(column, row)]);
        picture += '\n';
    }
    return picture;
}

// The grid after player 1 in column 4, player 2 in column 4, player 1 in column 3: screen
// rows 1 to 13, the first one blank.
inline constexpr std::string_view EXAMPLE_GRID =
    "\n"
    "                ║     ║     ║     ║     ║     ║     ║     ║\n"
    "                ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║\n"
    "                ║     ║     ║     ║     ║     ║     ║     ║\n"
    "                ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║\n"
    "                ║     ║     ║     ║     ║     ║     ║     ║\n"
    "                ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║\n"
    "                ║     ║     ║     ║     ║     ║     ║     ║\n"
    "                ║  0  ║  0  ║  0  ║  2  ║  0  ║  0  ║  0  ║\n"
    "                ║     ║     ║     ║     ║     ║     ║     ║\n"
    "                ║  0  ║  0  ║  1  ║  1  ║  0  ║  0  ║  0  ║\n"
    "                ╚═════╩═════╩═════╩═════╩═════╩═════╩═════╝\n"
    "                   1     2     3     4     5     6     7";
// Its rows 3 to 13, below the blank first row and the first spacer row.
inline constexpr std::string_view EXAMPLE_GRID_ROWS_3_TO_13 =
    EXAMPLE_GRID.substr(EXAMPLE_GRID.find('\n', 1) + 1);

// Two games as the columns played in turn, player 1 first. A draw: the columns fill from
// the left, each almost at one go: columns 1, 2, 5 and 6 hold 1 2 1 2 1 from the bottom,
// columns 3, 4 and 7 hold 2 1 2 1 2, so that no four cells of one player line up in any
// direction.
inline constexpr std::string_view DRAWN_GAME = "11111322222433334444555557666677776";
inline constexpr std::string_view DRAWN_BOARD = "1122112\n2211221\n1122112\n2211221\n1122112\n";
// A win with the board's last coin, which makes four in row 5 at the top of column 6.
inline constexpr std::string_view LAST_COIN_WINS = "11111222223333354444455556666777776";

inline constexpr std::string_view EMPTY_BOARD =
    "0000000\n0000000\n0000000\n0000000\n0000000\n";
