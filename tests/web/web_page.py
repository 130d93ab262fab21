"""The browser pages under test: served by Python's http.server on a free port of 127.0.0.1,
opened in Debian's headless Chromium through chromium-driver, with keys sent as the browser
reports them (DevTools key events carry `key` and `code`) and the canvas read back."""

import functools
import http.server
import os
import subprocess
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'

# The modifiers held with a key, as the browser names them, joined by '+' ('Shift+Control');
# '' for none. DevTools takes them as its own bits: Alt 1, Ctrl 2, Meta 4, Shift 8.
SHIFT, CTRL, ALT, META = 'Shift', 'Control', 'Alt', 'Meta'
DEVTOOLS_MODIFIERS = {SHIFT: 8, CTRL: 2, ALT: 1, META: 4}

# The palette's colours as the canvas holds them, to colour numbers.
PALETTE = ['000000', '0000AA', '00AA00', '00AAAA', 'AA0000', 'AA00AA', 'AA5500', 'AAAAAA',
           '555555', '5555FF', '55FF55', '55FFFF', 'FF5555', 'FF55FF', 'FFFF55', 'FFFFFF']

# The canvas's frame pixels: its drawing buffer holds each one as a square of a whole number
# of pixels, whose top-left pixel is read.
FRAME_PIXELS = '''
const canvas = document.getElementById('screen');
const factor = canvas.width / 640;
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const rgbAt = (x, y) => { const i = ((y * factor) * canvas.width + x * factor) * 4;
                          return (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]; };
'''

# The canvas as colour numbers, hashed as web_frames hashes the native frame (FNV-1a).
FRAME_HASH_SCRIPT = FRAME_PIXELS + '''
const palette = new Map(arguments[0].map((hex, index) => [parseInt(hex, 16), index]));
let hash = 2166136261;
for (let y = 0; y < 480; y++) for (let x = 0; x < 640; x++) {
  const colour = palette.get(rgbAt(x, y));
  hash = Math.imul(hash ^ (colour === undefined ? 255 : colour), 16777619) >>> 0;
}
return hash.toString(16).padStart(8, '0');
'''

COLOURS_SCRIPT = FRAME_PIXELS + '''
const seen = new Set();
for (let y = 0; y < 480; y++) for (let x = 0; x < 640; x++) seen.add(rgbAt(x, y));
return Array.from(seen);
'''


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def event(key, code='', modifiers=''):
    return (key, code, modifiers)


def code_of(ch):
    if ch.isascii() and ch.isalpha():
        return 'Key' + ch.upper()
    if ch.isascii() and ch.isdigit():
        return 'Digit' + ch
    return {' ': 'Space', '\r': 'Enter'}.get(ch, '')


def typed(text):
    """The key events that type `text`; a carriage return is Enter, a backspace Backspace."""
    named = {'\r': event('Enter', 'Enter'), '\b': event('Backspace', 'Backspace')}
    return [named.get(ch) or event(ch, code_of(ch), SHIFT if ch.isupper() else '') for ch in text]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    """A browser that goes away mid-answer (a page left, a fetch cut off) is no error."""

    def handle_error(self, request, client_address):
        pass


