"""A text page plays a text edition in a terminal through a real broker: the page creates (its
invitation shows the code, the link that joins and its QR code, and goes once the terminal
has joined), the terminal joins with the code; the page plays in English as player 1, the
terminal in German as player 2, to a win. Each last screen is the one the same keys give at
one keyboard: the page's frame that of the native composition, the terminal's that of
drobbletop-txt alone."""

import tempfile

import online_play
from online_play import Broker, Terminal, settled
from web_page import check, run, typed

MOVES = '1212121'  # player 1 wins upwards in column 1


def page_shows(browser):
    return browser.frame_hash()


def test(browser):
    broker = Broker()
    folder = tempfile.mkdtemp(prefix='drobbletop-online-tmux-')
    terminal = None
    try:
        browser.open('drobbletop-txt.html?online=' + broker.ws())
        browser.wait_for(lambda: browser.script('return !document.getElementById("invitation").hidden'), 'the invitation')
        code = browser.script('return document.getElementById("invitation-code").textContent')
        link = browser.script('return document.getElementById("invitation-link").value')
        check(link.endswith('join=' + code) and 'online=' in link, f'the join link {link}')
        check(browser.script('return document.getElementById("invitation-qr").naturalWidth') > 0, 'the QR code')
        check(code in browser.script('return document.getElementById("screen").getAttribute("aria-label")'),
              'the text screen shows the code as well')

        terminal = Terminal(folder, 'joiner', ['--online=' + broker.mqtt(), '--join=' + code])
        browser.wait_for(lambda: browser.script('return document.getElementById("invitation").hidden'),
                         'the invitation to go once the terminal joined')
        # Each device its own front door, then the rendezvous at "start game".
        browser.press_and_wait(typed('es'))
        shown = settled(terminal.screen, '', 'the terminal\'s language prompt')
        terminal.send('d')
        shown = settled(terminal.screen, shown, 'the terminal\'s menu')
        page = page_shows(browser)
        terminal.send('s')
        page = settled(lambda: page_shows(browser), page, 'the game beginning on the page')
        # Each name typed on its own device, each coin dropped by the player on the move.
        for device, keys in [('page', 'Ann\r'), ('terminal', 'Ben\r')] + [
                ('page' if n % 2 == 0 else 'terminal', move) for n, move in enumerate(MOVES)]:
            if device == 'page':
                browser.press_and_wait(typed(keys))
                page = page_shows(browser)
                shown = settled(terminal.screen, shown, f'{keys!r} from the page on the terminal')
            else:
                terminal.send(keys)
                page = settled(lambda: page_shows(browser), page, f'{keys!r} from the terminal on the page')
                shown = terminal.screen()

        flags, frames = browser.native_frames('text', typed('esAnn\rBen\r' + MOVES))
        check(frames[-1][0] == 'wait' and page == frames[-1][-1],
              f'the page\'s last screen is the one of one keyboard: {page} against {frames[-1]}')
        alone = online_play.one_keyboard_screen(folder, 'dsAnn\rBen\r' + MOVES)
        check(shown == alone, f'the terminal\'s last screen is the one of one keyboard:\n{shown}\nagainst\n{alone}')
        check('Ann' in shown, 'the winner on the terminal')
    finally:
        if terminal:
            terminal.close()
        broker.close()


run(test)
