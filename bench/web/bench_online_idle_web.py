"""Benchmark of a page waiting in a game played online, in Debian's headless Chromium, as rows
of the one report: the graphics page joins, by its link, a game that a page in a second browser
created through a private mosquitto on 127.0.0.1 and the WebSocket bridge, and waits at the
other player's move prompt (the creator's first move) with its connection open; the processor
time of all of its browser's processes over IDLE_SECONDS and the time its main thread was busy,
beside a blank tab's in the same browser, with the targets of the one-keyboard page's idle
rows. Usage: bench_online_idle_web.py PAGES_FOLDER"""

import functools
import os
import shutil
import statistics
import sys
import tempfile
import threading
import time
from urllib.parse import urlsplit

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from bench_online_web import EDITIONS, online_browsers, start_first_game, to_the_first_move  # noqa: E402
from bench_web import BLANK_PAGE, IDLE_ROUNDS, IDLE_SECONDS, at_most, idle_seconds, row  # noqa: E402
from online_play import Page  # noqa: E402
from web_page import Failure, QuietHandler, QuietServer  # noqa: E402

EDITION = 'gfx'
WAITING = "at the other player's move prompt"
# How much longer than a page at one keyboard the joining page waits before the measured wait
# begins (after the one-keyboard rows' settling time), so that what is measured is the cost of
# waiting, not the browser's clean-up after the page's start: the heap of a page that plays
# online, MQTT.js among it, is about eight times as large, and its collection goes on until
# some 90 s after the last key.
LONGER_SETTLE_SECONDS = 65


def joining_tab(measured, creating, broker):
    """A new game created on the `creating` browser; the address of the tab that joins it on the
    `measured` browser's own server of the pages, and what brings that tab to the other
    player's move prompt once it is open."""
    keys = EDITIONS[EDITION]
    creating.open(keys['page'] + '?online=' + broker.ws())
    creator = Page(creating)
    _, link = creator.invitation()
    joining = urlsplit(link)

    def prepare():
        measured.wait_for(lambda: measured.waits() >= 1, 'the joining page')
        creator.await_seated()
        joiner = Page(measured)
        start_first_game(creator, joiner)
        to_the_first_move(creator, joiner, keys)
        time.sleep(LONGER_SETTLE_SECONDS)

    return measured.url(joining.path.lstrip('/') + '?' + joining.query), prepare


def measure(pages_folder, blank_url):
    # As the one-keyboard page's idle rows: a page left stays out of the back-forward cache,
    # whose later eviction would count into the next tab's time.
    with online_browsers(pages_folder, [['--disable-features=BackForwardCache'], ()]) as (broker, browsers):
        measured, creating = browsers
        seconds = {WAITING: [], 'blank': []}
        main_thread = {WAITING: [], 'blank': []}
        for _ in range(IDLE_ROUNDS):
            for what in seconds:
                url, prepare = joining_tab(measured, creating, broker) if what == WAITING else (blank_url, None)
                all_processes, main = idle_seconds(measured, url, prepare)
                seconds[what].append(all_processes * 1000)
                main_thread[what].append(main * 1000)
    for name, figures in (('all Chromium', seconds), ('main thread', main_thread)):
        for what, values in figures.items():
            print(f'  online page {EDITION}, {name}, {what}: median {statistics.median(values):.3f} ms, '
                  f'min {min(values):.3f}, max {max(values):.3f} over {len(values)}')
    blank, blank_main = statistics.median(seconds['blank']), statistics.median(main_thread['blank'])
    value = statistics.median(seconds[WAITING])
    row(f'online page {EDITION}: processor time of all Chromium, {IDLE_SECONDS} s {WAITING} (ref: blank tab)', 'ms',
        value, blank, '<= 1.10 x ref', at_most(1.1 * blank, value), IDLE_ROUNDS)
    value = statistics.median(main_thread[WAITING])
    row(f'online page {EDITION}: main thread busy, {IDLE_SECONDS} s {WAITING} (ref: blank tab)', 'ms', value,
        blank_main, '<= ref + 1 ms', at_most(blank_main + 1, value), IDLE_ROUNDS)


def main():
    # The blank tab on an address of its own, which no service worker of the pages' controls.
    others = tempfile.mkdtemp(prefix='bench-online-idle-')
    with open(os.path.join(others, 'blank.html'), 'w') as file:
        file.write(BLANK_PAGE)
    server = QuietServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=others))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        measure(sys.argv[1], f'http://127.0.0.1:{server.server_port}/blank.html')
    except Failure as failure:
        print('bench_online_idle_web:', failure, file=sys.stderr)
        return 1
    finally:
        server.shutdown()
        server.server_close()
        shutil.rmtree(others)
    return 0


if __name__ == '__main__':
    sys.exit(main())
