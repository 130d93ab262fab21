"""Practice mode in the pages: a game from "?moves=" side by side with the native game of the
same query, with the hint and two take-backs, in both editions; a game by touch on a phone
with the Hint and Take back buttons at the move prompt, every frame the native one; and the
review's link below the picture, which opens the game again from its move string."""

import touch_games
from web_page import check, run, typed

# From "4453" Ann is on the move; a hint, two coins back (to "44"), then Ann's four in the
# bottom row: columns 3, 2 and 5 beside her 4, Ben's coins in column 1.
GAME_FROM = '4453'
PLAYED = '3' + '1' + '2' + '1' + '5'


def opening(edition):
    return 'es' + ('41' if edition == 'graphics' else '') + 'Ann\rBen\r'


def ending(edition):
    # The result, the review, the replay answer and the farewell's key.
    return '\r' + ' ' + ('n\r' if edition == 'graphics' else 'n') + '\r'


def side_by_side(browser):
    for edition, page in touch_games.PAGES.items():
        events = typed(opening(edition) + '?\b\b' + PLAYED + ending(edition))
        browser.play_side_by_side(f'{page}?practice&moves={GAME_FROM}', edition, events)


def review_link(browser):
    return browser.script('''const offer = document.getElementById('offer');
        return offer.hidden ? null : document.getElementById('offer-link').getAttribute('href');''')


def by_touch(browser):
    browser.emulate(390, 844, 3, touch=True)
    for edition, page in touch_games.PAGES.items():
        actions = [('button', 'English', 'e'), ('button', 'start game', 's')]
        if edition == 'graphics':
            actions += [('button', 'Red', '4'), ('button', 'Blue', '1')]
        actions += [('name', 'Ann', 'Ann\r'), ('name', 'Ben', 'Ben\r')]
        actions += [('column', 4, '4'), ('column', 4, '4'), ('button', 'Hint', '?'), ('column', 5, '5'),
                    ('button', 'Take back', '\b'), ('button', 'Take back', '\b')]
        actions += [('column', column, str(column)) for column in (1, 5, 1, 6, 1, 7)]
        # The result, the review (its link on offer), the replay answer, the farewell.
        actions += [('button', 'Continue', '\r'), ('button', 'Continue', ' '),
                    ('button', 'N', 'n\r' if edition == 'graphics' else 'n'), ('picture', None, '\r')]
        seen = {'prompt': 0, 'links': []}

        def at_prompt():
            seen['prompt'] += 1
            seen['links'].append(review_link(browser))

        touch_games.play_by_touch(browser, page, edition, actions, 'practice', at_prompt=at_prompt)
        links = [link for link in seen['links'] if link]
        check(links == ['?practice&moves=415161'], f'the review offers its game once: {seen["links"]}')
        check(seen['links'].index(links[0]) == len(actions) - 3, 'the link stands at the review alone')

        # The link opens the game again, up to its winning coin: after the names its board.
        keys = opening(edition)
        _, native = browser.native_frames(edition, typed(keys), links[0][1:])
        browser.open(page + links[0])
        browser.press_and_wait(typed(keys))
        check(browser.frame_hash() == native[-1][-1], 'the link opens the game before its last coin')


def test(browser):
    side_by_side(browser)
    by_touch(browser)


run(test)
