"""Names typed in the page as the browser reports them: a German letter on its own key, a
dead key composed by the browser with the next key, and Backspace, give the same frames as
the same names typed plainly; so does the text of a phone's on-screen keyboard, which
arrives as input to the page's field."""

from web_page import check, event, run, typed


def names_script(first, second):
    return typed('es') + first + typed('\r') + second + typed('\r') + typed('4')


def test(browser):
    # "Jürgen" with the ü key; "Renée" with the acute dead key, then e; "Benn", Backspace.
    first = typed('J') + [event('ü', 'BracketLeft')] + typed('rgen')
    second = (typed('Ren') + [event('Dead', 'Equal'), event('é', 'KeyE')] + typed('e') +
              typed('Bx') + [event('Backspace', 'Backspace')] + typed('z'))
    plain_second = typed('Ren') + [event('é', 'KeyE')] + typed('e') + typed('Bz')
    script = names_script(first, second)
    with_keys = browser.native_frames('text', script)
    plain = browser.native_frames('text', names_script(first, plain_second))
    check(with_keys[0].count('0') == 1, 'only the dead key gives no key')
    check(with_keys[1][-1] == plain[1][-1], 'the composed and corrected name shows as typed plainly')
    waits = browser.play_side_by_side('drobbletop-txt.html', 'text', script, to_end=False)
    check(waits == len(script), f'one wait for each key: {waits}')

    # The on-screen keyboard: "Jüx", its Backspace, "rgen", then Enter.
    browser.open('drobbletop-txt.html')
    browser.press_and_wait(typed('es'))
    for kind, data in (('insertText', 'Jüx'), ('deleteContentBackward', None), ('insertText', 'rgen')):
        browser.script('document.getElementById("keys").dispatchEvent('
                       'new InputEvent("input", {inputType: arguments[0], data: arguments[1]}))', kind, data)
    browser.press_and_wait(typed('\r'))
    _, frames = browser.native_frames('text', typed('esJürgen\r'))
    check(browser.frame_hash() == frames[-1][-1], 'the on-screen keyboard typed the name')

    # A dead key as an input method composes it: the composed character once, whether a
    # key-down during the composition brings it or the text the composition ends in.
    _, frames = browser.native_frames('text', typed('esRé\r'))
    for keyed in (True, False):
        browser.open('drobbletop-txt.html')
        browser.press_and_wait(typed('esR'))
        # An input method composes in the field, which a tap on a phone focuses.
        browser.script('document.getElementById("keys").focus()')
        browser.press('Dead', 'Equal')
        browser.driver.execute_cdp_cmd('Input.imeSetComposition', {'text': '´', 'selectionStart': 1, 'selectionEnd': 1})
        waits = browser.waits()
        if keyed:
            browser.press('é', 'KeyE')
        else:
            browser.driver.execute_cdp_cmd('Input.insertText', {'text': 'é'})
        browser.wait_for(lambda: browser.waits() > waits, 'the composed character')
        browser.press_and_wait(typed('\r'))
        check(browser.frame_hash() == frames[-1][-1], f'one é from the composition (key-down: {keyed})')


run(test)
