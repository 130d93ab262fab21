"""The end in the page: the farewell's key leaves its screen in place, the notice below the
canvas says in the game's language that the game has ended, keys after it change nothing,
the focus is on its button, and the button (clicked, or Enter) starts the game again at the
language prompt. On a laptop's screen the picture, the notice and its button lie inside the
viewport."""

from selenium.webdriver.common.by import By

from web_page import check, run, typed


def test(browser):
    # On a laptop the picture leaves room for the notice: the picture, the notice and its
    # button all in view.
    browser.emulate(1366, 768, 1)
    browser.open('drobbletop-txt.html')
    browser.press_and_wait(typed('ee') + typed('x'))
    browser.wait_for(browser.ended, 'the end notice')
    boxes = browser.script("""return ['screen', 'end', 'again'].map(id => {
        const box = document.getElementById(id).getBoundingClientRect();
        return [box.top, box.bottom, box.left, box.right]; })""")
    check(all(top >= 0 and bottom <= 768 and left >= 0 and right <= 1366 for top, bottom, left, right in boxes),
          f'at 1366 x 768 the picture, the notice and its button in the viewport: {boxes}')
    browser.emulate(None, None)

    for language, notice, button in (('e', 'The game has ended.', 'Play again'),
                                     ('d', 'Das Spiel ist beendet.', 'Noch einmal spielen')):
        browser.open('drobbletop-txt.html')
        first_frame = browser.frame_hash()
        browser.press_and_wait(typed(language + 'e'))      # the menu's end key: the farewell
        check(not browser.ended(), 'the farewell waits for its key')
        farewell = browser.frame_hash()
        browser.press_and_wait(typed('x'))
        check(browser.ended(), 'the end notice after the farewell key')
        check(browser.frame_hash() == farewell, 'the farewell stays on the canvas')
        check(notice in browser.end_notice() and button in browser.end_notice(), browser.end_notice())
        again = browser.driver.find_element(By.ID, 'again')
        check(browser.script('return document.activeElement.id') == 'again', 'the focus on the button')

        counts = browser.script('return Object.assign({}, drobbletopPage.counts)')
        for key, code, modifiers in typed('es1') + [('F1', 'F1', '')]:
            browser.press(key, code, modifiers)
        check(browser.script('return Object.assign({}, drobbletopPage.counts)') == counts,
              'keys after the end neither wake the program nor draw')
        check(browser.frame_hash() == farewell, 'keys after the end change nothing')

        if language == 'e':
            again.click()
        else:
            browser.press('Enter', 'Enter')
        browser.wait_for(lambda: browser.waits() == 1 and not browser.ended(), 'the game to start again')
        check(browser.frame_hash() == first_frame, 'starting again shows the language prompt')


run(test)
