"""The graphics edition's page plays whole games as the window does: every frame it presents
equals the natively composed frame; the colour table shows its inks on the canvas."""

import games
from web_page import check, run


def test(browser):
    english = games.graphics_game('e', games.WIN_WITH_ERRORS)

    def colour_table_inks(wait):
        # The third wait is the first colour prompt: the table names colours 1 to 9 in themselves.
        if wait == 3:
            check(set(range(1, 10)) <= browser.colours(), f'the colour table inks: {browser.colours()}')

    browser.play_side_by_side('drobbletop-gfx.html', 'graphics', english, colour_table_inks)
    check('The game has ended.' in browser.end_notice(), 'the English end notice')

    german = games.graphics_game('d', games.DRAWN_GAME)
    browser.play_side_by_side('drobbletop-gfx.html', 'graphics', german)
    check('Das Spiel ist beendet.' in browser.end_notice(), 'the German end notice')


run(test)
