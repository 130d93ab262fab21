"""The picture fills the screen: the largest area of its shape that the viewport leaves; at two
or more device pixels per frame pixel shown sharp at the largest whole number of them,
below that drawn at the next whole number and smoothed down. A laptop of 1366 x 768 shows it
at least 960 CSS pixels wide, 1920 x 1080 at twice the size, sharp, and a fit between whole
numbers (1440 CSS pixels at 1.25) at the whole number below it, inside the viewport; every
change of the device pixel ratio alone lays it out again. On a phone upright it takes the width, with the buttons
below; on its side the buttons stand beside it, and above a keyboard it stays whole."""

from web_page import check, run, typed


def layout(browser):
    return browser.script('''const c = document.getElementById('screen'), b = c.getBoundingClientRect();
        return {width: b.width, height: b.height, top: b.top, bottom: b.bottom, left: b.left, right: b.right,
                buffer: c.width, sharp: getComputedStyle(c).imageRendering === 'pixelated',
                panel: document.body.dataset.panel, viewport: [innerWidth, innerHeight]};''')


def settled(browser, condition, what):
    browser.wait_for(lambda: condition(layout(browser)), what)
    return layout(browser)


def test(browser):
    browser.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': '''
        window.resolutionQueries = [];
        const matchMedia = window.matchMedia.bind(window);
        window.matchMedia = query => {
          const list = matchMedia(query);
          if (query.includes('resolution')) resolutionQueries.push(list);
          return list;
        };'''})
    for page in ('drobbletop-gfx.html', 'drobbletop-txt.html'):
        browser.emulate(1366, 768, 1)
        browser.open(page)
        shown = settled(browser, lambda l: l['viewport'] == [1366, 768] and l['width'] > 640, 'the laptop')
        check(shown['width'] >= 960 and shown['buffer'] == 1280 and not shown['sharp'],
              f'1366 x 768: at least 960 wide, drawn at twice the size and smoothed: {shown}')
        # Emulation changes the ratio without telling the page's media queries, as a move to
        # another screen does: the change is told to the page's queries of the resolution here.
        browser.emulate(1366, 768, 2)
        browser.script('resolutionQueries.forEach(query => query.dispatchEvent(new Event("change")))')
        shown = settled(browser, lambda l: l['buffer'] == 640, 'a new device pixel ratio')
        check(shown['width'] == 960 and shown['sharp'], f'at 2 device pixels per CSS pixel, three per frame pixel: {shown}')
        # And every change after it: at 1.5, 1024 CSS pixels of height hold 2.4 device pixels per
        # frame pixel, so two.
        browser.emulate(1366, 768, 1.5)
        browser.script('resolutionQueries.forEach(query => query.dispatchEvent(new Event("change")))')
        shown = settled(browser, lambda l: abs(l['width'] - 640 * 2 / 1.5) < 0.5, 'a second new device pixel ratio')
        check(shown['buffer'] == 640 and shown['sharp'], f'at 1.5 device pixels per CSS pixel, two per frame pixel: {shown}')

        browser.emulate(1920, 1080, 1)
        shown = settled(browser, lambda l: l['viewport'] == [1920, 1080] and l['width'] > 960, 'the large screen')
        check(shown['width'] == 1280 and shown['height'] == 960 and shown['buffer'] == 640 and shown['sharp'],
              f'1920 x 1080: twice the size, sharp: {shown}')

        # A fit of 2.8 (1440 CSS pixels at 1.25): two device pixels per frame pixel, whole in view.
        browser.emulate(1440, 1080, 1.25)
        shown = settled(browser, lambda l: l['viewport'] == [1440, 1080] and l['width'] != 1280, 'the fractional fit')
        check(abs(shown['width'] - 1024) < 0.5 and shown['sharp'] and shown['left'] >= 0 and shown['top'] >= 0
              and shown['right'] <= 1440 and shown['bottom'] <= 1080, f'1440 x 1080 at 1.25: inside the viewport: {shown}')

        browser.emulate(390, 844, 3, touch=True)
        browser.open(page)
        shown = settled(browser, lambda l: l['viewport'] == [390, 844], 'the phone upright')
        check(shown['width'] >= 0.95 * 390 and shown['panel'] == 'below' and shown['buffer'] == 1280,
              f'upright: the width, the buttons below: {shown}')
        buttons = browser.buttons()
        check(len(buttons) == 2 and all(b['top'] >= shown['bottom'] and b['width'] >= 44 and b['height'] >= 44
                                        for b in buttons), f'two buttons below the picture: {buttons}')

        browser.emulate(844, 390, 3, touch=True)
        shown = settled(browser, lambda l: l['viewport'] == [844, 390] and l['panel'] == 'beside', 'the phone on its side')
        # The viewport's height holds 390 * 3 / 480 = 2.4 device pixels per frame pixel: 2, sharp.
        check(shown['panel'] == 'beside' and abs(shown['height'] * 3 - 960) < 0.5 and shown['sharp'],
              f'on its side: twice the size, sharp, the buttons beside: {shown}')
        check(all(b['left'] >= shown['right'] for b in browser.buttons()), 'the buttons beside the picture')
        browser.press_and_wait(typed('es'))
        browser.emulate(844, 190, 3, touch=True)
        # The old layout (320 high) stands until the page's resize handler has run.
        shown = settled(browser, lambda l: l['viewport'] == [844, 190] and l['top'] >= 0 and l['bottom'] <= 190,
                        'the picture whole above the keyboard')
        check(shown['height'] >= 160, f'above the keyboard, the picture takes the height left: {shown}')
    browser.emulate(None, None)


run(test)
