"""The graphics edition in a window under a private Xvfb plays the graphics page through a real
broker: the window creates the game on ws:// through the WebSocket bridge and its invitation
shows the page's link (the pages' address from DROBBLETOP_PAGES); the page is opened with that
very link. The window plays in German as player 1, the page in English as player 2: each
chooses its own colour (the page first tries the window's, refused) and types its own name, to
a win. Before each of its keys, and at the result, each device shows the frame that the same
keys give at one keyboard; the window's screenshot of the board shows each coin in its
player's colour; "n" at the page's replay prompt ends the window with its line, and each
device ends with exit code 0."""

import shutil
import sys
import tempfile
from urllib.parse import urlsplit

from online_play import Broker, Page
from web_page import Failure, check, run, typed
from window_device import Display, Window, until

MOVES = '1212121'  # player 1 wins upwards in column 1, player 2 plays column 2
GREEN, MAGENTA = 2, 5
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


def one_keyboard_frames(browser, keys):
    """The frames that the graphics edition shows at one keyboard: at first, and after each key."""
    flags, frames = browser.native_frames('graphics', typed(keys))
    check(flags == '1' * len(keys) and len(frames) == len(keys) + 1 and all(f[0] == 'wait' for f in frames),
          f'one keyboard waits once after each of {keys!r}: {flags} {frames}')
    return [frame[-1] for frame in frames]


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

        # The shared game's keys, each typed on its player's device: player 1's colour, player
        # 2's (the taken one refused, its message dismissed by x), the names, the moves.
        steps = [(window, str(GREEN)), (page, str(GREEN)), (page, 'x'), (page, str(MAGENTA)),
                 (window, 'Ann\r'), (page, 'Ben\r')] + [((window, page)[n % 2], move) for n, move in enumerate(MOVES)]
        shared = ''.join(keys for _, keys in steps)
        # Each device's frames at one keyboard, after its own language and "start game".
        frames = {window: one_keyboard_frames(browser, 'ds' + shared + '\r'),
                  page: one_keyboard_frames(browser, 'es' + shared + '\rn\r')}
        readers = {window: window.frame, page: page.screen}
        names = {window: 'the window', page: 'the page'}

        def shows(device, keys_before, what):
            # The frame at one keyboard once the two front-door keys and `keys_before` keys
            # have been taken.
            await_frame(readers[device], frames[device][keys_before], f'{names[device]}: {what}')

        # Both seated, at their language prompts; each device its own front door, and the
        # window, first at "start game", says that it waits for the page.
        for device in (window, page):
            shows(device, 0, 'the language prompt')
        window.send('d')
        page.send('e')
        shows(window, 1, 'the menu')
        window.send('s')
        window.await_text('Warte, bis das andere Gerät das Spiel startet...')
        page.send('s')

        # Each key once its device shows what one keyboard shows before it.
        taken = 2
        for number, (device, keys) in enumerate(steps):
            shows(device, taken, f'before {keys!r}')
            if number == len(steps) - 1:
                coins = [(int(column), 1 + n // 2) for n, column in enumerate(MOVES[:-1])]
                window.await_pixels('each coin in its player\'s colour',
                                    [('--pixel', *coin_edge(*coin), GREEN if n % 2 == 0 else MAGENTA)
                                     for n, coin in enumerate(coins)])
            device.send(keys)
            taken += len(keys)
        for device in (window, page):
            shows(device, taken, 'the result')
        window.await_text('Ann hat das Spiel gewonnen!')

        # Each device's own key at the result; "n" on the page ends the window with its line.
        window.send('\r')
        page.send('\r')
        for device in (window, page):
            shows(device, taken + 1, 'the replay prompt')
        page.send('n\r')
        shows(page, taken + 3, 'the farewell')
        window.await_text('Ben hat das Spiel verlassen.')
        page.send('x')
        browser.wait_for(browser.ended, 'the page\'s end')
        check(browser.script('return document.getElementById("end").dataset.exitCode') == '0', 'the page ends with 0')
        window.send('\r')
        code = window.exit_code()
        check(code == 0, f'the window\'s program ends with 0, not {code}: {window.errors()}')
    except Failure:
        if window:
            print('the window shows:\n' + '\n'.join(window.rows()), file=sys.stderr)
        raise
    finally:
        for device in (window, display):
            if device:
                device.close()
        broker.close()
        shutil.rmtree(folder)


run(test)
