"""Benchmarks of the browser pages, in Debian's headless Chromium, as rows of the one report:
the bytes a page costs gzipped, navigation to the first frame beside a trivial wasm page,
key-down to the drawn frame, a waiting tab's CPU beside a blank tab's, and the program's
memory over 100 games. Usage: bench_web.py PAGES_FOLDER"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from web_page import Browser, typed  # noqa: E402

DRAWN_GAME = '11111322222433334444555557666677776'
LOADS = 25
IDLE_SECONDS = 10
GAMES = 100

# A page that loads a minimal wasm module (one function giving 42) and draws one frame.
TRIVIAL_WASM = bytes.fromhex('0061736d01000000' '010501600001' '7f' '03020100' '070501016600' '00'
                             '0a0601040041' '2a0b')
TRIVIAL_PAGE = '''<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>trivial</title><link rel="icon" href="data:,"></head>
<body style="margin:0;background:#000"><canvas id="screen" width="640" height="480"></canvas>
<script>
fetch('trivial.wasm').then(r => r.arrayBuffer()).then(b => WebAssembly.instantiate(b)).then(m => {
  const context = document.getElementById('screen').getContext('2d', {alpha: false});
  const image = context.createImageData(640, 480);
  image.data.fill(m.instance.exports.f());
  context.putImageData(image, 0, 0);
  window.firstFrame = performance.now();
});
</script></body></html>
'''
BLANK_PAGE = '<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title><link rel="icon" href="data:,"></head><body></body></html>\n'


def figure(value, unit):
    decimals = 0 if value == 0 or value >= 100 else 1 if value >= 10 else 2 if value >= 1 else 3
    return f'{value:.{decimals}f} {unit}'.strip()


def row(what, unit, value, reference, target, verdict, samples):
    shown = figure(reference, unit) if reference is not None else '-'
    print(f'row\t{what}\t{figure(value, unit)}\t{shown}\t{target}\t{verdict}\t{samples}', flush=True)


def at_most(limit, value):
    return 'met' if value <= limit else 'MISSED'


def page_bytes(browser, folder, page):
    """Everything the page loads (itself, each resource it fetched, and its icon, which the
    browser fetches outside the page's own list), gzipped."""
    browser.open(page)
    names = browser.script('return performance.getEntriesByType("resource").map(e => e.name)')
    files = {page, 'drobbletop.svg'} | {urllib.parse.urlparse(name).path.lstrip('/') for name in names}
    total = 0
    for name in sorted(files):
        with open(os.path.join(folder, name), 'rb') as file:
            total += len(gzip.compress(file.read(), 9))
    print(f'{page} loads {sorted(files)}: {total} bytes gzipped', file=sys.stderr)
    return total / 1024


def first_frame(browser, page, expression):
    browser.driver.get(browser.url(page))
    browser.wait_for(lambda: browser.script(f'return {expression}') > 0, f'the first frame of {page}')
    return browser.script(f'return {expression}')


def key_to_frame(browser, page, before, moves):
    browser.open(page)
    browser.press_and_wait(before)
    latencies = []
    for key, code, modifiers in moves:
        browser.press_and_wait([(key, code, modifiers)])
        counts = browser.script('return drobbletopPage.counts')
        latencies.append(counts['drawnTime'] - counts['keyTime'])
    return latencies


def busy_percent(browser, page, prepare=None):
    """The share of the tab's main thread that was busy while it waited IDLE_SECONDS."""
    browser.driver.get(browser.url(page))
    if prepare:
        prepare()
    time.sleep(1)

    def task_seconds():
        metrics = browser.driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
        return next(metric['value'] for metric in metrics if metric['name'] == 'TaskDuration')

    start = task_seconds()
    time.sleep(IDLE_SECONDS)
    return (task_seconds() - start) / IDLE_SECONDS * 100


# One game from the menu back to the menu, in each edition.
GAME_KEYS = {'drobbletop-txt.html': 'sA\rB\r1212121 j', 'drobbletop-gfx.html': 's41A\rB\r1212121\rj\r'}


def memory_over_games(browser, page):
    browser.open(page)
    game = typed(GAME_KEYS[page])
    browser.press_and_wait(typed('e'))
    sizes = lambda: browser.script('return [HEAPU8.length, _drobbletop_heapTop()]')
    browser.press_and_wait(game)
    after_one = sizes()
    waits = browser.waits()
    for _ in range(GAMES - 1):
        for key, code, modifiers in game:
            browser.press(key, code, modifiers)
    browser.wait_for(lambda: browser.waits() == waits + (GAMES - 1) * len(game), 'all games played', 120)
    return after_one, sizes()


def main():
    pages = sys.argv[1]
    folder = tempfile.mkdtemp(prefix='bench-web-')
    try:
        shutil.copytree(pages, folder, dirs_exist_ok=True)
        with open(os.path.join(folder, 'trivial.wasm'), 'wb') as file:
            file.write(TRIVIAL_WASM)
        with open(os.path.join(folder, 'trivial.html'), 'w') as file:
            file.write(TRIVIAL_PAGE)
        with open(os.path.join(folder, 'blank.html'), 'w') as file:
            file.write(BLANK_PAGE)
        browser = Browser(folder)
        try:
            measure(browser, folder)
            errors = browser.console_errors()
            if errors:
                print(f'errors in the console: {errors}', file=sys.stderr)
                return 1
        finally:
            browser.close()
    finally:
        shutil.rmtree(folder)
    return 0


def measure(browser, folder):
    for edition, page in (('gfx', 'drobbletop-gfx.html'), ('txt', 'drobbletop-txt.html')):
        size = page_bytes(browser, folder, page)
        row(f'page {edition}: bytes loaded, gzipped', 'KiB', size, None, '<= 100 KiB', at_most(100, size), 1)

    browser.driver.execute_cdp_cmd('Network.enable', {})
    browser.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    for edition, page in (('gfx', 'drobbletop-gfx.html'), ('txt', 'drobbletop-txt.html')):
        ours, trivial = [], []
        for _ in range(LOADS):
            ours.append(first_frame(browser, page, 'window.drobbletopPage ? drobbletopPage.counts.firstFrame : 0'))
            trivial.append(first_frame(browser, 'trivial.html', 'window.firstFrame || 0'))
        value, reference = statistics.median(ours), statistics.median(trivial)
        row(f'page {edition}: navigation to first frame', 'ms', value, reference, '<= 1.50 x ref',
            at_most(1.5 * reference, value), LOADS)
    browser.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': False})

    gfx = key_to_frame(browser, 'drobbletop-gfx.html', typed('es41Ann\rBen\r'), typed(DRAWN_GAME))
    txt = key_to_frame(browser, 'drobbletop-txt.html', typed('esAnn\rBen\r'), typed(DRAWN_GAME))
    for edition, latencies in (('gfx', gfx), ('txt', txt)):
        value = statistics.median(latencies)
        row(f'page {edition}: key-down to drawn frame (a move)', 'ms', value, None, '<= 2 ms', at_most(2, value),
            len(latencies))

    browser.driver.execute_cdp_cmd('Performance.enable', {})
    waiting = busy_percent(browser, 'drobbletop-gfx.html',
                           lambda: (browser.wait_for(lambda: browser.waits() >= 1, 'the page'),
                                    browser.press_and_wait(typed('e'))))
    blank = busy_percent(browser, 'blank.html')
    row(f'page gfx: main thread busy, {IDLE_SECONDS} s at the menu', '%', waiting, blank, '<= ref + 1 %',
        at_most(blank + 1, waiting), 1)

    for edition, page in (('gfx', 'drobbletop-gfx.html'), ('txt', 'drobbletop-txt.html')):
        (memory_one, heap_one), (memory_all, heap_all) = memory_over_games(browser, page)
        row(f'page {edition}: wasm memory after {GAMES} games (ref: after 1)', 'MiB', memory_all / 2**20,
            memory_one / 2**20, '<= 1.00 x ref', at_most(memory_one, memory_all), GAMES)
        row(f'page {edition}: heap top after {GAMES} games (ref: after 1)', 'KiB', heap_all / 1024, heap_one / 1024,
            '<= 1.00 x ref', at_most(heap_one, heap_all), GAMES)


if __name__ == '__main__':
    sys.exit(main())