class Browser:
    """One headless Chromium and one server of the pages' folder."""

    def __init__(self, pages, frames_tool=None, arguments=()):
        check(os.path.isfile(os.path.join(pages, 'drobbletop-gfx.html')),
              f'no pages in {pages}: make web builds them')
        self.frames_tool = frames_tool
        self.pages = pages
        self.server = None
        self.serve(pages)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ['--headless=new', '--disable-gpu', '--window-size=1400,1200',
                         '--disable-background-networking', '--no-first-run', *arguments]:
            options.add_argument(argument)
        # Chromium's sandbox refuses to run as root; as any other user it stays on.
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.console = []

    def serve(self, pages, port=0, handler=QuietHandler):
        """Serves the folder, on the port given or a free one, with the handler given."""
        handler = functools.partial(handler, directory=pages)
        self.server = QuietServer(('127.0.0.1', port), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop_serving(self):
        """No server any more: the address refuses every connection."""
        self.server.shutdown()
        self.server.server_close()

    def close(self):
        self.collect_console()
        self.driver.quit()
        self.stop_serving()

    def url(self, page):
        return f'http://127.0.0.1:{self.server.server_port}/{page}'

    def collect_console(self):
        self.console += self.driver.get_log('browser')

    def console_errors(self):
        self.collect_console()
        return [entry for entry in self.console if entry['level'] == 'SEVERE']

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def open(self, page):
        self.collect_console()
        self.driver.get(self.url(page))
        self.wait_for(lambda: self.waits() >= 1, 'the page to wait for its first key')

    def waits(self):
        return self.script('return window.drobbletopPage ? drobbletopPage.counts.waits : 0')

    def ended(self):
        return self.script('return !document.getElementById("end").hidden')

    def wait_for(self, condition, what, seconds=10):
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                raise Failure('timed out waiting for ' + what)
            time.sleep(0.005)

    def press(self, key, code='', modifiers=''):
        devtools = sum(DEVTOOLS_MODIFIERS[name] for name in modifiers.split('+') if name)
        text = key if len(key) == 1 else ('\r' if key == 'Enter' else '')
        down = {'type': 'keyDown' if text else 'rawKeyDown', 'key': key, 'code': code,
                'modifiers': devtools, 'text': text, 'unmodifiedText': text}
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', down)
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent',
                                    {'type': 'keyUp', 'key': key, 'code': code, 'modifiers': devtools})

    def emulate(self, width, height, ratio=1, touch=False):
        """A viewport of width x height CSS pixels at `ratio` device pixels per CSS pixel, a
        phone's touch screen with `touch`; None for the window's own."""
        if width is None:
            self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        else:
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch})
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                    {'enabled': touch, 'maxTouchPoints': 5 if touch else 1})

    def tap(self, x, y):
        """A finger's tap at CSS pixel (x, y) of the viewport."""
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def hold(self, x, y, seconds):
        """A finger held at CSS pixel (x, y) of the viewport for `seconds`: a long press."""
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        time.sleep(seconds)
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def frame_point(self, x, y):
        """Where frame pixel (x, y) lies in the viewport, at its middle."""
        left, top, width = self.script(
            'const box = document.getElementById("screen").getBoundingClientRect();'
            'return [box.left, box.top, box.width];')
        scale = width / 640
        return left + (x + 0.5) * scale, top + (y + 0.5) * scale

    def buttons(self):
        """The page's buttons for the prompt: their labels, colours and boxes (CSS pixels)."""
        return self.script('''return Array.from(document.querySelectorAll('#choices button')).map(b => {
            const r = b.getBoundingClientRect(), s = getComputedStyle(b);
            return {label: b.textContent, colour: s.backgroundColor, ink: s.color, left: r.left, top: r.top,
                    width: r.width, height: r.height};
        });''')

    def tap_button(self, label):
        button = next((b for b in self.buttons() if b['label'] == label), None)
        check(button is not None, f'a button "{label}" among {[b["label"] for b in self.buttons()]}')
        self.tap(button['left'] + button['width'] / 2, button['top'] + button['height'] / 2)

    def said(self):
        """What the page's polite live region says now, as Chromium's accessibility tree has it."""
        nodes = {node['nodeId']: node for node in self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']}
        regions = [node for node in nodes.values()
                   if any(p['name'] == 'live' and p['value'].get('value') == 'polite' for p in node.get('properties', []))]
        check(len(regions) == 1, f'one polite live region: {len(regions)}')
        texts = [nodes[child] for child in regions[0].get('childIds', []) if child in nodes]
        return '\n'.join(node.get('name', {}).get('value', '') for node in texts
                         if node.get('role', {}).get('value') == 'StaticText')

    def accessibility_tree(self):
        """Chromium's accessibility tree of the page: (role, name) of every node that has a name."""
        nodes = self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        return [(node.get('role', {}).get('value'), node.get('name', {}).get('value', ''))
                for node in nodes if not node.get('ignored') and node.get('name', {}).get('value')]

    def click(self, x, y):
        """A click at frame pixel (x, y) of the canvas, wherever the page shows it."""
        left, top, width = self.script(
            'const box = document.getElementById("screen").getBoundingClientRect();'
            'return [box.left, box.top, box.width];')
        scale = width / 640
        at = {'x': left + (x + 0.5) * scale, 'y': top + (y + 0.5) * scale, 'button': 'left', 'clickCount': 1}
        for kind in ('mousePressed', 'mouseReleased'):
            self.driver.execute_cdp_cmd('Input.dispatchMouseEvent', dict(at, type=kind))

    def click_at(self, x, y, count=1):
        """A mouse click at CSS pixel (x, y) of the viewport, the `count`th of a run of clicks."""
        at = {'x': x, 'y': y, 'button': 'left', 'clickCount': count}
        for kind in ('mousePressed', 'mouseReleased'):
            self.driver.execute_cdp_cmd('Input.dispatchMouseEvent', dict(at, type=kind))

    def press_and_wait(self, events):
        """Each event in turn; after one that gives a key, until the program waits again or ends."""
        for key, code, modifiers in events:
            before = self.waits()
            self.press(key, code, modifiers)
            self.wait_for(lambda: self.waits() > before or self.ended(), f'an answer to {key}')

    def frame_hash(self):
        return self.script(FRAME_HASH_SCRIPT, PALETTE)

    def colours(self):
        """The colour numbers the canvas shows."""
        shown = {f'{value:06X}' for value in self.script(COLOURS_SCRIPT)}
        check(shown <= set(PALETTE), f'colours outside the palette: {shown - set(PALETTE)}')
        return {PALETTE.index(hex) for hex in shown}

    def end_notice(self):
        return self.script('return document.getElementById("end").innerText')

    def native_output(self, edition, events, query=''):
        """web_frames' lines for the events, with the page's `query` (what follows the "?" of
        its address), if any."""
        lines = ''.join(f'{key}\t{code}\t{modifiers}\n' for key, code, modifiers in events)
        return subprocess.run([self.frames_tool, edition, *([query] if query else [])], input=lines.encode(),
                              check=True, capture_output=True).stdout.decode().split('\n')

    def native_frames(self, edition, events, query=''):
        """Whether each event gave a key, and the frames at the waits, the pauses and the end."""
        output = self.native_output(edition, events, query)
        flags = output[0].split()[1] if len(output[0].split()) > 1 else ''
        return flags, [line.split() for line in output[1:]
                       if line and line != 'more' and not line.startswith('computer')]

    def play_side_by_side(self, page, edition, events, at_wait=None, to_end=True, stray=()):
        """Plays the events on the page and natively, the native game started with the page's
        own query; every frame the page shows at a wait and at the end must be the native one,
        and with `to_end` the script ends the program. `at_wait(number)` may look at the page
        at each wait. Against the computer, the frame of each of its pauses must be the native
        one too, as far as the pause lasts, and the `stray` events, pressed during every pause,
        must change nothing. Returns the number of waits; `pauses_compared` keeps the number of
        pauses compared."""
        flags, frames = self.native_frames(edition, events, page.partition('?')[2])
        check(len(flags) == len(events), 'web_frames read every event')
        if to_end:
            check(frames and frames[-1][0] == 'end', f'the native game ends with the script: {frames[-1:]}')
        self.open(page)
        frames = iter(frames)

        def compare(what, expected=None):
            expected = expected or next(frames)
            # A further pause after the first one of a move (the computer's winning coin,
            # shown a moment) is not timed here: the frames after it are compared.
            while expected[0] == 'pause':
                expected = next(frames)
            if expected[0] == 'end':
                self.wait_for(self.ended, 'the end notice')
                check(self.script('return document.getElementById("end").dataset.exitCode') == expected[1],
                      f'exit code {expected[1]} at {what}')
            check(expected[0] in ('wait', 'end'), f'the native game went on at {what}: {expected}')
            shown = self.frame_hash()
            check(shown == expected[-1], f'frame at {what}: page {shown}, native {expected[-1]}')

        compare('the first wait')
        waits, pauses = 1, 0
        for index, ((key, code, modifiers), gives_key) in enumerate(zip(events, flags)):
            if gives_key != '1':
                self.press(key, code, modifiers)
                continue
            before = self.waits()
            self.press(key, code, modifiers)
            expected = next(frames)
            if expected[0] == 'pause':
                shown = self.frame_hash()
                if self.waits() == before and not self.ended():
                    check(shown == expected[1], f'frame of the pause after event {index}: page {shown}, native {expected[1]}')
                    pauses += 1
                for event in stray:
                    self.press(*event)
                expected = None
            self.wait_for(lambda: self.waits() > before or self.ended(), f'an answer to {key}')
            compare(f'event {index} ({key!r})', expected)
            waits += 1
            if at_wait:
                at_wait(waits)
        self.pauses_compared = pauses
        return waits

def run(test, arguments=()):
    """Runs test(browser) with the pages folder and web_frames from the command line, Chromium
    started with `arguments`; fails on any error in the console."""
    pages, frames_tool = sys.argv[1], sys.argv[2]
    browser = Browser(pages, frames_tool, arguments)
    try:
        test(browser)
        errors = browser.console_errors()
        check(not errors, f'errors in the console: {errors}')
    except Failure as failure:
        print('FAILED:', failure, file=sys.stderr)
        sys.exit(1)
    finally:
        browser.close()
    print('passed')
