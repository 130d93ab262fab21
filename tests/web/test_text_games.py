"""The text edition's page shows its 80 x 25 screen as the window shows text mode: whole games
in both languages, every frame equal to the natively composed one."""

import games
from web_page import check, run


def test(browser):
    browser.play_side_by_side('drobbletop-txt.html', 'text', games.text_game('e', games.WIN_WITH_ERRORS))
    check('The game has ended.' in browser.end_notice(), 'the English end notice')
    browser.play_side_by_side('drobbletop-txt.html', 'text', games.text_game('d', games.DRAWN_GAME))
    check('Das Spiel ist beendet.' in browser.end_notice(), 'the German end notice')


run(test)
