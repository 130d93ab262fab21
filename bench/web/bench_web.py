"""Benchmarks of the browser pages, in Debian's headless Chromium, as rows of the one report:
the bytes a first visit to a page costs gzipped (everything the browser fetches, the service
worker's files included) and what practice adds, navigation to the first frame beside a
trivial wasm page with the service worker installed and without, key-down to the drawn frame,
the processor time of all of Chromium's processes while a tab waits beside a blank tab's, and
the program's memory over 100 games. Usage: bench_web.py PAGES_FOLDER"""

import functools
import gzip
import http.server
import os
import socket
import threading
import shutil
import statistics
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from web_page import Browser, QuietServer, typed  # noqa: E402

DRAWN_GAME = '11111322222433334444555557666677776'
LOADS = 25
IDLE_SECONDS = 10
IDLE_ROUNDS = 5
# What the browser does once after a page's last activity is over by then: the GPU process's
# clean-up after the last frame (5 s), the idle connections closed (10 s), the service worker
# stopped and the page's garbage collected (30 s). What is left is the cost of waiting.
SETTLE_SECONDS = 35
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


class LoggingHandler(http.server.SimpleHTTPRequestHandler):
    """Notes every path it serves."""
    served = None

    def log_message(self, *arguments):
        pass

    def do_GET(self):
        LoggingHandler.served.append(urllib.parse.urlparse(self.path).path.lstrip('/'))
        super().do_GET()


