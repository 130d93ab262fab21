"""Key scripts of whole games, as the browser's key events, shared by the page tests."""

from web_page import check, typed, event

DRAWN_GAME = '11111322222433334444555557666677776'


def graphics_game(language, moves, colours='41', ending='\r'):
    """Language, start, the two colours, names Ann and Ben, the moves, then the result's Enter,
    the replay line "n" and the farewell's key."""
    return typed(language + 's' + colours + 'Ann\rBen\r' + moves + ending + 'n\r' + 'x')


def text_game(language, moves):
    """The same in the text edition: any key after the result, "n" at the replay prompt."""
    return typed(language + 'sAnn\rBen\r' + moves + ' ' + 'n' + 'x')


# Player 1 builds four upwards in column 1 while player 2 plays column 2; before that, a
# rejected key on move 1 (and the key that dismisses its message), column 7 filled by both
# and then refused as full, and a digit off the board.
WIN_WITH_ERRORS = 'xa' + '7777' + '7' + '7b' + '8c' + '1212121'


def whole_game_against_computer(browser, edition, opening, ending, query):
    """The human's moves of a whole game against the computer, found natively: on each turn
    the leftmost column that is not full, until the script with the ending ends the program."""
    moves = ''
    while True:
        output = browser.native_output(edition, typed(opening + moves + ending), query)
        if any(line.startswith('end') for line in output):
            return moves
        heights = [0] * 8
        for column in [int(c) for c in moves] + [int(line.split()[1]) for line in output if line.startswith('computer')]:
            heights[column] += 1
        moves += str(next(column for column in range(1, 8) if heights[column] < 5))
        check(len(moves) <= 18, 'the game ends before the board is full')
