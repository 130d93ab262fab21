"""What a page shows while its online game cannot go on, over the frame's bottom and to a
screen reader: its own connection cut (the bridge to the broker stopped) and back (the game
goes on where it stood, to the win the keys give at one keyboard), then the other device
switched off (killed: only its will tells)."""

import tempfile

from online_play import Broker, game_steps, page_joined_by_terminal, take_turns
from web_page import check, run, typed

MOVES = '1212121'


def test(browser):
    broker = Broker()
    folder = tempfile.mkdtemp(prefix='drobbletop-online-tmux-')
    terminal = None
    try:
        page, terminal = page_joined_by_terminal(browser, broker, folder)
        take_turns([(page, 'es', None), (terminal, 'e', terminal), (terminal, 's', page)])
        steps = game_steps(page, terminal, ['Ann', 'Ben'], MOVES)
        take_turns(steps[:4])
        check(page.notice_shown()[0] is False, 'no notice while the game goes on')

        broker.stop_bridge()
        browser.wait_for(lambda: page.notice_shown()[0], 'the notice of the lost connection')
        check('The connection is lost; trying again...' in page.notice_shown()[1], 'the notice told to a screen reader')
        browser.wait_for(lambda: 'The connection is lost' in browser.said(), 'the notice said aloud')
        broker.start_bridge()
        browser.wait_for(lambda: not page.notice_shown()[0], 'the notice to go once connected again')
        take_turns(steps[4:])
        _, frames = browser.native_frames('text', typed('esAnn\rBen\r' + MOVES))
        check(page.screen() == frames[-1][-1], 'after the lost connection the game went on where it stood')

        terminal.kill()
        browser.wait_for(lambda: page.notice_shown()[0], 'the notice of the other device gone')
        check('Waiting for the device of Ben' in page.notice_shown()[1], f'the notice names Ben: {page.notice_shown()[1]}')
    finally:
        if terminal:
            terminal.close()
        broker.close()
    # The browser logs the connections the stopped bridge refused.
    browser.collect_console()
    browser.console = [entry for entry in browser.console if 'WebSocket connection to' not in entry['message']]


run(test)
