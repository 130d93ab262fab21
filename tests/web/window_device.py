"""drobbletop-gfx in a window as a device of the online page tests: a private Xvfb started by
the X driver, the program's window found by its process and given the keyboard before each
key, and its screenshots read by the window tools of the end-to-end tests (gfx_screen_check
for the rows of the text screen, gfx_pixels_check for pixels and for the PNG that gives the
frame's colour numbers, hashed as the pages' tests hash a frame)."""

import os
import re
import subprocess
import time
import zlib

from web_page import PALETTE, Failure, check

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The built programs and tools; CTest names the folder.
BIN = os.environ.get('DROBBLETOP_BIN', os.path.join(SOURCE, 'build', 'bin'))
# Small enough that the window opens at the frame's own size: a screenshot is then the frame.
SCREEN = '800x600x24'
# The broker and its secrets come from the test, never from the environment it runs in.
UNSET = ('DROBBLETOP_BROKER', 'DROBBLETOP_BROKER_PASSWORD', 'DROBBLETOP_BROKER_CA')
FRAME_WIDTH, FRAME_HEIGHT = 640, 480
ROW = re.compile(r'^ ?(\d+)\|(.*)$')
COLOUR_NUMBERS = {int(hex, 16): number for number, hex in enumerate(PALETTE)}


def tool(name):
    path = os.path.join(BIN, name)
    check(os.access(path, os.X_OK), f'{name} at {path}: make build builds it')
    return path


def until(condition, what, seconds=10):
    """Polls condition() until it holds; fails with what() once the time is up."""
    deadline = time.monotonic() + seconds
    while not condition():
        check(time.monotonic() < deadline, what())
        time.sleep(0.05)


