"""Installable and offline: Chromium finds no installability error on the pages and reads a
manifest that starts at the index page; after one visit with a network, with the network cut
(the server gone and the page offline), every page and every address of the computer's levels
reloads and plays. After a rebuild with a changed page and program script, a visit with a
network still plays the old build whole while the new one is fetched, and the visit after it
plays the new build whole, also offline. A rebuild of which one file fails to load (the
server resets the connection for it) leaves the whole old build in place; and when the server
holds every answer, a cached game starts as it does offline."""

import json
import os
import re
import shutil
import socket
import struct
import tempfile
import threading
import urllib.parse

from selenium.common.exceptions import TimeoutException

from web_page import QuietHandler, check, run, typed

PAGES = ['index.html', 'drobbletop-gfx.html', 'drobbletop-txt.html', 'drobbletop-txt.html?computer=easy',
         'drobbletop-gfx.html?computer=perfect&computer-first', 'drobbletop-txt.html?computer=good&seed=3']


class Server:
    """What the test's server does: the files whose connection it resets, and whether it
    answers at all (cleared: it holds every request until set again)."""
    reset = set()
    answering = threading.Event()


class ControlledHandler(QuietHandler):
    def do_GET(self):
        Server.answering.wait()
        if urllib.parse.urlsplit(self.path).path.lstrip('/') in Server.reset:
            # A reset rather than an answer: the connection closed at once, unread.
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack('ii', 1, 0))
            self.close_connection = True
            self.connection.close()
            return
        super().do_GET()


def worker_active(browser):
    return browser.script('''return navigator.serviceWorker.ready.then(r =>
        !!r.active && r.active.state === 'activated' && !!navigator.serviceWorker.controller)''')


def offline(browser, cut):
    browser.driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
        'offline': cut, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})


def plays(browser, page):
    """The page loads and, an edition's page, takes a key."""
    browser.collect_console()
    browser.driver.get(browser.url(page))
    if page.startswith('index'):
        browser.wait_for(lambda: browser.script('return document.querySelectorAll("a").length') > 10, 'the index')
        return
    browser.wait_for(lambda: browser.waits() >= 1, f'{page} to wait for its first key')
    browser.press_and_wait(typed('e'))
    check(browser.waits() == 2 and not browser.ended(), f'{page} plays')


def rebuild(folder, build):
    """A new build in the folder: the text page and the program's script marked as `build`,
    and the worker's cache named after it. Returns the cache's name."""
    name = 'drobbletop-' + build.encode().hex().ljust(16, '0')
    for file, old, new in (('drobbletop-txt.html', '</body>', f'<!-- build {build} -->\n</body>'),
                           ('drobbletop.js', None, f'\nwindow.drobbletopBuild = "{build}";\n')):
        path = os.path.join(folder, file)
        with open(path) as handle:
            text = handle.read()
        text = re.sub(r'<!-- build \w+ -->\n', '', text)
        text = re.sub(r'\nwindow\.drobbletopBuild = "\w+";\n', '', text)
        with open(path, 'w') as handle:
            handle.write(text.replace(old, new) if old else text + new)
    worker = os.path.join(folder, 'service-worker.js')
    with open(worker) as handle:
        text = handle.read()
    with open(worker, 'w') as handle:
        handle.write(re.sub(r"'drobbletop-[0-9a-f]+'", f"'{name}'", text))
    return name


def build_shown(browser):
    """The build of the text page's markup and of its program's script, as the page has them."""
    markup = re.search(r'<!-- build (\w+) -->', browser.driver.page_source)
    return markup.group(1) if markup else None, browser.script('return window.drobbletopBuild || null')


def caches_are(browser, names):
    return browser.script('return caches.keys()') == names


def check_manifest(browser):
    manifest = browser.driver.execute_cdp_cmd('Page.getAppManifest', {})
    start = urllib.parse.urljoin(manifest['url'], json.loads(manifest['data'])['start_url'])
    check(start == browser.url('index.html'), f'the installed app starts at the index page: {start}')


def test_install_and_offline(browser):
    browser.driver.get(browser.url('index.html'))
    browser.wait_for(lambda: worker_active(browser), 'the service worker')
    for page in ('index.html', 'drobbletop-gfx.html', 'drobbletop-txt.html'):
        browser.driver.get(browser.url(page))
        errors = browser.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors']
        check(errors == [], f'installability errors of {page}: {errors}')
        check_manifest(browser)

    browser.stop_serving()
    offline(browser, True)
    for page in PAGES:
        plays(browser, page)
    offline(browser, False)


def test_new_build(browser, folder, port):
    """Build B replaces the first build as one set; returns B's cache name."""
    new = rebuild(folder, 'b')
    browser.serve(folder, port, ControlledHandler)
    plays(browser, 'drobbletop-txt.html')
    check(build_shown(browser) == (None, None), f'while the new build is fetched, the old one: {build_shown(browser)}')
    browser.wait_for(lambda: caches_are(browser, [new]), 'the new cache alone')
    plays(browser, 'drobbletop-txt.html')
    check(build_shown(browser) == ('b', 'b'), f'the visit after it, the new build: {build_shown(browser)}')
    browser.stop_serving()
    offline(browser, True)
    plays(browser, 'drobbletop-txt.html?computer=easy')
    check(build_shown(browser) == ('b', 'b'), f'offline, the new build: {build_shown(browser)}')
    offline(browser, False)
    return new


def test_failed_update(browser, folder, port, cached):
    """Build C, whose program fails to load: build B plays on, whole, and keeps its cache."""
    rebuild(folder, 'c')
    Server.reset = {'drobbletop.wasm'}
    browser.serve(folder, port, ControlledHandler)
    for _ in range(2):
        plays(browser, 'drobbletop-txt.html')
        check(build_shown(browser) == ('b', 'b'), f'during a failed update, the old build whole: {build_shown(browser)}')
        browser.wait_for(lambda: browser.script('''return navigator.serviceWorker.getRegistration()
            .then(r => !r.installing && !r.waiting)'''), 'the new worker to give up')
        check(caches_are(browser, [cached]), f'the old cache alone: {browser.script("return caches.keys()")}')
    browser.stop_serving()
    Server.reset = set()


def test_held_answers(browser, folder, port):
    """With a server that holds every answer, the cached game starts as offline."""
    browser.serve(folder, port, ControlledHandler)
    Server.answering.clear()
    browser.driver.set_page_load_timeout(20)
    try:
        plays(browser, 'drobbletop-txt.html')
        check(build_shown(browser) == ('b', 'b'), f'the cached build: {build_shown(browser)}')
    except TimeoutException:
        check(False, 'the cached page waited for the server')
    finally:
        Server.answering.set()
        browser.driver.set_page_load_timeout(300)
    browser.stop_serving()


def test(browser):
    folder = tempfile.mkdtemp(prefix='drobbletop-offline-')
    Server.answering.set()
    try:
        shutil.copytree(browser.pages, folder, dirs_exist_ok=True)
        port = browser.server.server_port
        browser.stop_serving()
        browser.serve(folder, port, ControlledHandler)
        browser.driver.execute_cdp_cmd('Network.enable', {})
        test_install_and_offline(browser)
        cached = test_new_build(browser, folder, port)
        test_failed_update(browser, folder, port, cached)
        test_held_answers(browser, folder, port)
        browser.serve(folder, port)
    finally:
        shutil.rmtree(folder)


run(test)