def first_visit_bytes(browser, folder, page):
    """Everything the browser fetches on a first visit to the page, gzipped: the page, its
    program, fonts, icons, manifest, and the service worker with every file it keeps. The
    page is served on an address of its own, which the browser has never seen."""
    LoggingHandler.served = []
    server = QuietServer(('127.0.0.1', 0), functools.partial(LoggingHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        browser.driver.get(f'http://127.0.0.1:{server.server_port}/{page}')
        browser.wait_for(lambda: browser.waits() >= 1, page)
        browser.wait_for(lambda: browser.script('''return navigator.serviceWorker.ready.then(r =>
            !!r.active && r.active.state === 'activated')'''), 'the service worker', 30)
        time.sleep(1)
    finally:
        server.shutdown()
        server.server_close()
    files = set(LoggingHandler.served) - {''}
    total = 0
    for name in sorted(files):
        with open(os.path.join(folder, name), 'rb') as file:
            total += len(gzip.compress(file.read(), 9))
    print(f'{page} loads {sorted(files)}: {total} bytes gzipped', file=sys.stderr)
    return total / 1024


def online_bytes(browser, folder, page):
    """What a page fetches beyond a game at one keyboard when its address asks for an online
    game, gzipped: its online scripts, fetched before it connects (here to no broker at all)."""
    LoggingHandler.served = []
    server = QuietServer(('127.0.0.1', 0), functools.partial(LoggingHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        nowhere = probe.getsockname()[1]
    try:
        browser.driver.get(f'http://127.0.0.1:{server.server_port}/{page}?online=ws://127.0.0.1:{nowhere}')
        browser.wait_for(lambda: browser.script('return !document.getElementById("end").hidden'), 'the notice', 30)
    finally:
        server.shutdown()
        server.server_close()
    files = {name for name in LoggingHandler.served if name.startswith('online/')}
    total = 0
    for name in sorted(files):
        with open(os.path.join(folder, name), 'rb') as file:
            total += len(gzip.compress(file.read(), 9))
    print(f'{page} online loads {sorted(files)}: {total} bytes gzipped', file=sys.stderr)
    # The browser logs each refused WebSocket connection, which is no fault here.
    browser.collect_console()
    browser.console = [entry for entry in browser.console if 'WebSocket connection to' not in entry['message']]
    return total / 1024


def first_frame(browser, url, expression):
    browser.driver.get(url)
    browser.wait_for(lambda: browser.script(f'return {expression}') > 0, f'the first frame of {url}')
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


def chromium_times(browser):
    """The processor time of every process of the browser's (chromedriver's children on), each
    process's threads together, to the nanosecond as the scheduler counts it, by process."""
    root = browser.driver.service.process.pid
    children = {}
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/stat') as file:
                parent = int(file.read().rsplit(')', 1)[1].split()[1])
            nanoseconds = 0
            for thread in os.listdir(f'/proc/{pid}/task'):
                with open(f'/proc/{pid}/task/{thread}/schedstat') as file:
                    nanoseconds += int(file.read().split()[0])
        except OSError:
            continue
        children.setdefault(parent, []).append((int(pid), nanoseconds))
    times, pending = {}, [root]
    while pending:
        for pid, nanoseconds in children.get(pending.pop(), []):
            times[pid] = nanoseconds
            pending.append(pid)
    return times


def renderer_pids(browser):
    """The browser's renderer processes."""
    pids = set()
    for pid in chromium_times(browser):
        try:
            with open(f'/proc/{pid}/cmdline', 'rb') as file:
                if b'--type=renderer' in file.read():
                    pids.add(pid)
        except OSError:
            continue
    return pids


def main_thread_seconds(browser):
    metrics = browser.driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
    return next(metric['value'] for metric in metrics if metric['name'] == 'TaskDuration')


def idle_seconds(browser, url, prepare=None):
    """The processor time all of Chromium took while the tab waited IDLE_SECONDS, SETTLE_SECONDS
    after it was prepared, in a tab of its own, the tab before it closed; and the time the tab's
    main thread was busy meanwhile."""
    before = browser.driver.current_window_handle
    browser.driver.switch_to.new_window('tab')
    opened = browser.driver.current_window_handle
    browser.driver.switch_to.window(before)
    renderers = renderer_pids(browser)
    browser.driver.close()
    browser.driver.switch_to.window(opened)
    # The page gets a process of its own, not the closed tab's or the service worker's, which an
    # earlier page shared: that page's garbage, collected later, is not this tab's cost.
    browser.driver.execute_cdp_cmd('ServiceWorker.enable', {})
    browser.driver.execute_cdp_cmd('ServiceWorker.stopAllWorkers', {})
    browser.wait_for(lambda: not renderer_pids(browser) >= renderers, "the closed tab's process to end")
    browser.driver.get(url)
    if prepare:
        prepare()
    browser.driver.execute_cdp_cmd('Performance.enable', {})
    time.sleep(SETTLE_SECONDS)
    start, main_start = chromium_times(browser), main_thread_seconds(browser)
    time.sleep(IDLE_SECONDS)
    # A process that ended meanwhile (the closed tab's) is not the waiting tab's cost.
    all_processes = sum(nanoseconds - start.get(pid, 0) for pid, nanoseconds in chromium_times(browser).items()) / 1e9
    return all_processes, main_thread_seconds(browser) - main_start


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
        # The trivial and the blank page on an address of their own, which no service worker
        # of the pages' controls.
        others = tempfile.mkdtemp(prefix='bench-web-others-')
        with open(os.path.join(others, 'trivial.wasm'), 'wb') as file:
            file.write(TRIVIAL_WASM)
        with open(os.path.join(others, 'trivial.html'), 'w') as file:
            file.write(TRIVIAL_PAGE)
        with open(os.path.join(others, 'blank.html'), 'w') as file:
            file.write(BLANK_PAGE)
        other = QuietServer(('127.0.0.1', 0), functools.partial(LoggingHandler, directory=others))
        LoggingHandler.served = []
        threading.Thread(target=other.serve_forever, daemon=True).start()
        # A page left stays out of the back-forward cache, whose later eviction would count
        # into the next page's time.
        browser = Browser(folder, arguments=['--disable-features=BackForwardCache'])
        try:
            measure(browser, folder, f'http://127.0.0.1:{other.server_port}/')
            errors = browser.console_errors()
            if errors:
                print(f'errors in the console: {errors}', file=sys.stderr)
                return 1
        finally:
            browser.close()
            other.shutdown()
            shutil.rmtree(others)
    finally:
        shutil.rmtree(folder)
    return 0


def measure(browser, folder, others):
    for edition, page in (('gfx', 'drobbletop-gfx.html'), ('txt', 'drobbletop-txt.html')):
        size = first_visit_bytes(browser, folder, page)
        row(f'page {edition}: bytes of a first visit, gzipped', 'KiB', size, None, '<= 100 KiB', at_most(100, size), 1)
    # A practice page fetches the opening book's values besides.
    practice = first_visit_bytes(browser, folder, 'drobbletop-txt.html?practice') - size
    row('page: bytes practice adds to a first visit, gzipped', 'KiB', practice, None, '-', '-', 1)
    size = online_bytes(browser, folder, 'drobbletop-txt.html')
    row('page: bytes an online game adds, gzipped', 'KiB', size, None, '<= 120 KiB', at_most(120, size), 1)

    browser.driver.execute_cdp_cmd('Network.enable', {})
    browser.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    browser.driver.get(browser.url('index.html'))
    browser.wait_for(lambda: browser.script('return !!navigator.serviceWorker.controller'), 'the service worker')
    for worker in (True, False):
        browser.driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': not worker})
        for edition, page in (('gfx', 'drobbletop-gfx.html'), ('txt', 'drobbletop-txt.html')):
            ours, trivial = [], []
            for _ in range(LOADS):
                ours.append(first_frame(browser, browser.url(page),
                                        'window.drobbletopPage ? drobbletopPage.counts.firstFrame : 0'))
                trivial.append(first_frame(browser, others + 'trivial.html', 'window.firstFrame || 0'))
            value, reference = statistics.median(ours), statistics.median(trivial)
            row(f'page {edition}: navigation to first frame, {"with" if worker else "without"} the service worker',
                'ms', value, reference, '<= 1.50 x ref', at_most(1.5 * reference, value), LOADS)
    browser.driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': False})
    browser.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': False})

    gfx = key_to_frame(browser, 'drobbletop-gfx.html', typed('es41Ann\rBen\r'), typed(DRAWN_GAME))
    txt = key_to_frame(browser, 'drobbletop-txt.html', typed('esAnn\rBen\r'), typed(DRAWN_GAME))
    for edition, latencies in (('gfx', gfx), ('txt', txt)):
        value = statistics.median(latencies)
        row(f'page {edition}: key-down to drawn frame (a move)', 'ms', value, None, '<= 2 ms', at_most(2, value),
            len(latencies))

    def waiting_at(keys):
        return lambda: (browser.wait_for(lambda: browser.waits() >= 1, 'the page'), browser.press_and_wait(typed(keys)))

    def with_buttons():
        browser.emulate(390, 844, 3, touch=True)
        browser.wait_for(lambda: browser.waits() >= 1, 'the page')
        browser.press_and_wait(typed('e'))

    tabs = {'at the menu': (browser.url('drobbletop-gfx.html'), waiting_at('e')),
            'at the move prompt': (browser.url('drobbletop-gfx.html'), waiting_at('es41Ann\rBen\r')),
            'with the buttons shown': (browser.url('drobbletop-txt.html'), with_buttons),
            'blank': (others + 'blank.html', None)}
    seconds = {what: [] for what in tabs}
    main_thread = {what: [] for what in tabs}
    for _ in range(IDLE_ROUNDS):
        for what, (url, prepare) in tabs.items():
            all_processes, main = idle_seconds(browser, url, prepare)
            seconds[what].append(all_processes * 1000)
            main_thread[what].append(main * 1000)
            browser.emulate(None, None)
    blank, blank_main = statistics.median(seconds['blank']), statistics.median(main_thread['blank'])
    for what in ('at the menu', 'at the move prompt', 'with the buttons shown'):
        value = statistics.median(seconds[what])
        row(f'page: processor time of all Chromium, {IDLE_SECONDS} s {what} (ref: blank tab)', 'ms', value, blank,
            '<= 1.10 x ref', at_most(1.1 * blank, value), IDLE_ROUNDS)
        value = statistics.median(main_thread[what])
        row(f'page: main thread busy, {IDLE_SECONDS} s {what} (ref: blank tab)', 'ms', value, blank_main,
            '<= ref + 1 ms', at_most(blank_main + 1, value), IDLE_ROUNDS)

    for edition, page in (('gfx', 'drobbletop-gfx.html'), ('txt', 'drobbletop-txt.html')):
        (memory_one, heap_one), (memory_all, heap_all) = memory_over_games(browser, page)
        row(f'page {edition}: wasm memory after {GAMES} games (ref: after 1)', 'MiB', memory_all / 2**20,
            memory_one / 2**20, '<= 1.00 x ref', at_most(memory_one, memory_all), GAMES)
        row(f'page {edition}: heap top after {GAMES} games (ref: after 1)', 'KiB', heap_all / 1024, heap_one / 1024,
            '<= 1.00 x ref', at_most(heap_one, heap_all), GAMES)


if __name__ == '__main__':
    sys.exit(main())
