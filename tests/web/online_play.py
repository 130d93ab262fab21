"""What the online page tests share: a private mosquitto on a free port of 127.0.0.1 with the
WebSocket bridge in front of it on another, drobbletop-txt in a tmux pane of a private tmux
server, and waits for a screen to change and settle."""

import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time
from urllib.parse import urlsplit

from web_page import FRAME_PIXELS, check, typed

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BRIDGE = os.path.join(SOURCE, 'scripts', 'online', 'websocket_bridge.py')
PROXY = os.path.join(SOURCE, 'tests', 'online', 'e2e', 'cutting_proxy.py')
# A screen that stays the same this long has taken what was sent.
SETTLED_SECONDS = 0.25


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


def wait_for_port(port, what, process):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        check(process.poll() is None, f'{what} runs')
        try:
            socket.create_connection(('127.0.0.1', port), timeout=0.2).close()
            return
        except OSError:
            time.sleep(0.02)
    check(False, f'{what} listens on port {port}')


class Broker:
    """mosquitto on 127.0.0.1 only, sending small messages at once as the game wants of a
    broker, and the bridge that carries WebSocket to it; with `answer_delay`, the pages' way to
    it through a proxy that holds its answer to each connection that many seconds."""

    def __init__(self, answer_delay=0):
        self.folder = tempfile.mkdtemp(prefix='drobbletop-online-')
        self.port, self.ws_port = free_port(), free_port()
        configuration = os.path.join(self.folder, 'mosquitto.conf')
        with open(configuration, 'w') as file:
            file.write(f'listener {self.port} 127.0.0.1\nallow_anonymous true\npersistence false\n'
                       'set_tcp_nodelay true\n')
        self.processes = [subprocess.Popen(['mosquitto', '-c', configuration], stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)]
        wait_for_port(self.port, 'mosquitto', self.processes[0])
        self.pages_port = self.port
        if answer_delay:
            self.pages_port = free_port()
            self.processes.append(subprocess.Popen(['/usr/bin/python3', PROXY, str(self.pages_port), str(self.port),
                                                    str(answer_delay)], stdout=subprocess.DEVNULL))
            wait_for_port(self.pages_port, 'the proxy', self.processes[-1])
        self.bridge = None
        self.start_bridge()

    def start_bridge(self):
        """The bridge on its port (again): the pages' way to the broker."""
        self.bridge = subprocess.Popen(['/usr/bin/python3', BRIDGE, '127.0.0.1', str(self.ws_port), '127.0.0.1',
                                        str(self.pages_port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for_port(self.ws_port, 'the WebSocket bridge', self.bridge)

    def stop_bridge(self):
        """Every page's connection cut, the broker still up."""
        self.bridge.terminate()
        self.bridge.wait()

    def ws(self):
        return f'ws://127.0.0.1:{self.ws_port}'

    def mqtt(self):
        return f'mqtt://127.0.0.1:{self.port}'

    def close(self):
        for process in [self.bridge] + self.processes:
            if process.poll() is None:
                process.terminate()
            process.wait()
        shutil.rmtree(self.folder)


class Terminal:
    """drobbletop-txt with `arguments` in an 80 x 25 pane of a tmux server of its own."""

    def __init__(self, folder, name, arguments):
        program = os.environ.get('DROBBLETOP_TXT', os.path.join(SOURCE, 'build', 'bin', 'drobbletop-txt'))
        check(os.access(program, os.X_OK), f'drobbletop-txt at {program}')
        self.tmux = ['tmux', '-S', os.path.join(folder, name), '-f', '/dev/null']
        subprocess.run(self.tmux + ['new-session', '-d', '-x', '80', '-y', '25', 'env', '-u', 'ESCDELAY', 'LANG=C.UTF-8',
                                    'LC_ALL=C.UTF-8', 'TERM=screen-256color', program, *arguments], check=True)

    def screen(self):
        return subprocess.run(self.tmux + ['capture-pane', '-p'], capture_output=True, text=True).stdout

    def kill(self):
        """The program killed outright, as a device that is switched off: no goodbye, only its will."""
        pid = subprocess.run(self.tmux + ['list-panes', '-F', '#{pane_pid}'], capture_output=True, text=True).stdout
        os.kill(int(pid.split()[0]), signal.SIGKILL)

    def send(self, text):
        for ch in text:
            subprocess.run(self.tmux + ['send-keys', *(['Enter'] if ch == '\r' else ['-l', ch])], check=True)

    def close(self):
        subprocess.run(self.tmux + ['kill-server'], stderr=subprocess.DEVNULL)


def settled(read, before, what, seconds=10):
    """Waits until read() differs from `before` and then stays the same a moment; returns it."""
    deadline = time.monotonic() + seconds
    shown, since = read(), time.monotonic()
    while shown == before or time.monotonic() - since < SETTLED_SECONDS:
        check(time.monotonic() < deadline, f'{what}: the screen changes and settles')
        time.sleep(0.02)
        now = read()
        if now != shown:
            shown, since = now, time.monotonic()
    return shown


def one_keyboard_screen(folder, keys):
    """The terminal's screen after `keys` at one keyboard: what an online game must show too."""
    terminal = Terminal(folder, 'alone', [])
    try:
        shown = terminal.screen()
        for key in keys:
            terminal.send(key)
            shown = settled(terminal.screen, shown, f'the key {key!r} at one keyboard')
        return shown
    finally:
        terminal.close()


class Page:
    """A page in a browser as a device of the game: its keys, and its frame as its screen."""

    def __init__(self, browser):
        self.browser = browser

    def send(self, text):
        self.browser.press_and_wait(typed(text))

    def notice_shown(self):
        """Whether the frame's bottom line is a notice (white on blue), and what the screen
        reader's text says of the screen."""
        blue = self.browser.script(FRAME_PIXELS + 'return rgbAt(636, 472) === 0x0000AA;')
        return blue, self.browser.script('return document.getElementById("screen").getAttribute("aria-label")')

    def screen(self):
        return self.browser.frame_hash()

    def invitation(self):
        """The code and the link that the creating page's invitation shows, once it shows."""
        browser = self.browser
        browser.wait_for(lambda: browser.script('return !document.getElementById("invitation").hidden'), 'the invitation')
        code = browser.script('return document.getElementById("invitation-code").textContent')
        link = browser.script('return document.getElementById("invitation-link").value')
        check(link.endswith('join=' + code) and 'online=' in link, f'the join link {link}')
        check(browser.script('return document.getElementById("invitation-qr").naturalWidth') > 0, 'the QR code')
        return code, link

    def await_seated(self):
        self.browser.wait_for(lambda: self.browser.script('return document.getElementById("invitation").hidden'),
                              'the invitation to go once the other device joined')


def joined_by_link(creator, browser):
    """The page in `browser` joins the game of the creating page `creator` by the link its
    invitation shows, on `browser`'s own server of the pages; returns the joining page once the
    creator has seen it join, both at their language prompts."""
    _, link = creator.invitation()
    joining = urlsplit(link)
    browser.open(joining.path.lstrip('/') + '?' + joining.query)
    joiner = Page(browser)
    creator.await_seated()
    return joiner


def take_turns(steps):
    """Each step (device, keys, watcher): the keys on the device, then, with a watcher, until the
    watcher's screen has changed with them and settled, before the next step."""
    for device, keys, watcher in steps:
        before = watcher.screen() if watcher else None
        device.send(keys)
        if watcher:
            settled(watcher.screen, before, f'{keys!r} seen on the other device')


def game_steps(first, second, names, moves):
    """The names and the moves, each typed by its player's device and watched by the other."""
    devices = [first, second]
    steps = [(devices[n], name + '\r', devices[1 - n]) for n, name in enumerate(names)]
    return steps + [(devices[n % 2], move, devices[1 - n % 2]) for n, move in enumerate(moves)]


def page_joined_by_terminal(browser, broker, folder, check_invitation=None):
    """The text page creates a game on the broker and the terminal joins it with the code the
    page shows; `check_invitation(code)` may look at the page before the terminal joins.
    Returns the page and the terminal at their language prompts."""
    browser.open('drobbletop-txt.html?online=' + broker.ws())
    page = Page(browser)
    code, _ = page.invitation()
    if check_invitation:
        check_invitation(code)
    terminal = Terminal(folder, 'joiner', ['--online=' + broker.mqtt(), '--join=' + code])
    page.await_seated()
    settled(terminal.screen, '', 'the terminal\'s language prompt')
    return page, terminal
