"""Benchmark of two pages playing each other online, in Debian's headless Chromium, as rows of
the one report: each page in a browser of its own, one creating and one joining by its link
through a private mosquitto on 127.0.0.1 and the WebSocket bridge, whole games to a draw, the
creator's and the joiner's coins in turn. For every coin the time from the key-down on one page
to the other page's settled frame (the last frame before its program waits again), as the
median and the 99th percentile, beside the key-down to the own drawn frame of the same moves at
one keyboard. Usage: bench_online_web.py PAGES_FOLDER"""

import math
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from bench_web import at_most, key_to_frame, row  # noqa: E402
from games import DRAWN_GAME  # noqa: E402
from online_play import Broker, Page, game_steps, joined_by_link, take_turns  # noqa: E402
from web_page import Browser, Failure, check, typed  # noqa: E402

GAMES = 3
# The other page has settled once neither its frames nor its waits have changed for this long.
QUIET_SECONDS = 0.05
CLOCK_PROBES = 9
CLOCK_AGREEMENT_MS = 0.5

# Each edition's page and its keys besides the moves: the colours of player 1 and 2 (the
# graphics edition asks for them in every game), the key that leaves the result and the "yes"
# at the replay prompt.
EDITIONS = {
    'txt': {'page': 'drobbletop-txt.html', 'colours': '', 'result': ' ', 'again': 'y'},
    'gfx': {'page': 'drobbletop-gfx.html', 'colours': '41', 'result': '\r', 'again': 'y\r'},
}

# A page's clock against the machine's wall clock, read as the wall clock ticks on; the times
# of the page's last key that woke its program and of its last frame, as milliseconds since the
# Unix epoch (its time origin on): the key's time on one page and the frame's on the other are
# compared, once the probe has found the two browsers' clocks the same.
AT_TICK = '''const start = Date.now();
for (;;) { const wall = Date.now(), own = performance.timeOrigin + performance.now();
           if (wall !== start) return own - wall; }'''
TIMES = ('const c = drobbletopPage.counts, origin = performance.timeOrigin;'
         'return [origin + c.keyTime, origin + c.drawnTime]')
PROGRESS = 'const c = drobbletopPage.counts; return [c.frames, c.waits]'


def percentile(values, percent):
    """The smallest sample that `percent` of the samples do not exceed (nearest rank)."""
    ordered = sorted(values)
    return ordered[min(max(math.ceil(percent / 100 * len(ordered)), 1), len(ordered)) - 1]


def clock_offset(first, second):
    """How far the second browser's clock is ahead of the first one's: each page's clock read
    the moment the machine's wall clock (Date.now(), whole milliseconds) ticks on, against that
    tick, as the median of CLOCK_PROBES ticks, the one's figure less the other's."""
    return statistics.median(second.script(AT_TICK) for _ in range(CLOCK_PROBES)) - \
        statistics.median(first.script(AT_TICK) for _ in range(CLOCK_PROBES))


def settled_again(browser, before):
    """Waits until the page has drawn a frame and waited again since `before` (its frames and
    waits), and then stays so a moment."""
    browser.wait_for(lambda: all(now > then for now, then in zip(browser.script(PROGRESS), before)),
                     'the other page to draw the coin and wait again')
    shown, since = browser.script(PROGRESS), time.monotonic()
    while time.monotonic() - since < QUIET_SECONDS:
        time.sleep(0.01)
        now = browser.script(PROGRESS)
        if now != shown:
            shown, since = now, time.monotonic()


def timed_move(mover, other, key):
    """The key-down on the mover's page to the other page's settled frame, in ms."""
    before, (key_before, _) = other.script(PROGRESS), mover.script(TIMES)
    waits = mover.waits()
    mover.press(*key)
    settled_again(other, before)
    mover.wait_for(lambda: mover.waits() > waits, 'the mover\'s page to wait again')
    (key_time, _), (_, drawn_time) = mover.script(TIMES), other.script(TIMES)
    check(key_time > key_before, f'the mover\'s page took the key {key[0]!r}')
    return drawn_time - key_time


def online_games(first, second, keys):
    """GAMES drawn games of the two pages at their language prompts; each coin but a game's
    last timed on the other page."""
    pages = (first, second)
    latencies = []
    take_turns([(first, 'es', None), (second, 'e', None), (second, 's', first)])
    for game in range(GAMES):
        if game > 0:
            # Each page back at its own menu after its own "yes"; the next game begins once both
            # have chosen "start game" again.
            take_turns([(page, keys[step], None) for step in ('result', 'again') for page in pages] +
                       [(first, 's', None), (second, 's', first)])
        take_turns([(pages[n], colour, pages[1 - n]) for n, colour in enumerate(keys['colours'])])
        take_turns(game_steps(first, second, ['Ann', 'Ben'], ''))
        for n, key in enumerate(typed(DRAWN_GAME[:-1])):
            latencies.append(timed_move(pages[n % 2].browser, pages[1 - n % 2].browser, key))
        last = len(DRAWN_GAME) - 1
        take_turns([(pages[last % 2], DRAWN_GAME[last], pages[1 - last % 2])])
        check(first.screen() == second.screen(), f'game {game + 1} ends the same on both pages')
    return latencies


def measure(edition, pages_folder):
    keys = EDITIONS[edition]
    broker = Broker()
    browsers = []
    try:
        for _ in range(2):
            browsers.append(Browser(pages_folder))
        browsers[0].open(keys['page'] + '?online=' + broker.ws())
        first = Page(browsers[0])
        second = joined_by_link(first, browsers[1])
        offset = clock_offset(*browsers)
        print(f'online page {edition}: the joining browser\'s clock {offset:+.3f} ms from the creating one\'s')
        check(abs(offset) <= CLOCK_AGREEMENT_MS, f'the two browsers\' clocks agree within {CLOCK_AGREEMENT_MS} ms')
        online = online_games(first, second, keys)
        alone = []
        for _ in range(GAMES):
            alone += key_to_frame(browsers[0], keys['page'], typed('es' + keys['colours'] + 'Ann\rBen\r'),
                                  typed(DRAWN_GAME[:-1]))
        for browser in browsers:
            errors = browser.console_errors()
            check(not errors, f'errors in the console: {errors}')
    finally:
        for browser in browsers:
            browser.close()
        broker.close()
    what = f'online page {edition}: key to the other page\'s settled frame'
    for whose, values in (('online', online), ('one keyboard', alone)):
        print(f'  {what}, {whose}: median {statistics.median(values):.3f} ms, min {min(values):.3f}, '
              f'max {max(values):.3f} over {len(values)}')
    value = statistics.median(online)
    row(what, 'ms', value, statistics.median(alone), '<= 20 ms', at_most(20, value), len(online))
    value = percentile(online, 99)
    row(f'online page {edition}: the same, 99th percentile', 'ms', value, percentile(alone, 99), '<= 50 ms',
        at_most(50, value), len(online))


def main():
    try:
        for edition in EDITIONS:
            measure(edition, sys.argv[1])
    except Failure as failure:
        print('bench_online_web:', failure, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
