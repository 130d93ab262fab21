"""A screen reader's view of the pages, through Chromium's accessibility tree: a whole game in
each edition can be followed from the text alone, in the chosen language: the menu entries,
the name prompts and what was typed, the board after every move (each column's coins by
player, from the bottom up) as the picture's name, whose turn it is, each coin dropped (the
computer's too), a move error, the result and the replay prompt, said in a polite live
region; each announcement is what changed, not the screen again, and a message or prompt
shown again after a wrong answer is said again, every time. The page's language and
the keyboard field's name follow the game's language, and at the end the focus is on the
button that starts again."""

import games
from web_page import check, run, typed

PAGES = {'text': 'drobbletop-txt.html', 'graphics': 'drobbletop-gfx.html'}
WORDS = {
    'e': {'lang': 'en', 'menu': ['start game', 'instructions', 'credits', 'end'], 'name': 'Your name player 1:',
          'column': 'Column {}: ', 'empty': 'empty', 'drops': '{} drops a coin into column {}.',
          'turn': 'Your turn {}', 'full': 'Your turn is impossible, because the column is full!',
          'won': '{} has won this game!', 'replay': 'One`s more? [Y/N]', 'field': 'Keyboard',
          'again': 'Play again', 'heading': 'The board'},
    'd': {'lang': 'de', 'menu': ['Spiel starten', 'Anleitung', 'Credits', 'Ende'], 'name': 'Dein Name Spieler 1:',
          'column': 'Spalte {}: ', 'empty': 'leer', 'drops': '{} wirft eine Münze in Spalte {}.',
          'turn': 'Dein Zug {}', 'full': 'Dein Zug ist unmöglich, da die Spalte voll ist!',
          'won': '{} hat das Spiel gewonnen!', 'replay': 'Noch`n Spiel? [J/N]', 'field': 'Tastatur',
          'again': 'Noch einmal spielen', 'heading': 'Spielfeld'},
}
NAMES = ['Ann', 'Ben']
# Column 7 filled, a move into it refused, then four of player 2's in column 1.
MOVES = '77777' + '7' + '1212121'


def picture_name(browser):
    images = [name for role, name in browser.accessibility_tree() if role == 'image']
    check(len(images) == 1, f'one picture in the tree: {images}')
    return images[0]


def expected_columns(words, moves, names):
    columns = {column: [] for column in range(1, 8)}
    for index, column in enumerate(moves):
        columns[column].append(names[index % 2])
    return [words['column'].format(column) + (', '.join(coins) if coins else words['empty'])
            for column, coins in columns.items()]


def follow_game(browser, edition, language):
    words = WORDS[language]
    browser.open(PAGES[edition])
    check(browser.script('return document.getElementById("keys").getAttribute("aria-label")') == 'Tastatur / keyboard',
          'the field named in both languages before the choice')
    browser.press_and_wait(typed(language))
    said = browser.said()
    check(all(entry in said for entry in words['menu']), f'the menu said: {said!r}')
    check(browser.script('return document.documentElement.lang') == words['lang'], 'the page speaks the language')
    check(browser.script('return document.getElementById("keys").getAttribute("aria-label")') == words['field'],
          "the field's name in the game's language")
    browser.press_and_wait(typed('s' + ('41' if edition == 'graphics' else '')))
    check(words['name'] in browser.said(), f'the name prompt said: {browser.said()!r}')
    browser.press_and_wait(typed('An'))
    check(browser.said() == 'n', f'what was typed, and only that: {browser.said()!r}')
    browser.press_and_wait(typed('n\rBen\r'))

    played = []
    for index, key in enumerate(MOVES):
        mover = NAMES[len(played) % 2]
        browser.press_and_wait(typed(key))
        said = browser.said()
        if played.count(7) == 5 and key == '7':
            check(words['full'] in said, f'the move error said: {said!r}')
            browser.press_and_wait(typed('\r'))
            continue
        played.append(int(key))
        if index == len(MOVES) - 1:
            break
        check(words['drops'].format(mover, key) in said, f'the coin said: {said!r}')
        check(words['turn'].format(NAMES[len(played) % 2]) in said, f'whose turn it is: {said!r}')
        check(words['heading'] not in said and words['menu'][0] not in said and len(said.split('\n')) <= 3,
              f'only what changed is said: {said!r}')
        name = picture_name(browser)
        for column in expected_columns(words, played, NAMES):
            check(column in name, f'the board after {played}: {column!r} not in {name!r}')
    said = browser.said()
    check(words['won'].format('Ben') in said, f'the result said: {said!r}')
    browser.press_and_wait(typed('\r'))
    check(words['replay'] in browser.said(), f'the replay prompt said: {browser.said()!r}')
    browser.press_and_wait(typed('n\r' if edition == 'graphics' else 'n') + typed('x'))
    browser.wait_for(browser.ended, 'the end')
    check(browser.script('return document.activeElement.id') == 'again', 'the focus on the button at the end')
    check(('button', words['again']) in browser.accessibility_tree(), 'the button named in the language')


