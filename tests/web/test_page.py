"""The page itself: one canvas, the largest area of the frame's shape that the viewport holds,
sharp at a whole factor of two or more device pixels per frame pixel and smoothed below
that, centred on black, laid out again when the viewport changes; no field takes the focus
on a desktop, not on load and not on a click; the game's keys keep no browser action, the
browser's own shortcuts and dead keys keep theirs; nothing runs while the program waits;
title, description and icon; the index page links both editions, for two players and against
the computer at each level of the program's own list, either side starting, and names the
fonts' origin and licence."""

import re
import time

from selenium.webdriver.common.by import By

from web_page import CTRL, META, SHIFT, Failure, check, run, typed


def canvas_box(browser):
    return browser.script('''
        const box = document.getElementById('screen').getBoundingClientRect();
        return [box.left, box.top, box.width, box.height, innerWidth, innerHeight, devicePixelRatio];''')


def check_layout(browser):
    """The layout rule, for a page without buttons: returns device pixels per frame pixel."""
    left, top, width, height, viewport_width, viewport_height, ratio = canvas_box(browser)
    buffer, rendering = browser.script('const c = document.getElementById("screen");'
                                       'return [c.width, getComputedStyle(c).imageRendering]')
    room = min(viewport_width, viewport_height * 4 / 3)
    fit = room * ratio / 640
    if fit >= 2:
        factor = int(fit)
        check(abs(width * ratio - 640 * factor) < 0.5 and abs(height * ratio - 480 * factor) < 0.5,
              f'{width} x {height} CSS pixels at ratio {ratio}: not {factor} device pixels per pixel')
        check(buffer == 640 and rendering == 'pixelated', f'sharp at a whole factor: {buffer}, {rendering}')
    else:
        check(abs(width - room) < 0.5 and abs(width * 3 - height * 4) < 1, f'{width} x {height} does not fill {room}')
        check(buffer == 640 * max(1, -int(-fit // 1)), f'drawn at the next whole factor of {fit}: {buffer}')
    check(abs(left * 2 + width - viewport_width) <= 1 and abs(top * 2 + height - viewport_height) <= 1,
          f'the canvas is not centred: {left}, {top} in {viewport_width} x {viewport_height}')
    return width * ratio / 640


def settled_factor(browser):
    """check_layout's factor once the page has laid the canvas out for the viewport it has now,
    which it does a moment after a resize; None before."""
    try:
        return check_layout(browser)
    except Failure:
        return None


def test(browser):
    for page in ('drobbletop-gfx.html', 'drobbletop-txt.html'):
        browser.driver.set_window_size(1400, 1100)
        browser.open(page)
        canvases = browser.driver.find_elements(By.TAG_NAME, 'canvas')
        check(len(canvases) == 1, 'exactly one canvas')
        check(browser.script('return getComputedStyle(document.body).backgroundColor') == 'rgb(0, 0, 0)', 'on black')
        check(browser.script('return document.activeElement === document.body'), 'no field has the focus on load')

        first = check_layout(browser)
        browser.driver.set_window_size(2200, 1800)
        browser.wait_for(lambda: settled_factor(browser) not in (None, first), 'the canvas to scale up')
        check(check_layout(browser) == 3, 'three times the size in a larger viewport')
        browser.driver.set_window_size(1000, 800)
        browser.wait_for(lambda: (settled_factor(browser) or 2) < 2, 'the canvas to shrink')

        # Smaller than the frame: all of it shown, shrunk with its shape kept.
        browser.driver.set_window_size(420, 700)
        browser.wait_for(lambda: canvas_box(browser)[2] < 640, 'the canvas to shrink')
        left, top, width, height, viewport_width, viewport_height, _ = canvas_box(browser)
        check(left >= 0 and top >= 0 and width <= viewport_width and height <= viewport_height,
              f'the canvas {width} x {height} at {left}, {top} is not whole in {viewport_width} x {viewport_height}')
        check(abs(width * 3 - height * 4) < 1, f'the canvas {width} x {height} lost its shape')

        canvases[0].click()
        check(browser.script('return document.activeElement === document.body'), 'a click focuses no field')

        title = browser.driver.title
        description = browser.script('return document.querySelector("meta[name=description]").content')
        icon = browser.script('return document.querySelector("link[rel=icon]").href')
        check(title.startswith('Drobbletop') and description and icon.endswith('drobbletop.svg'),
              f'title, description and icon: {title!r}, {description!r}, {icon!r}')

    # Which key events keep the browser's own action: the game's keys do not.
    browser.open('drobbletop-txt.html')
    browser.script('document.addEventListener("keydown", e => window.lastPrevented = e.defaultPrevented)')
    for key, code, modifiers, prevented in (('Tab', 'Tab', '', True), ('F5', 'F5', '', True),
                                            ('ArrowUp', 'ArrowUp', '', True), ('Backspace', 'Backspace', '', True),
                                            ('Enter', 'Enter', '', True), ('x', 'KeyX', '', True),
                                            ('Dead', 'Equal', '', False), ('l', 'KeyL', CTRL, False),
                                            ('c', 'KeyC', META, False), ('Shift', 'ShiftLeft', SHIFT, False)):
        browser.press(key, code, modifiers)
        check(browser.script('return window.lastPrevented') == prevented, f'{key} prevented: not {prevented}')
    check(browser.script('return document.activeElement === document.body'), 'Tab moved the focus')

    # While the program waits, nothing runs: no timer, no animation frame, no drawing.
    browser.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': '''
        window.scheduled = 0;
        for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame', 'requestIdleCallback']) {
          const original = window[name];
          window[name] = function () { window.scheduled++; return original.apply(this, arguments); };
        }'''})
    browser.open('drobbletop-gfx.html')
    browser.press_and_wait(typed('e'))
    before = browser.script('return [window.scheduled, drobbletopPage.counts.frames, drobbletopPage.counts.waits]')
    check(isinstance(before[0], int), 'the page counts what it schedules')
    time.sleep(2)
    after = browser.script('return [window.scheduled, drobbletopPage.counts.frames, drobbletopPage.counts.waits]')
    check(before == after, f'something ran while the menu waited: {before} then {after}')

    # The program's own levels, as it names them when it refuses an unknown one.
    browser.driver.get(browser.url('drobbletop-txt.html?computer=none'))
    browser.wait_for(browser.ended, 'the notice of the unknown level')
    named = re.search(r'Unknown level in “computer=none”: (.*)\.', browser.end_notice()).group(1)
    levels = re.split(r', | or ', named)
    check(len(levels) >= 3, f'the levels: {levels}')

    browser.driver.get(browser.url('index.html'))
    links = {link.get_attribute('href').rsplit('/', 1)[-1]
             for link in browser.driver.find_elements(By.TAG_NAME, 'a')}
    opponents = [''] + [f'?computer={level}{first}' for level in levels for first in ('', '&computer-first')]
    editions = {f'drobbletop-{edition}.html{opponent}' for edition in ('gfx', 'txt') for opponent in opponents}
    # And practice: for two, against the perfect level in both editions, from a move string.
    practice = {'drobbletop-gfx.html?practice', 'drobbletop-gfx.html?practice&computer=perfect',
                'drobbletop-txt.html?practice&computer=perfect', 'drobbletop-gfx.html?practice&moves=4453'}
    check(editions | practice == {link for link in links if link.startswith('drobbletop-')},
          f'the index links both editions, for two and against the computer at each level, and practice: {links}')
    text = browser.driver.find_element(By.TAG_NAME, 'body').text
    check('console-data' in text and 'GPL-2.0' in text, 'the index names the fonts and their licence')
    for link in sorted(practice):
        browser.open(link)
        check(not browser.ended(), f'the page {link} refuses to start')


run(test)
