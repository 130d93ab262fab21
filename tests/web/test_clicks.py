"""Clicks on the board's columns in the page: at the move prompt a click on a column is that
column's digit key, in both editions (the frames equal those of the digit keys natively); a
click on a bar or the panel, and a click at another prompt, does nothing."""

from web_page import check, run, typed


def expect_clicks(browser, page, edition, before, clicks):
    """Plays `before`, then each click: (x, y, digit) with digit None for a click that must
    do nothing."""
    digits = ''.join(digit for _, _, digit in clicks if digit)
    _, frames = browser.native_frames(edition, before + typed(digits))
    browser.open(page)
    browser.press_and_wait(before)
    expected = iter(frames[len(before) + 1:])  # frames[0] is the first wait, before any key
    for x, y, digit in clicks:
        waits, shown = browser.waits(), browser.frame_hash()
        browser.click(x, y)
        if digit:
            browser.wait_for(lambda: browser.waits() > waits, f'the click on column {digit}')
            check(browser.frame_hash() == next(expected)[-1], f'the frame after the click on column {digit}')
        else:
            # Whatever a click could set off has run by the time a script is answered.
            browser.script('return new Promise(resolve => setTimeout(resolve, 50))')
            check(browser.waits() == waits and browser.frame_hash() == shown, f'the click at {x}, {y} did something')


def test(browser):
    text_cell = lambda column, row: ((column - 1) * 8 + 4, 40 + (row - 1) * 16 + 8)
    expect_clicks(browser, 'drobbletop-txt.html', 'text', typed('esAnn\rBen\r'), [
        (*text_cell(29, 7), None),    # a bar of the grid
        (*text_cell(8, 7), None),     # beside the grid
        (*text_cell(38, 13), '4'),    # column 4's number below the grid
        (*text_cell(19, 2), '1'),     # column 1's top
    ])
    expect_clicks(browser, 'drobbletop-txt.html', 'text', typed('e'), [(*text_cell(38, 13), None)])  # the menu
    expect_clicks(browser, 'drobbletop-gfx.html', 'graphics', typed('es41Ann\rBen\r'), [
        (95, 200, None),    # a bar
        (320, 450, None),   # the panel
        (50, 360, '1'),
        (589, 10, '7'),
    ])


run(test)
