"""The opening book's values in the pages: a page at one keyboard, also against the perfect
level, fetches no values file, and the service worker does not fetch it at install; a
practice page fetches it, the program keeps it, the worker keeps it in the build's cache, and
the hint at the empty board (every column a position of the book's) is the native one, in
both editions, also offline after that one visit. A values file that is broken or missing is
refused: the practice page's hint at a position of the book's deepest layer, worked out by
the solver alone, is still the native one, and the worker keeps no broken file."""

import os
import shutil
import tempfile

import touch_games
from web_page import check, run, typed

VALUES = 'book-values.bin'
# A position of 12 coins whose columns lead into the book's deepest layer, player 1 on the move.
DEEP = '444453556764'


def opening(edition):
    return 'es' + ('41' if edition == 'graphics' else '') + 'Ann\rBen\r'


def fetched_values(browser):
    names = browser.script('return performance.getEntriesByType("resource").map(e => e.name)')
    return [name for name in names if name.endswith('/' + VALUES)]


def cached_files(browser):
    """The files the build's cache holds, by their path."""
    return browser.script('''return caches.keys().then(names => Promise.all(names.map(name =>
        caches.open(name).then(cache => cache.keys())))).then(lists =>
        lists.flat().map(request => new URL(request.url).pathname.slice(1)))''')


def worker_controls(browser):
    return browser.script('''return navigator.serviceWorker.ready.then(r =>
        !!r.active && r.active.state === 'activated' && !!navigator.serviceWorker.controller)''')


def kept(browser):
    return browser.script('return drobbletopPage.counts.bookValues')


def hint_side_by_side(browser, query, expected):
    for edition, page in touch_games.PAGES.items():
        browser.play_side_by_side(f'{page}?{query}', edition, typed(opening(edition) + '?'), to_end=False)
        check(kept(browser) == expected, f'{page}?{query}: the values {kept(browser)}, not {expected}')
        check(len(fetched_values(browser)) == 1, f'{page}?{query} fetches the values once: {fetched_values(browser)}')


def without_practice(browser):
    for page in ('drobbletop-txt.html', 'drobbletop-gfx.html?computer=perfect&computer-first'):
        browser.open(page)
        check(fetched_values(browser) == [], f'{page} fetches no values: {fetched_values(browser)}')
        check(kept(browser) is None, f'{page}: the program reads no values')
    browser.wait_for(lambda: worker_controls(browser), 'the service worker')
    files = cached_files(browser)
    check('drobbletop.wasm' in files and VALUES not in files, f'the worker fetches no values at install: {files}')


def practice_and_offline(browser):
    hint_side_by_side(browser, 'practice', 'kept')
    browser.wait_for(lambda: VALUES in cached_files(browser), 'the values in the build\'s cache')
    browser.stop_serving()
    browser.driver.execute_cdp_cmd('Network.enable', {})
    browser.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
        'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
    try:
        hint_side_by_side(browser, 'practice', 'kept')
    finally:
        browser.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})


def broken(path):
    with open(path, 'r+b') as file:
        file.seek(1000)
        byte = file.read(1)[0]
        file.seek(1000)
        file.write(bytes([byte ^ 0x10]))


def refused_files(browser):
    for what, spoil in (('broken', broken), ('missing', os.remove)):
        folder = tempfile.mkdtemp(prefix='drobbletop-values-')
        try:
            shutil.copytree(browser.pages, folder, dirs_exist_ok=True)
            spoil(os.path.join(folder, VALUES))
            browser.serve(folder)
            # The first visit installs the worker; the second goes through it.
            for _ in range(2):
                hint_side_by_side(browser, f'practice&moves={DEEP}', 'refused')
                browser.wait_for(lambda: worker_controls(browser), 'the service worker')
            check(VALUES not in cached_files(browser), f'the worker keeps no {what} values: {cached_files(browser)}')
        finally:
            browser.stop_serving()
            shutil.rmtree(folder)
    # The browser logs each fetch of the missing file; nothing else may be logged.
    browser.collect_console()
    browser.console = [entry for entry in browser.console if f'/{VALUES} - Failed to load resource' not in entry['message']]


def test(browser):
    without_practice(browser)
    practice_and_offline(browser)
    refused_files(browser)
    browser.serve(browser.pages)


run(test)