def png_pixels(path):
    """Width, height and the RGB rows of a PNG as tests/support/png.cpp writes it: 8-bit RGB,
    one IDAT chunk, every row unfiltered."""
    with open(path, 'rb') as file:
        data = file.read()
    check(data[:8] == b'\x89PNG\r\n\x1a\n', f'{path} is a PNG')
    chunks, at = {}, 8
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], 'big')
        chunks[data[at + 4:at + 8]] = data[at + 8:at + 8 + length]
        at += 12 + length
    width, height = int.from_bytes(chunks[b'IHDR'][:4], 'big'), int.from_bytes(chunks[b'IHDR'][4:8], 'big')
    raw, stride = zlib.decompress(chunks[b'IDAT']), 1 + 3 * width
    check(all(raw[y * stride] == 0 for y in range(height)), f'{path} has unfiltered rows')
    return width, height, [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


def frame_hash(width, height, rows):
    """The FNV-1a hash of the frame's colour numbers (the frame centred in the picture at its
    whole scale, each frame pixel the top-left one of its square), as web_frames prints it."""
    scale = min(width // FRAME_WIDTH, height // FRAME_HEIGHT)
    check(scale >= 1, f'a picture of {width} x {height} holds the frame')
    left, top = (width - FRAME_WIDTH * scale) // 2, (height - FRAME_HEIGHT * scale) // 2
    value = 2166136261
    for y in range(FRAME_HEIGHT):
        row = rows[top + y * scale]
        for x in range(FRAME_WIDTH):
            at = 3 * (left + x * scale)
            colour = COLOUR_NUMBERS.get(int.from_bytes(row[at:at + 3], 'big'), 255)
            value = ((value ^ colour) * 16777619) & 0xFFFFFFFF
    return f'{value:08x}'


class Display:
    """A private Xvfb, kept by the X driver until closed."""

    def __init__(self, folder):
        self.named = os.path.join(folder, 'display')
        with open(self.named, 'w') as out:
            self.server = subprocess.Popen([tool('x_driver'), 'serve', SCREEN], stdout=out, stderr=subprocess.DEVNULL)
        try:
            until(lambda: self.server.poll() is not None or os.path.getsize(self.named) > 0,
                  lambda: 'Xvfb gives its display')
            check(self.server.poll() is None, 'Xvfb started')
        except Failure:
            self.close()
            raise
        with open(self.named) as file:
            self.name = file.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()


class Window:
    """drobbletop-gfx with `arguments` on the display, its window at the screen's top left;
    `variables` added to its environment."""

    def __init__(self, display, folder, arguments, variables=None):
        self.folder = folder
        self.environment = {name: value for name, value in os.environ.items() if name not in UNSET}
        self.environment.update(variables or {}, DISPLAY=display.name)
        with open(os.path.join(folder, 'window.stderr'), 'w') as errors:
            self.process = subprocess.Popen([tool('drobbletop-gfx'), *arguments], env=self.environment,
                                            stdout=subprocess.DEVNULL, stderr=errors)
        try:
            found = self.x('xdotool', 'search', '--sync', '--all', '--onlyvisible', '--pid', str(self.process.pid),
                           '--name', '^Drobbletop$')
            check(found.returncode == 0 and found.stdout.split(), f'the window of drobbletop-gfx: {self.errors()}')
        except Failure:
            self.close()
            raise
        self.id = found.stdout.split()[0]
        # Wholly on the screen, so that every screenshot of it is whole.
        self.x('xdotool', 'windowmove', '--sync', self.id, '0', '0')

    def x(self, *command):
        """A client of the display, bounded in time."""
        try:
            return subprocess.run(command, env=self.environment, capture_output=True, text=True, timeout=10)
        except subprocess.TimeoutExpired:
            check(False, f'{command[0]} {command[1]} answers within 10 s')

    def errors(self):
        with open(os.path.join(self.folder, 'window.stderr')) as file:
            return file.read()

    def send(self, text):
        """The text typed into the window, a carriage return as Return."""
        check(self.x('xdotool', 'windowfocus', '--sync', self.id).returncode == 0, 'the window takes the keyboard')
        for run in re.findall(r'\r|[^\r]+', text):
            typed = self.x(tool('x_driver'), *(['keys', 'Return'] if run == '\r' else ['text', run]))
            check(typed.returncode == 0, f'x_driver types {run!r}: {typed.stderr}')

    def shot(self):
        """A screenshot of the window in the folder; None once the window is gone."""
        path = os.path.join(self.folder, 'window.xwd')
        return path if self.x('xwd', '-id', self.id, '-silent', '-out', path).returncode == 0 else None

    def rows(self):
        """The 25 rows of its text screen as gfx_screen_check reads them ('_' at the cursor)."""
        path = self.shot()
        shown = self.x(tool('gfx_screen_check'), path, '--show').stdout if path else ''
        return [match.group(2) for match in map(ROW.match, shown.splitlines()) if match]

    def await_text(self, text):
        """Until a row shows the text; returns the rows."""
        rows = []

        def showing():
            rows[:] = self.rows()
            return any(text in row for row in rows)

        until(showing, lambda: f'the window shows {text!r}; it shows:\n' + '\n'.join(rows))
        return rows

    def frame(self):
        """The hash of the frame it shows, comparable with web_frames'."""
        path, picture = self.shot(), os.path.join(self.folder, 'window.png')
        check(path is not None and self.x(tool('gfx_pixels_check'), path, '--png', picture).returncode == 0,
              'a picture of the window')
        return frame_hash(*png_pixels(picture))

    def await_pixels(self, what, checks):
        """Until a screenshot passes gfx_pixels_check's checks (('--pixel', x, y, colour)...)."""
        arguments = [str(part) for each in checks for part in each]
        said = []

        def passing():
            path = self.shot()
            result = self.x(tool('gfx_pixels_check'), path, *arguments) if path else None
            said[:] = [result.stdout if result else 'no screenshot']
            return result is not None and result.returncode == 0

        until(passing, lambda: f'the window: {what}: {said[0]}')

    def exit_code(self, seconds=10):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            check(False, 'the window\'s program ends; it shows:\n' + '\n'.join(self.rows()))

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait()
