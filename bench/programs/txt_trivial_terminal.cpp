// The yardstick of the text edition's benchmarks: the least an ncursesw program does to show
// a screen in the terminal and answer keys. It shows "ready", and for every key but "x" it
// changes one digit on the screen and the number on a status line, as a move of the game does;
// "x" ends it with the terminal restored.
#include <curses.h>

#include <clocale>

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    mvaddstr(0, 0, "ready");
    refresh();
    unsigned keys = 0;
    wint_t key = 0;
    while (get_wch(&key) != ERR && key != 'x') {
        ++keys;
        mvaddch(static_cast<int>(4 + keys % 5), static_cast<int>(10 + keys % 7 * 3), '0' + keys % 3);
        mvprintw(12, 0, "Round: %u", keys);
        refresh();
    }
    endwin();
    return 0;
}
