"""Against the computer in the browser: a whole text game and a whole graphics game against
the easy level, every frame and every pause's frame equal to the natively composed ones,
keys pressed during the pauses dropped; the name "Computer" (and in the graphics edition its
colour) shown as if typed; "?computer" alone for the good level; a level the game does not
know, a bad seed or a parameter given twice refused with a notice, by the rules of the
programs' command line."""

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


# Addresses the start options' parser refuses, as it refuses the same on the command line, and
# what the notice says in each language: the parameter as the address gives it, decoded, as
# the programs name the whole argument.
REFUSED = [
    ('drobbletop-gfx.html?computer=hard', 'Unknown level in “computer=hard”', 'Unbekannte Spielstärke in „computer=hard“'),
    ('drobbletop-gfx.html?computer=', 'Unknown level in “computer=”', 'Unbekannte Spielstärke in „computer=“'),
    ('drobbletop-txt.html?computer=easy%00junk', 'Unknown level in “computer=easy', 'Unbekannte Spielstärke in „computer=easy'),
    ('drobbletop-txt.html?computer=easy&seed=16%00x', 'Invalid seed in “seed=16', 'Ungültiger Startwert in „seed=16'),
    ('drobbletop-txt.html?computer&seed=18446744073709551616', 'Invalid seed in “seed=18446744073709551616”',
     'Ungültiger Startwert in „seed=18446744073709551616“'),
    ('drobbletop-gfx.html?computer=easy&computer=good', 'Given twice: “computer=good”', 'Doppelt angegeben: „computer=good“'),
    ('drobbletop-txt.html?seed=1&seed=2', 'Given twice: “seed=2”', 'Doppelt angegeben: „seed=2“'),
    ('drobbletop-txt.html?computer-first=1', 'Unknown parameter “computer-first=1”', 'Unbekannte Angabe „computer-first=1“'),
    ('drobbletop-txt.html?computer-first=yes', 'Unknown parameter “computer-first=yes”',
     'Unbekannte Angabe „computer-first=yes“'),
    ('drobbletop-gfx.html?computer-first=', 'Unknown parameter “computer-first=”', 'Unbekannte Angabe „computer-first=“'),
]

# Addresses whose other parameters, however long, are left alone: the game starts as asked.
LONG_ADDRESSES = ['drobbletop-txt.html?x=' + 'x' * 520,
                  'drobbletop-gfx.html?utm_campaign=' + 'spring-' * 300 + '&computer=easy&seed=3']


def test_refused_addresses(browser):
    browser.collect_console()
    for address, english, german in REFUSED:
        browser.driver.get(browser.url(address))
        browser.wait_for(browser.ended, f'the notice of {address}')
        notice = browser.end_notice()
        check(english in notice and german in notice, f'{address}: the notice {notice!r}')
        check(browser.script('return document.getElementById("end").dataset.exitCode') == '2', f'{address}: exit code 2')
        browser.press('e', 'KeyE')
        check(browser.waits() == 0, f'{address}: the game does not start')
    for address in LONG_ADDRESSES:
        browser.open(address)
        check(not browser.ended(), f'{address[:40]}...: the game starts')
    # The whole 64-bit range is a seed: the game starts.
    browser.open('drobbletop-txt.html?computer&seed=18446744073709551615')
    check(not browser.ended(), 'the largest seed starts the game')


def test(browser):
    test_whole_games(browser)
    test_name_as_typed(browser)
    test_default_level(browser)
    test_refused_addresses(browser)


run(test)
