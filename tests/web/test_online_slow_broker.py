"""A page whose broker answers its connection 4 s late (a proxy holds the answer) is within
the connection's bound: it creates its game and shows the invitation, and a terminal joins."""

import tempfile

from online_play import Broker, page_joined_by_terminal
from web_page import check, run


def test(browser):
    broker = Broker(answer_delay=4)
    folder = tempfile.mkdtemp(prefix='drobbletop-online-tmux-')
    terminal = None
    try:
        _, terminal = page_joined_by_terminal(browser, broker, folder)
        check(not browser.ended(), f'the page plays on: {browser.end_notice()!r}')
    finally:
        if terminal:
            terminal.close()
        broker.close()


run(test)
