"""The page itself: one 640 x 480 canvas, shown at the largest whole factor in device pixels,
sharp and centred on black, scaled again when the viewport changes; focus on load and back
on a click; the game's keys keep no browser action, the browser's own shortcuts and dead keys
keep theirs; nothing runs while the program waits; title, description and icon; the index
page links both editions, for two players and against the computer, and names the fonts'
origin and licence."""

import time

from selenium.webdriver.common.by import By

from web_page import CTRL, META, SHIFT, check, run, typed


def canvas_box(browser):
    return browser.script('''
        const box = document.getElementById('screen').getBoundingClientRect();
        return [box.left, box.top, box.width, box.height, innerWidth, innerHeight, devicePixelRatio];''')


def check_whole_scale(browser):
    left, top, width, height, viewport_width, viewport_height, ratio = canvas_box(browser)
    factor = int(min(viewport_width * ratio / 640, viewport_height * ratio / 480))
    check(abs(width * ratio - 640 * factor) < 0.5 and abs(height * ratio - 480 * factor) < 0.5,
          f'{width} x {height} CSS pixels at ratio {ratio}: not {factor} device pixels per pixel')
    check(abs(left * 2 + width - viewport_width) <= 1 and abs(top * 2 + height - viewport_height) <= 1,
          f'the canvas is not centred: {left}, {top} in {viewport_width} x {viewport_height}')
    return factor


def test(browser):
    for page in ('drobbletop-gfx.html', 'drobbletop-txt.html'):
        browser.driver.set_window_size(1400, 1100)
        browser.open(page)
        canvases = browser.driver.find_elements(By.TAG_NAME, 'canvas')
        check(len(canvases) == 1, 'exactly one canvas')
        check(browser.script('const c = arguments[0]; return [c.width, c.height]', canvases[0]) == [640, 480],
              'the drawing buffer is 640 x 480')
        style = browser.script('''const s = getComputedStyle(arguments[0]);
            return [s.imageRendering, getComputedStyle(document.body).backgroundColor]''', canvases[0])
        check(style == ['pixelated', 'rgb(0, 0, 0)'], f'sharp pixels on black: {style}')
        check(browser.script('return document.activeElement.id') == 'keys', 'the keys field has the focus on load')

        first = check_whole_scale(browser)
        browser.driver.set_window_size(2200, 1500)
        browser.wait_for(lambda: check_whole_scale(browser) != first, 'the canvas to scale up')
        check(check_whole_scale(browser) == 2, 'twice the size in a larger viewport')

        # Smaller than the frame: all of it shown, shrunk with its shape kept.
        browser.driver.set_window_size(420, 700)
        browser.wait_for(lambda: canvas_box(browser)[2] < 640, 'the canvas to shrink')
        left, top, width, height, viewport_width, viewport_height, _ = canvas_box(browser)
        check(left >= 0 and top >= 0 and width <= viewport_width and height <= viewport_height,
              f'the canvas {width} x {height} at {left}, {top} is not whole in {viewport_width} x {viewport_height}')
        check(abs(width * 3 - height * 4) < 1, f'the canvas {width} x {height} lost its shape')

        browser.script('document.activeElement.blur()')
        canvases[0].click()
        check(browser.script('return document.activeElement.id') == 'keys', 'a click gives the focus back')

        title = browser.driver.title
        description = browser.script('return document.querySelector("meta[name=description]").content')
        icon = browser.script('return document.querySelector("link[rel=icon]").href')
        check(title.startswith('Drobbletop') and description and icon.endswith('drobbletop.svg'),
              f'title, description and icon: {title!r}, {description!r}, {icon!r}')

    # Which key events keep the browser's own action: the game's keys do not.
    browser.open('drobbletop-txt.html')
    browser.script('document.addEventListener("keydown", e => window.lastPrevented = e.defaultPrevented)')
    for key, code, modifiers, prevented in (('Tab', 'Tab', 0, True), ('F5', 'F5', 0, True),
                                            ('ArrowUp', 'ArrowUp', 0, True), ('Backspace', 'Backspace', 0, True),
                                            ('Enter', 'Enter', 0, True), ('x', 'KeyX', 0, True),
                                            ('Dead', 'Equal', 0, False), ('l', 'KeyL', CTRL, False),
                                            ('c', 'KeyC', META, False), ('Shift', 'ShiftLeft', SHIFT, False)):
        browser.press(key, code, modifiers)
        check(browser.script('return window.lastPrevented') == prevented, f'{key} prevented: not {prevented}')
    check(browser.script('return document.activeElement.id') == 'keys', 'Tab left the keys field')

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

    browser.driver.get(browser.url('index.html'))
    links = {link.get_attribute('href').rsplit('/', 1)[-1]
             for link in browser.driver.find_elements(By.TAG_NAME, 'a')}
    editions = {f'drobbletop-{edition}.html{opponent}' for edition in ('gfx', 'txt')
                for opponent in ('', '?computer=easy', '?computer=good', '?computer=perfect')}
    check(editions <= links, f'the index links both editions, for two and against the computer: {links}')
    text = browser.driver.find_element(By.TAG_NAME, 'body').text
    check('console-data' in text and 'GPL-2.0' in text, 'the index names the fonts and their licence')


run(test)
