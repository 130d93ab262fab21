"""A creating page on a phone while it waits for the other device: its invitation in both
languages, each part marked with its own language (a screen reader speaks it so), its text
screen's waiting line without the programs' "(Ctrl+C ends)", and no button on the touch
panel, where there is nothing to choose; the same at "start game" while the terminal that
joined has not chosen it yet. The prompts around those waits have their buttons."""

import tempfile

from online_play import Broker, page_joined_by_terminal, take_turns
from web_page import check, run

# The invitation's parts, in order, each with the language it is in.
INVITATION_PARTS = [['de', 'Spielcode'], ['en', 'Game code'], ['de', 'Zum Mitspielen'], ['en', 'To join'],
                    ['de', 'Link kopieren'], ['en', 'Copy link']]


def test(browser):
    broker = Broker()
    folder = tempfile.mkdtemp(prefix='drobbletop-online-tmux-')
    terminal = None
    try:
        browser.emulate(390, 844, 3, touch=True)

        def labels():
            return [button['label'] for button in browser.buttons()]

        def while_invited(_code):
            parts = browser.script('return Array.from(document.querySelectorAll("#invitation [lang]"))'
                                   '.map(part => [part.lang, part.textContent]);')
            check(parts == INVITATION_PARTS, f'the invitation\'s parts in their languages: {parts}')
            screen = browser.script('return document.getElementById("screen").getAttribute("aria-label")')
            check('Warte auf das andere Gerät...' in screen and 'Waiting for the other device...' in screen,
                  f'the text screen says that the page waits:\n{screen}')
            check('Ctrl+C' not in screen and 'Strg+C' not in screen, f'a page is not ended by Ctrl+C:\n{screen}')
            check(labels() == [], f'buttons while the page waits to be joined: {labels()}')

        page, terminal = page_joined_by_terminal(browser, broker, folder, while_invited)
        check(len(labels()) >= 2, f'the language prompt\'s buttons: {labels()}')
        take_turns([(page, 'es', None)])
        check(labels() == [], f'buttons while the page waits for the other device at "start game": {labels()}')
        take_turns([(terminal, 'e', terminal), (terminal, 's', page)])
        check(labels() == ['Open keyboard'], f'the name prompt\'s button: {labels()}')
    finally:
        if terminal:
            terminal.close()
        broker.close()


run(test)
