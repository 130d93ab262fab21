"""Games by touch alone on a phone held upright, 390 x 844 CSS pixels at 3 device pixels each
(see touch_games.py), the buttons in German once German is chosen, and a button that opens
the keyboard where a name is typed."""

import touch_games
from web_page import run


def test(browser):
    touch_games.play_on_phone(browser, 390, 844)
    touch_games.german_buttons(browser)
    touch_games.keyboard_button(browser)


run(test)
