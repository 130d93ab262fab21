"""Served over https, with a throw-away certificate for 127.0.0.1 that this browser is told to
accept, the pages are served pages as over http: the edition's page plays and its service
worker keeps it; an online game there needs wss://."""

import functools
import os
import shutil
import ssl
import subprocess
import tempfile
import threading

from web_page import QuietHandler, QuietServer, check, run, typed


def https_server(folder, pages):
    """A server of `pages` over https on a free port of 127.0.0.1, its certificate made in
    `folder`."""
    key, certificate = os.path.join(folder, 'key.pem'), os.path.join(folder, 'certificate.pem')
    subprocess.run(['openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=127.0.0.1',
                    '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', key, '-out', certificate],
                   check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server = QuietServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=pages))
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def test(browser):
    folder = tempfile.mkdtemp(prefix='drobbletop-https-')
    server = https_server(folder, browser.pages)
    try:
        for page in ('drobbletop-txt.html', 'drobbletop-gfx.html'):
            browser.driver.get(f'https://127.0.0.1:{server.server_port}/{page}')
            browser.wait_for(lambda: browser.waits() >= 1 or browser.ended(), f'{page} over https')
            check(not browser.ended(), f'over https the notice: {browser.end_notice()!r}')
            browser.press_and_wait(typed('e'))
            check(browser.waits() == 2 and not browser.ended(), f'{page} over https plays')
        browser.wait_for(lambda: browser.script('return navigator.serviceWorker.ready.then(r => !!r.active)'),
                         'the service worker over https')
        # A ws:// broker, which the browser blocks on a page served over https, is refused
        # at once with the word that helps.
        browser.driver.get(f'https://127.0.0.1:{server.server_port}/drobbletop-txt.html?online=ws://127.0.0.1:9')
        browser.wait_for(browser.ended, 'the notice for ws:// over https')
        check('wss://' in browser.end_notice() and 'ws://127.0.0.1:9' in browser.end_notice(),
              f'the notice for ws:// over https: {browser.end_notice()!r}')
    finally:
        server.shutdown()
        server.server_close()
        shutil.rmtree(folder)


run(test, ['--ignore-certificate-errors'])
