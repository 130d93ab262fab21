"""Games by touch alone on a phone, upright (390 x 844 CSS pixels) and on its side
(844 x 390), at 3 device pixels per CSS pixel: every prompt's choices as buttons of at least
44 x 44 CSS pixels in the screen's own words, in the game's language, the colours in their
colours and a taken colour not offered; taps on the board's columns, a tap on a column that
dismisses a move error, names typed through the keyboard field that a tap on the picture
focuses; two players and against the computer, in both editions, every frame the native one
of the same keys. The field is focused only by that tap and no tap blurs it; upright the
picture takes the width, and on its side it stays whole above an open keyboard."""

import time

import games
from web_page import check, typed

PAGES = {'text': 'drobbletop-txt.html', 'graphics': 'drobbletop-gfx.html'}
KEYBOARD_HEIGHT = 200
DOUBLE_TAP_SECONDS = 0.6
# The palette's colours of the colour table's entries, as the buttons show them.
COLOUR_BUTTONS = {'Blue': 'rgb(0, 0, 170)', 'Red': 'rgb(170, 0, 0)', 'LightBlue': 'rgb(85, 85, 255)'}


def column_point(edition, column):
    if edition == 'graphics':
        return 50 + 90 * (column - 1), 200
    return (20 + 6 * (column - 1) - 1) * 8 + 4, 40 + 6 * 16 + 8


def wait_for_answer(browser, before, what):
    browser.wait_for(lambda: browser.waits() > before or browser.ended(), f'an answer to {what}')


