"""Against the computer in the browser: a whole text game and a whole graphics game against
the easy level, every frame and every pause's frame equal to the natively composed ones,
keys pressed during the pauses dropped; the name "Computer" (and in the graphics edition its
colour) shown as if typed; "?computer" alone for the good level; a level the game does not
know refused with a notice."""

import games
from web_page import check, event, run, typed

SEED = 16
# Keys that would play, or end, the human's next move if the pause kept them.
STRAY = [event('q', 'KeyQ'), event('7', 'Digit7'), event('Enter', 'Enter')]
OPENINGS = {'text': 'esAnn\r', 'graphics': 'es4Ann\r'}
ENDINGS = {'text': ' nx', 'graphics': '\rn\rx'}
# The same openings for two players, the second typing what the computer is shown typing.
TYPED = {'text': 'esAnn\rComputer\r', 'graphics': 'es41Ann\rComputer\r'}
PAGES = {'text': 'drobbletop-txt.html', 'graphics': 'drobbletop-gfx.html'}


def test_whole_games(browser):
    for edition, page in PAGES.items():
        query = f'computer=easy&seed={SEED}'
        moves = games.whole_game_against_computer(browser, edition, OPENINGS[edition], ENDINGS[edition], query)
        events = typed(OPENINGS[edition] + moves + ENDINGS[edition])
        browser.play_side_by_side(f'{page}?{query}', edition, events, stray=STRAY)
        check(browser.pauses_compared >= 1, f'{edition}: the frame of a pause compared')
        check('The game has ended.' in browser.end_notice(), f'{edition}: the end notice')


def test_name_as_typed(browser):
    for edition, page in PAGES.items():
        _, frames = browser.native_frames(edition, typed(TYPED[edition]))
        browser.open(f'{page}?computer=easy')
        browser.press_and_wait(typed(OPENINGS[edition]))
        check(browser.frame_hash() == frames[-1][-1], f'{edition}: "Computer" shown as if typed')


def test_default_level(browser):
    events = typed(OPENINGS['text'] + '4')
    browser.play_side_by_side(f'drobbletop-txt.html?computer&seed={SEED}', 'text', events, to_end=False)


def test_unknown_level(browser):
    browser.collect_console()
    browser.driver.get(browser.url('drobbletop-gfx.html?computer=hard'))
    browser.wait_for(browser.ended, 'the notice of the unknown level')
    notice = browser.end_notice()
    check('Unknown level “hard”' in notice and 'Unbekannte Spielstärke „hard“' in notice, f'the notice: {notice!r}')
    check(browser.script('return document.getElementById("end").dataset.exitCode') == '2', 'exit code 2')
    browser.press('e', 'KeyE')
    check(browser.waits() == 0, 'the game does not start')


def test(browser):
    test_whole_games(browser)
    test_name_as_typed(browser)
    test_default_level(browser)
    test_unknown_level(browser)


run(test)
