"""Installable and offline: Chromium finds no installability error on the pages; after one
visit with a network, with the network cut (the server gone and the page offline), every page
and every address of the computer's levels reloads and plays; after a rebuild with a changed
file, the next visit with a network serves the new file, and then that build plays offline."""

import os
import re
import shutil
import tempfile

from web_page import check, run, typed

PAGES = ['index.html', 'drobbletop-gfx.html', 'drobbletop-txt.html', 'drobbletop-txt.html?computer=easy',
         'drobbletop-gfx.html?computer=perfect&computer-first', 'drobbletop-txt.html?computer=good&seed=3']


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


def test(browser):
    folder = tempfile.mkdtemp(prefix='drobbletop-offline-')
    try:
        shutil.copytree(browser.pages, folder, dirs_exist_ok=True)
        port = browser.server.server_port
        browser.stop_serving()
        browser.serve(folder, port)
        browser.driver.execute_cdp_cmd('Network.enable', {})

        browser.driver.get(browser.url('index.html'))
        browser.wait_for(lambda: worker_active(browser), 'the service worker')
        errors = browser.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors']
        check(errors == [], f'installability errors: {errors}')
        for page in ('drobbletop-gfx.html', 'drobbletop-txt.html'):
            browser.driver.get(browser.url(page))
            errors = browser.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors']
            check(errors == [], f'installability errors of {page}: {errors}')

        browser.stop_serving()
        offline(browser, True)
        for page in PAGES:
            plays(browser, page)

        # A rebuild that changes a page and so the worker's cache name.
        page = os.path.join(folder, 'drobbletop-txt.html')
        with open(page) as file:
            text = file.read()
        with open(page, 'w') as file:
            file.write(text.replace('</body>', '<!-- rebuilt -->\n</body>'))
        worker = os.path.join(folder, 'service-worker.js')
        with open(worker) as file:
            text = file.read()
        with open(worker, 'w') as file:
            file.write(re.sub(r"drobbletop-[0-9a-f]+'", "drobbletop-0123456789abcdef'", text))
        offline(browser, False)
        browser.serve(folder, port)
        browser.driver.get(browser.url('drobbletop-txt.html'))
        check('<!-- rebuilt -->' in browser.driver.page_source, 'the next visit serves the new file')
        browser.wait_for(lambda: browser.script('''return caches.keys().then(names =>
            names.length === 1 && names[0] === 'drobbletop-0123456789abcdef')'''), 'the new cache alone')
        browser.stop_serving()
        offline(browser, True)
        browser.driver.get(browser.url('drobbletop-txt.html?computer=easy'))
        check('<!-- rebuilt -->' in browser.driver.page_source, 'offline, the new build')
        plays(browser, 'drobbletop-txt.html')
        offline(browser, False)
        browser.serve(folder, port)
    finally:
        shutil.rmtree(folder)


run(test)