def luminance(rgb):
    """The relative luminance of a CSS colour "rgb(r, g, b)" (WCAG 2)."""
    channels = [int(part) / 255 for part in rgb[rgb.index('(') + 1:rgb.index(')')].split(',')[:3]]
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(first, second):
    light, dark = sorted((luminance(first), luminance(second)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def check_buttons(browser):
    for button in browser.buttons():
        check(button['width'] >= 44 and button['height'] >= 44, f'a button smaller than 44 x 44: {button}')
        check(contrast(button['ink'], button['colour']) >= 4.5, f'a label of too little contrast: {button}')


def type_name(browser, name, keyboard_check):
    """A tap on the picture opens the keyboard; its text and its Enter key."""
    before = browser.waits()
    browser.tap(*browser.frame_point(320, 240))
    browser.wait_for(lambda: browser.script('return document.activeElement.id') == 'keys', 'the field to be focused')
    check(browser.waits() == before, 'a tap at a name prompt typed something')
    keyboard_check()
    browser.driver.execute_cdp_cmd('Input.insertText', {'text': name})
    wait_for_answer(browser, before, name)
    before = browser.waits()
    browser.press('Enter', 'Enter')
    wait_for_answer(browser, before, 'Enter')


def act(browser, edition, action, keyboard_check):
    kind, what = action[0], action[1]
    before = browser.waits()
    if kind == 'button':
        browser.tap_button(what)
    elif kind == 'column':
        browser.tap(*browser.frame_point(*column_point(edition, what)))
    elif kind == 'picture':
        browser.tap(*browser.frame_point(320, 20))
    elif kind == 'name':
        type_name(browser, what, keyboard_check)
        return
    wait_for_answer(browser, before, f'{kind} {what}')


def play_by_touch(browser, page, edition, actions, query='', keyboard_check=lambda: None, at_prompt=lambda: None):
    """Each action is (kind, what, keys): the keys it stands for, which the native game is
    played with; the frame after each must be the native one after the same keys."""
    keys = ''.join(action[2] for action in actions)
    _, native = browser.native_frames(edition, typed(keys), query)
    frames = [frame for frame in native if frame[0] in ('wait', 'end')]
    check(frames[-1][0] == 'end', f'the native game ends with the actions: {frames[-1]}')
    browser.open(page + (f'?{query}' if query else ''))
    browser.script('''window.fieldFocus = {in: 0, out: 0};
        const field = document.getElementById('keys');
        field.addEventListener('focus', () => fieldFocus.in++);
        field.addEventListener('blur', () => fieldFocus.out++);''')
    done = 0
    previous = ()
    for action in actions:
        check(browser.frame_hash() == frames[done][-1], f'the frame before {action}')
        check_buttons(browser)
        at_prompt()
        # A second tap on the same place at once would be the second tap of a double tap.
        if action[:2] == previous[:2]:
            time.sleep(DOUBLE_TAP_SECONDS)
        act(browser, edition, action, keyboard_check)
        previous = action
        done += len(action[2])
    browser.wait_for(browser.ended, 'the end notice')
    check(browser.frame_hash() == frames[-1][-1], 'the farewell stays')
    focus = browser.script('return fieldFocus')
    check(focus == {'in': 1, 'out': 1}, f'the field focused once for the names and left once after them: {focus}')


def two_player_actions(edition):
    opening = [('button', 'English', 'e'), ('button', 'start game', 's')]
    if edition == 'graphics':
        opening += [('colours', 'Red', '4'), ('colours', 'Blue', '1')]
    opening += [('name', 'Ann', 'Ann\r'), ('name', 'Ben', 'Ben\r')]
    # Column 7 filled, then a tap on it again: the message, which a tap on the column dismisses.
    moves = [('column', 7, '7')] * 5 + [('column', 7, '7'), ('column', 7, '\r')]
    moves += [('column', column, str(column)) for column in (1, 2, 1, 2, 1, 2, 1)]
    ending = [('button', 'Continue', '\r'), ('button', 'N', 'n\r' if edition == 'graphics' else 'n'),
              ('picture', None, '\r')]
    return [('button',) + action[1:] if action[0] == 'colours' else action for action in opening] + moves + ending


def colour_buttons(browser, taken=None):
    shown = {button['label']: button['colour'] for button in browser.buttons()}
    if 'Blue' in shown or 'Red' in shown:
        for label, colour in COLOUR_BUTTONS.items():
            if label != taken:
                check(shown.get(label) == colour, f'the colour button {label}: {shown}')
        check(taken is None or taken not in shown, f'the taken colour {taken} is offered: {shown}')


def play_on_phone(browser, width, height):
    """Two games in each edition by touch on a phone of width x height CSS pixels."""
    browser.emulate(width, height, 3, touch=True)

    def keyboard_check():
        if width < height:
            return
        # An open keyboard leaves the picture whole above it, its status panel in view.
        browser.emulate(width, height - KEYBOARD_HEIGHT, 3, touch=True)
        browser.wait_for(lambda: browser.script('return document.getElementById("screen").getBoundingClientRect().bottom')
                         <= height - KEYBOARD_HEIGHT + 0.5, 'the picture above the keyboard')
        browser.emulate(width, height, 3, touch=True)

    for edition, page in PAGES.items():
        seen = {'prompt': 0}

        def at_prompt():
            seen['prompt'] += 1
            if edition == 'graphics' and seen['prompt'] in (3, 4):
                colour_buttons(browser, None if seen['prompt'] == 3 else 'Red')

        play_by_touch(browser, page, edition, two_player_actions(edition), keyboard_check=keyboard_check,
                      at_prompt=at_prompt)
        if width < height:
            picture = browser.script('return document.getElementById("screen").getBoundingClientRect().width')
            check(picture >= 0.95 * width, f'the picture is {picture} of {width} CSS pixels wide')

        query = 'computer=easy&seed=16'
        opening = 'es' + ('4' if edition == 'graphics' else '') + 'Ann\r'
        ending = '\r' + ('n\r' if edition == 'graphics' else 'n') + '\r'
        moves = games.whole_game_against_computer(browser, edition, opening, ending, query)
        actions = [('button', 'English', 'e'), ('button', 'start game', 's')]
        actions += [('button', 'Red', '4')] if edition == 'graphics' else []
        actions += [('name', 'Ann', 'Ann\r')] + [('column', int(c), c) for c in moves]
        actions += [('button', 'Continue', '\r'), ('button', 'N', ending[1:-1]), ('picture', None, '\r')]
        play_by_touch(browser, page, edition, actions, query)



def german_buttons(browser):
    """The buttons speak the game's language once it is chosen."""
    browser.open('drobbletop-txt.html')
    check([b['label'] for b in browser.buttons()] == ['Deutsch', 'English'], 'the language buttons')
    before = browser.waits()
    browser.tap_button('Deutsch')
    wait_for_answer(browser, before, 'Deutsch')
    labels = [b['label'] for b in browser.buttons()]
    check(labels == ['Spiel starten', 'Anleitung', 'Credits', 'Ende'], f'the German menu buttons: {labels}')


def keyboard_button(browser):
    """Where a name is typed, and only there, a button opens the keyboard."""
    browser.open('drobbletop-txt.html')
    for label in ('English', 'start game'):
        check('Open keyboard' not in [b['label'] for b in browser.buttons()], f'a keyboard button beside {label}')
        before = browser.waits()
        browser.tap_button(label)
        wait_for_answer(browser, before, label)
    labels = [b['label'] for b in browser.buttons()]
    check(labels == ['Open keyboard'], f'the name prompt offers the keyboard: {labels}')
    browser.tap_button('Open keyboard')
    browser.wait_for(lambda: browser.script('return document.activeElement.id') == 'keys', 'the field to be focused')
