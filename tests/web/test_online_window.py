"""The graphics edition in a window under a private Xvfb plays the graphics page through a real
broker: the window creates the game on ws:// through the WebSocket bridge and its invitation
shows the page's link (the pages' address from DROBBLETOP_PAGES); the page is opened with that
very link. The window plays in German as player 1, the page in English as player 2: each
chooses its own colour (the page first tries the window's, refused) and types its own name, to
a win. Both devices show the frames that the same keys give at one keyboard (the board before
the winning coin, the result, the page's farewell), and the window's screenshot shows each
coin in its player's colour; "n" at the page's replay prompt ends the window with its line,
and each device ends with exit code 0."""

import shutil
import tempfile
from urllib.parse import urlsplit

from online_play import Broker, Page, game_steps, take_turns
from web_page import check, run, typed
from window_device import Display, Window, until

MOVES = '1212121'  # player 1 wins upwards in column 1, player 2 plays column 2
GREEN, MAGENTA = 2, 5
# Player 1 green; player 2 tries green (refused, its message dismissed by x), then magenta.
COLOURS = f'{GREEN}{GREEN}x{MAGENTA}'
GAME = 's' + COLOURS + 'Ann\rBen\r' + MOVES
LINK_LABEL = 'or in a browser:'


def coin_edge(column, row):
    """The left end of the outer circle of that coin, in frame pixels."""
    return 50 + 90 * (column - 1) - 39, 360 - 80 * (row - 1)


def invitation(window):
    """The code and the page link that the window's invitation shows (the link may run on
    over the next rows, up to the blank one)."""
    rows = window.await_text('Game code:')
    code = next(row.rpartition(':')[2].strip() for row in rows if 'Game code:' in row)
    label = next((at for at, row in enumerate(rows) if row.endswith(LINK_LABEL)), None)
    check(label is not None, 'the invitation shows a page link:\n' + '\n'.join(rows))
    end = rows.index('', label)
    return code, ''.join(rows[label + 1:end]).strip()


def one_keyboard_frame(browser, keys):
    """The frame that the graphics edition shows at one keyboard after `keys`, waiting."""
    _, frames = browser.native_frames('graphics', typed(keys))
    check(frames[-1][0] == 'wait', f'one keyboard waits after {keys!r}: {frames[-1]}')
    return frames[-1][-1]


def await_frame(read, expected, what):
    """Until read() gives the frame; fails naming the last one it gave."""
    shown = []

    def showing():
        shown[:] = [read()]
        return shown[0] == expected

    until(showing, lambda: f'{what}: {shown[0]} against {expected}')


def test(browser):
    broker = Broker()
    folder = tempfile.mkdtemp(prefix='drobbletop-online-window-')
    display = window = None
    try:
        display = Display(folder)
        window = Window(display, folder, ['--online=' + broker.ws()], {'DROBBLETOP_PAGES': browser.url('')})
        code, link = invitation(window)
        check(link == browser.url(f'drobbletop-gfx.html?online={broker.ws()}&join={code}'),
              f'the page link of the invitation: {link}')
        joining = urlsplit(link)
        browser.open(joining.path.lstrip('/') + '?' + joining.query)
        page = Page(browser)
        # Both seated: each at its own language prompt, as at one keyboard.
        language_prompt = one_keyboard_frame(browser, '')
        await_frame(page.screen, language_prompt, 'the page\'s language prompt')
        await_frame(window.frame, language_prompt, 'the window\'s language prompt')

        # Each device its own front door; the window waits at "start game" for the page.
        take_turns([(window, 'd', window), (page, 'e', None), (window, 's', window), (page, 's', window)])
        # Player 1's colour in the window, player 2's on the page, the taken one refused.
        take_turns([(window, str(GREEN), page), (page, str(GREEN), window)])
        window.await_text('Diese Farbe ist schon im Besitz von Spieler 1!')
        take_turns([(page, 'x', window), (page, str(MAGENTA), window)])
        # The board before the winning coin, on both as at one keyboard, each coin in its
        # player's colour in the window's screenshot.
        take_turns(game_steps(window, page, ['Ann', 'Ben'], MOVES[:-1]))
        before_win = GAME[:-1]
        shown, alone = page.screen(), one_keyboard_frame(browser, 'e' + before_win)
        check(shown == alone, f'the page\'s board is the one of one keyboard: {shown} against {alone}')
        await_frame(window.frame, one_keyboard_frame(browser, 'd' + before_win), 'the window\'s board as at one keyboard')
        coins = [(int(column), 1 + n // 2) for n, column in enumerate(MOVES[:-1])]
        window.await_pixels('each coin in its player\'s colour',
                            [('--pixel', *coin_edge(*coin), GREEN if n % 2 == 0 else MAGENTA)
                             for n, coin in enumerate(coins)])
        take_turns([(window, MOVES[-1], page)])

        shown, alone = page.screen(), one_keyboard_frame(browser, 'e' + GAME)
        check(shown == alone, f'the page\'s last frame is the one of one keyboard: {shown} against {alone}')
        window.await_text('Ann hat das Spiel gewonnen!')
        await_frame(window.frame, one_keyboard_frame(browser, 'd' + GAME), 'the window\'s last frame as at one keyboard')

        # Each device's own key at the result; "n" on the page ends the window with its line.
        take_turns([(window, '\r', window), (page, '\r', None)])
        window.await_text('Noch`n Spiel? [J/N]')
        take_turns([(page, 'n\r', window)])
        shown, alone = page.screen(), one_keyboard_frame(browser, 'e' + GAME + '\rn\r')
        check(shown == alone, f'the page\'s farewell is the one of one keyboard: {shown} against {alone}')
        window.await_text('Ben hat das Spiel verlassen.')
        page.send('x')
        browser.wait_for(browser.ended, 'the page\'s end')
        check(browser.script('return document.getElementById("end").dataset.exitCode') == '0', 'the page ends with 0')
        window.send('\r')
        code = window.exit_code()
        check(code == 0, f'the window\'s program ends with 0, not {code}: {window.errors()}')
    finally:
        for device in (window, display):
            if device:
                device.close()
        broker.close()
        shutil.rmtree(folder)


run(test)
