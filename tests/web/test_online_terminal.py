"""A text page plays a text edition in a terminal through a real broker: the page creates (its
invitation shows the code, the link that joins and its QR code, and goes once the terminal
has joined), the terminal joins with the code; the page plays in English as player 1, the
terminal in German as player 2, to a win. Each last screen is the one the same keys give at
one keyboard: the page's frame that of the native composition, the terminal's that of
drobbletop-txt alone."""

import tempfile
import time

import online_play
from online_play import Broker, game_steps, page_joined_by_terminal, settled, take_turns
from web_page import check, run, typed

MOVES = '1212121'  # player 1 wins upwards in column 1


def test(browser):
    broker = Broker()
    folder = tempfile.mkdtemp(prefix='drobbletop-online-tmux-')
    terminal = None
    try:
        def on_the_text_screen_too(code):
            check(code in browser.script('return document.getElementById("screen").getAttribute("aria-label")'),
                  'the text screen shows the code as well')

        page, terminal = page_joined_by_terminal(browser, broker, folder, on_the_text_screen_too)
        # Each device its own front door, then the rendezvous at "start game".
        take_turns([(page, 'es', None), (terminal, 'd', terminal), (terminal, 's', page)])
        take_turns(game_steps(page, terminal, ['Ann', 'Ben'], MOVES))

        flags, frames = browser.native_frames('text', typed('esAnn\rBen\r' + MOVES))
        shown = page.screen()
        check(frames[-1][0] == 'wait' and shown == frames[-1][-1],
              f'the page\'s last screen is the one of one keyboard: {shown} against {frames[-1]}')
        shown, alone = terminal.screen(), online_play.one_keyboard_screen(folder, 'dsAnn\rBen\r' + MOVES)
        check(shown == alone, f'the terminal\'s last screen is the one of one keyboard:\n{shown}\nagainst\n{alone}')
        check('Ann' in shown, 'the winner on the terminal')
        # The page's tab closed: the terminal says that the page's player left.
        browser.driver.switch_to.new_window('tab')
        left = browser.driver.current_window_handle
        browser.driver.switch_to.window(browser.driver.window_handles[0])
        browser.driver.close()
        browser.driver.switch_to.window(left)
        # The result stays until the terminal's own key; then it says so.
        time.sleep(1)
        check('verlassen' not in terminal.screen(), 'the result stays until the terminal\'s key')
        terminal.send(' ')
        shown = settled(terminal.screen, shown, 'the terminal after the page\'s tab closed')
        check('Ann hat das Spiel verlassen.' in shown, f'the terminal says the page left:\n{shown}')
    finally:
        if terminal:
            terminal.close()
        broker.close()


run(test)
