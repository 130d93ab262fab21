"""The page's own faults: a name pasted in one go keeps up to 126 characters and never half a
character; a missing or broken font, and a page opened as a file, are said at once in both
languages and no game starts; the second click of a double click is no second move, while a
quick click on another column is; a click is taken at the frame pixel under it, not the
nearest one; on a touch screen a long press is no tap and opens no menu, on the picture and
on a button, and Enter at the name closes the keyboard before the computer moves; leaving asks
first only while a game is under way."""

import os
import shutil
import tempfile
import time

from web_page import check, run, typed

NAMES = typed('esAnn\r')


def input_text(browser, text):
    waits = browser.waits()
    browser.script('document.getElementById("keys").dispatchEvent('
                   'new InputEvent("input", {inputType: "insertText", data: arguments[0]}))', text)
    browser.wait_for(lambda: browser.waits() > waits, 'the pasted text')


def test_paste(browser):
    # A name with a combining accent is composed first: "José" as the code page has it.
    for pasted, kept in (('a' * 62 + 'ü' + 'b' * 10, 'a' * 62 + 'ü' + 'b' * 10), ('x' * 300, 'x' * 126),
                         ('Jose\u0301', 'José'), ('Rene\u0301e Zoe\u0308', 'Renée Zoë')):
        _, frames = browser.native_frames('text', typed('es' + kept + '\r'))
        browser.open('drobbletop-txt.html')
        browser.press_and_wait(typed('es'))
        input_text(browser, pasted)
        browser.press_and_wait(typed('\r'))
        check(browser.frame_hash() == frames[-1][-1], f'the name pasted as {pasted[:12]}... kept as typed')


def refused(browser, page, words):
    browser.driver.get(page)
    browser.wait_for(browser.ended, f'the notice of {page}')
    notice = browser.end_notice()
    check(all(word in notice for word in words), f'the notice {notice!r} says {words}')
    check(browser.waits() == 0, 'no game starts')


def damaged_pages(browser, path, damage):
    """A copy of the pages with the file at `path` removed (damage None), or its bytes
    replaced by what damage(bytes) gives; its folder."""
    folder = tempfile.mkdtemp(prefix='drobbletop-damaged-')
    shutil.copytree(browser.pages, folder, dirs_exist_ok=True)
    path = os.path.join(folder, path)
    if damage is None:
        os.remove(path)
    else:
        with open(path, 'rb') as file:
            damaged = damage(file.read())
        with open(path, 'wb') as file:
            file.write(damaged)
    return folder


def forget_expected_errors(browser, file):
    """The missing file's own fetch is an error of the browser's: the one expected."""
    browser.collect_console()
    browser.console = [entry for entry in browser.console if file not in entry['message']]


def without_last_statement(script):
    """A script cut short where what arrived still runs: up to its last statement but one."""
    script = script.rstrip()
    return script[:script.rindex(b';', 0, len(script) - 1) + 1]


