"""A page asked to play online with a broker that cannot be reached says so in both languages
within the bound, and starts nothing; a game at one keyboard fetches none of the online
scripts."""

import time

from online_play import free_port
from web_page import check, run


def test(browser):
    browser.open('drobbletop-txt.html')
    fetched = browser.script('return performance.getEntriesByType("resource").map(e => e.name)')
    check(not [name for name in fetched if '/online/' in name], f'no online script at one keyboard: {fetched}')

    address = f'ws://127.0.0.1:{free_port()}'
    started = time.monotonic()
    browser.driver.get(browser.url('drobbletop-txt.html?online=' + address))
    browser.wait_for(browser.ended, 'the notice', seconds=15)
    notice = browser.end_notice()
    check(f'Der Broker „{address}“ ist nicht erreichbar.' in notice and
          f'The broker “{address}” cannot be reached.' in notice, f'the notice in both languages: {notice!r}')
    check(time.monotonic() - started < 12, 'the attempt gives up within its bound')
    check(browser.script('return document.getElementById("end").dataset.exitCode') == '1', 'exit code 1')
    # The browser logs each refused WebSocket connection; nothing else may be logged.
    browser.collect_console()
    browser.console = [entry for entry in browser.console if 'WebSocket connection to' not in entry['message']]


run(test)
