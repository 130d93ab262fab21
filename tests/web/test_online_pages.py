"""Two graphics pages play each other through a real broker: the first started from the index
page's "play online" part (the broker's address and the edition's button), the second from
the first one's join link, each in its own browser and language, colours chosen on each, to a
win. Each last frame is the one the same keys give at one keyboard."""

from online_play import Broker, Page, game_steps, joined_by_link, take_turns
from web_page import Browser, check, run, typed

MOVES = '1212121'  # player 1 wins upwards in column 1


def test(browser):
    broker = Broker()
    other = None
    try:
        browser.driver.get(browser.url('index.html'))
        field = browser.driver.find_element('id', 'broker')
        field.clear()
        field.send_keys(broker.ws())
        browser.driver.find_element('css selector', 'button[data-page="drobbletop-gfx.html"]').click()
        browser.wait_for(lambda: browser.waits() >= 1, 'the page the index opened')
        first = Page(browser)
        other = Browser(browser.pages, browser.frames_tool)
        second = joined_by_link(first, other)
        take_turns([(first, 'es', None), (second, 'd', second), (second, 's', first)])
        # Player 1's colour, then player 2's, each on the player's own device.
        take_turns([(first, '4', second), (second, '1', first)])
        take_turns(game_steps(first, second, ['Ann', 'Ben'], MOVES))
        for page, language in [(first, 'e'), (second, 'd')]:
            _, frames = browser.native_frames('graphics', typed(language + 's41Ann\rBen\r' + MOVES))
            shown = page.screen()
            check(frames[-1][0] == 'wait' and shown == frames[-1][-1],
                  f'the {language} page\'s last frame is the one of one keyboard: {shown} against {frames[-1]}')
        errors = other.console_errors()
        check(not errors, f'errors in the second page\'s console: {errors}')
    finally:
        if other:
            other.close()
        broker.close()


run(test)