def follow_computer(browser):
    query = 'computer=easy&seed=16'
    browser.open(f'drobbletop-txt.html?{query}')
    browser.press_and_wait(typed('esAnn\r'))
    # The human's coin is said as the computer's turn begins, the computer's as it ends.
    browser.script('''window.saidLog = [];
        const said = document.getElementById('said');
        new MutationObserver(() => saidLog.push(said.textContent)).observe(said, {childList: true});''')
    for column in '123':
        browser.script('saidLog.length = 0')
        browser.press_and_wait(typed(column))
        said = '\n'.join(browser.script('return saidLog'))
        check(f'Ann drops a coin into column {column}.' in said and 'Computer drops a coin into column' in said
              and 'Your turn Computer' in said, f"the computer's turn and coin said: {said!r}")


# Wrong answers given again and again: (edition, language, keys to the prompt, the wrong
# answer's keys, with the key that a colour's message waits for, and what each wrong answer
# must have said). Every one of them says its message and the prompt again.
REPEATED = [
    ('graphics', 'e', 'es41Ann\rBen\r1212121\r', 'x\r', ['wrong input [Y/N]', 'One`s more? [Y/N]']),
    ('graphics', 'd', 'ds41Ann\rBen\r1212121\r', 'x\r', ['falsche Eingabe [J/N]', 'Noch`n Spiel? [J/N]']),
    ('text', 'e', 'esAnn\rBen\r1212121x', 'x', ['wrong input [Y/N]', 'One`s more? [Y/N]']),
    ('text', 'd', 'dsAnn\rBen\r1212121x', 'x', ['falsche Eingabe [J/N]', 'Noch`n Spiel? [J/N]']),
    ('graphics', 'e', 'es4', '4x', ['This color is already in use of player 1!', 'Your color player 2 ?']),
    ('graphics', 'd', 'ds4', '4x', ['Diese Farbe ist schon im Besitz von Spieler 1!', 'Deine Farbe Spieler 2 ?']),
    ('graphics', 'e', 'es4', '0x', ['Color doesn`t exist!', 'Your color player 2 ?']),
    ('graphics', 'd', 'ds4', '0x', ['Farbe existiert nicht!', 'Deine Farbe Spieler 2 ?']),
]


def follow_repeats(browser):
    for edition, language, opening, wrong, messages in REPEATED:
        browser.open(PAGES[edition])
        browser.press_and_wait(typed(opening))
        browser.script('''window.saidLog = [];
            const said = document.getElementById('said');
            new MutationObserver(() => saidLog.push(said.textContent)).observe(said, {childList: true});''')
        for time in range(3):
            browser.script('saidLog.length = 0')
            browser.press_and_wait(typed(wrong))
            said = '\n'.join(browser.script('return saidLog'))
            check(all(message in said for message in messages),
                  f'{edition}, {language}: the wrong answer {wrong!r} number {time + 1} said {said!r}')


def test(browser):
    follow_game(browser, 'text', 'e')
    follow_game(browser, 'graphics', 'e')
    follow_game(browser, 'graphics', 'd')
    follow_game(browser, 'text', 'd')
    follow_computer(browser)
    follow_repeats(browser)


run(test)
