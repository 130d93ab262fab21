"""Games by touch alone on a phone on its side, 844 x 390 CSS pixels at 3 device pixels each,
an open keyboard leaving the picture whole (see touch_games.py)."""

import touch_games
from web_page import run


def test(browser):
    touch_games.play_on_phone(browser, 844, 390)


run(test)