# The program's files missing, empty, cut in half or cut short at a statement: said as a
# missing font is.
BROKEN_PROGRAMS = [('drobbletop.wasm', None), ('drobbletop.wasm', lambda data: b''),
                   ('drobbletop.wasm', lambda data: data[:len(data) // 2]), ('drobbletop.js', None),
                   ('drobbletop.js', lambda data: data[:len(data) // 2]), ('drobbletop.js', without_last_statement)]


def test_program_files(browser):
    for file, damage in BROKEN_PROGRAMS:
        folder = damaged_pages(browser, file, damage)
        try:
            browser.serve(folder)
            for page in ('drobbletop-gfx.html', 'drobbletop-txt.html'):
                refused(browser, browser.url(page), [file, 'Die Datei', 'The file', 'Webserver', 'web server'])
                check(browser.script('return document.getElementById("end").dataset.exitCode') == '1',
                      f'{file}: exit code 1')
            browser.stop_serving()
            forget_expected_errors(browser, file)
        finally:
            shutil.rmtree(folder)
    browser.serve(browser.pages)


def test_fonts_and_files(browser):
    for font, damage in (('cp850-8x8.psf', None), ('cp850-8x16.psf', lambda data: b'PSF?' * 8)):
        folder = damaged_pages(browser, os.path.join('fonts', font), damage)
        try:
            browser.serve(folder)
            for page in ('drobbletop-gfx.html', 'drobbletop-txt.html'):
                refused(browser, browser.url(page), [font, 'Die Schrift', 'The font', 'web server'])
            browser.stop_serving()
            forget_expected_errors(browser, font)
            refused(browser, 'file://' + os.path.join(folder, 'drobbletop-gfx.html'), ['Webserver', 'web server'])
        finally:
            shutil.rmtree(folder)
    browser.serve(browser.pages)


def test_double_click(browser):
    _, frames = browser.native_frames('graphics', typed('es41Ann\rBen\r12'))
    browser.open('drobbletop-gfx.html')
    browser.press_and_wait(typed('es41Ann\rBen\r'))
    waits = browser.waits()
    first = browser.frame_point(50, 200)
    browser.click_at(*first, count=1)
    browser.click_at(*first, count=2)
    browser.click_at(*browser.frame_point(140, 200), count=1)
    browser.wait_for(lambda: browser.waits() >= waits + 2, 'the two moves')
    browser.script('return new Promise(resolve => setTimeout(resolve, 50))')
    check(browser.waits() == waits + 2, 'the double click made one move')
    check(browser.frame_hash() == frames[-1][-1], "one coin in column 1 and the other player's in column 2")


def test_click_position(browser):
    """At twice the size a frame pixel is two CSS pixels: the right half of column 1's last
    pixel (x 89) is still column 1, the right half of the bar's last pixel (x 100) no column."""
    _, frames = browser.native_frames('graphics', typed('es41Ann\rBen\r1'))
    browser.open('drobbletop-gfx.html')
    browser.press_and_wait(typed('es41Ann\rBen\r'))
    left, top, width = browser.script('const b = document.getElementById("screen").getBoundingClientRect();'
                                      'return [b.left, b.top, b.width]')
    check(width == 1280, f'the picture at twice the size: {width}')
    waits, shown = browser.waits(), browser.frame_hash()
    browser.click_at(left + 100 * 2 + 1.5, top + 400)
    browser.script('return new Promise(resolve => setTimeout(resolve, 50))')
    check(browser.waits() == waits and browser.frame_hash() == shown, "the bar's right half hit a column")
    browser.click_at(left + 89 * 2 + 1.5, top + 400)
    browser.wait_for(lambda: browser.waits() > waits, 'the click on column 1')
    check(browser.frame_hash() == frames[-1][-1], "the right half of column 1's last pixel is column 1")


def test_long_press(browser):
    """On a touch screen a long press is no tap: no move, no menu; a tap then plays."""
    browser.emulate(390, 844, 3, touch=True)
    _, frames = browser.native_frames('graphics', typed('es41Ann\rBen\r1'))
    browser.open('drobbletop-gfx.html')
    browser.press_and_wait(typed('es41Ann\rBen\r'))
    browser.script('window.menus = 0; document.addEventListener("contextmenu", e => menus += e.defaultPrevented ? 0 : 1)')
    waits, shown = browser.waits(), browser.frame_hash()
    x, y = browser.frame_point(50, 200)
    browser.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
    time.sleep(0.8)
    browser.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
    browser.script('return new Promise(resolve => setTimeout(resolve, 100))')
    check(browser.waits() == waits and browser.frame_hash() == shown, 'a long press made a move')
    check(browser.script('return menus') == 0, 'a long press opened a menu')
    time.sleep(0.6)
    browser.tap(x, y)
    browser.wait_for(lambda: browser.waits() > waits, 'the tap after the long press')
    check(browser.frame_hash() == frames[-1][-1], 'the tap after the long press plays')
    browser.emulate(None, None)


def test_long_press_on_buttons(browser):
    """A long press on a button is no tap either; a tap then chooses it."""
    browser.emulate(390, 844, 3, touch=True)
    browser.open('drobbletop-txt.html')
    english = next(b for b in browser.buttons() if b['label'] == 'English')
    x, y = english['left'] + english['width'] / 2, english['top'] + english['height'] / 2
    for seconds in (0.8, 1.5):
        waits, shown = browser.waits(), browser.frame_hash()
        browser.hold(x, y, seconds)
        browser.script('return new Promise(resolve => setTimeout(resolve, 100))')
        check(browser.waits() == waits and browser.frame_hash() == shown, f'a press of {seconds} s chose the button')
    waits = browser.waits()
    time.sleep(0.6)
    browser.tap(x, y)
    browser.wait_for(lambda: browser.waits() > waits, 'the tap after the long presses')
    check(browser.script('return document.documentElement.lang') == 'en', 'the tap chose English')
    browser.emulate(None, None)


def test_keyboard_closes(browser):
    """Against the computer moving first, Enter at the name closes the keyboard before the
    computer's coin is drawn, and no button offers it while the computer moves."""
    browser.emulate(390, 844, 3, touch=True)
    browser.open('drobbletop-txt.html?computer=easy&computer-first&seed=16')
    # Not the second tap of a double tap with the last test's.
    time.sleep(0.6)
    for label in ('English', 'start game'):
        waits = browser.waits()
        browser.tap_button(label)
        browser.wait_for(lambda: browser.waits() > waits, label)
    browser.tap(*browser.frame_point(320, 240))
    browser.wait_for(lambda: browser.script('return document.activeElement.id') == 'keys', 'the field to be focused')
    browser.script("""window.keyboardClosed = null;
        document.getElementById('keys').addEventListener('blur', () => {
          keyboardClosed = {frames: drobbletopPage.counts.frames,
                            buttons: Array.from(document.querySelectorAll('#choices button')).map(b => b.textContent)};
        });""")
    waits = browser.waits()
    browser.driver.execute_cdp_cmd('Input.insertText', {'text': 'Ann'})
    browser.wait_for(lambda: browser.waits() > waits, 'the name')
    waits = browser.waits()
    browser.press('Enter', 'Enter')
    browser.wait_for(lambda: browser.waits() > waits, "the computer's first move")
    closed, frames = browser.script('return [keyboardClosed, drobbletopPage.counts.frames]')
    check(closed is not None and closed['frames'] < frames and 'Open keyboard' not in closed['buttons'],
          f"the keyboard closed before the computer's coin ({frames} frames): {closed}")
    browser.emulate(None, None)


def asks_before_leaving(browser):
    return browser.script('return !window.dispatchEvent(new Event("beforeunload", {cancelable: true}))')


def test_leaving(browser):
    browser.open('drobbletop-txt.html')
    browser.press_and_wait(typed('e'))
    check(not asks_before_leaving(browser), 'leaving the menu asks')
    browser.press_and_wait(typed('sAnn\rBen\r1'))
    check(asks_before_leaving(browser), 'leaving a game under way does not ask')
    browser.press_and_wait(typed('q'))
    check(not asks_before_leaving(browser), 'leaving the farewell asks')
    browser.press_and_wait(typed('x'))
    check(browser.ended() and not asks_before_leaving(browser), 'leaving at the end notice asks')


def test(browser):
    test_paste(browser)
    test_fonts_and_files(browser)
    test_program_files(browser)
    test_double_click(browser)
    test_click_position(browser)
    test_long_press(browser)
    test_long_press_on_buttons(browser)
    test_keyboard_closes(browser)
    test_leaving(browser)


run(test)
