// The page on a touch screen: the current prompt's choices as buttons in the screen's own
// words, a button to go on where any key will do and one that opens the keyboard where a
// name is typed; the hidden field focused only after a touch, and never blurred by a tap.
// A button is the key it stands for: the program types it. Runs before the program starts.
var drobbletopTouch = (function () {
  'use strict';
  // The prompt kinds as the program numbers them (page_contract.js).
  var PROMPT = drobbletopContract.PROMPT;
  var CHOICES = PROMPT.CHOICES, ANY_KEY = PROMPT.ANY_KEY, LINE = PROMPT.LINE, LINE_CHOICES = PROMPT.LINE_CHOICES;
  // The page's own buttons, in the game's language (German until it is chosen).
  var WORDS = {
    de: {goOn: 'Weiter', keyboard: 'Tastatur öffnen'},
    en: {goOn: 'Continue', keyboard: 'Open keyboard'}
  };
  var coarse = window.matchMedia('(pointer: coarse)');

  function create(page) {
    var panel = document.getElementById('choices');
    var touched = coarse.matches;
    var shownKey = null;   // what the buttons show, to build them only when it changes
    var kind = ANY_KEY;

    function words() { return WORDS[document.documentElement.lang === 'en' ? 'en' : 'de']; }

    // Black or white, whichever stands out more on the button's colour.
    function inkOn(hex) {
      var value = parseInt(hex.slice(1), 16);
      var light = 0.299 * (value >> 16) + 0.587 * (value >> 8 & 255) + 0.114 * (value & 255);
      return light > 110 ? '#000000' : '#FFFFFF';
    }

    function button(label, colour, action) {
      var element = document.createElement('button');
      element.type = 'button';
      element.textContent = label;
      element.style.background = colour;
      element.style.color = inkOn(colour);
      // A press on a button leaves the focus where it is: the keyboard stays open or shut.
      element.addEventListener('mousedown', function (event) { event.preventDefault(); });
      element.addEventListener('click', function (event) {
        if (event.detail < 2) action();
      });
      return element;
    }

    // The buttons of a prompt: one for each choice the screen names, in its colour.
    function buttonsFor(choices) {
      var buttons = [];
      choices.forEach(function (choice, index) {
        if (choice.label) buttons.push(button(choice.label, choice.colour, function () { page.choose(index); }));
      });
      if (kind === ANY_KEY) buttons.push(button(words().goOn, '#AAAAAA', page.pressEnter));
      if (kind === LINE) buttons.push(button(words().keyboard, '#AAAAAA', page.focusField));
      return buttons;
    }

    function render(choices) {
      var key = touched + '|' + kind + '|' + document.documentElement.lang + '|' +
                choices.map(function (c) { return c.colour + c.label; }).join('\n');
      if (key === shownKey) return;
      shownKey = key;
      panel.replaceChildren.apply(panel, touched ? buttonsFor(choices) : []);
    }

    var current = [];
    return {
      // Whether the page lays itself out for touch: a coarse pointer, or a touch seen.
      touched: function () { return touched; },
      sawTouch: function () {
        if (touched) return;
        touched = true;
        render(current);
        page.relayout();
      },
      // The prompt as the program hands it over: its kind and one line per choice, the
      // colour as "#RRGGBB", a blank and the label.
      show: function (promptKind, lines) {
        kind = promptKind;
        current = lines.split('\n').filter(function (line) { return line; }).map(function (line) {
          return {colour: line.slice(0, 7), label: line.slice(8)};
        });
        render(current);
        // The keyboard closes where no name is typed, so that it leaves the board in view.
        if (kind !== LINE && kind !== LINE_CHOICES && document.activeElement === page.field) page.field.blur();
      },
      hide: function () { panel.replaceChildren(); shownKey = null; },
      // A tap where a name is typed opens the keyboard.
      wantsKeyboard: function () { return touched && (kind === LINE || kind === LINE_CHOICES); },
      onCoarseChange: function (listener) { coarse.addEventListener('change', listener); }
    };
  }

  return {create: create};
})();
