// The page's input: the keyboard, the on-screen keyboard's field (a phone's typing and
// compositions), clicks and taps on the picture and the touch buttons, each handed to the
// program through the bridge (page.js), which wakes the program when a key was queued. Runs
// before the program starts, after page_contract.js.
var drobbletopInput = (function () {
  'use strict';
  var ANSWER = drobbletopContract.ANSWER, MODIFIER = drobbletopContract.MODIFIER;

  // `page`: the bridge's calls into the program (program), the canvas (page_canvas.js), the
  // touch buttons (page_touch.js), the keyboard field and the page's counts.
  function create(page) {
    var program = page.program, canvas = page.canvas, touch = page.touch, field = page.field;

    // The modifiers held, as the program's bits.
    function modifiersOf(event) {
      return Object.keys(MODIFIER).reduce(function (bits, name) {
        return event.getModifierState(name) ? bits | MODIFIER[name] : bits;
      }, 0);
    }

    // A composition (a dead key's, an input method's) ends in its text, unless a key-down has
    // already brought the composed character: one key press gives one key.
    var composition = {active: false, keyed: false};

    function keyDown(event) {
      if (!program.live() || event.isComposing) return;
      var answer = program.sendKey(event.key, event.code, modifiersOf(event));
      if (answer & ANSWER.PREVENT_DEFAULT) event.preventDefault();
      if (answer & ANSWER.KEY_QUEUED) {
        page.counts.keyTime = event.timeStamp;
        composition.keyed = composition.active;
      }
      program.wakeUp(answer);
    }

    // What a phone's keyboard types arrives as input to the field, not as keys; a composition's
    // text arrives at its end. A paste keeps as much as the program's buffer takes, whole
    // characters only. The text is composed first (NFC), so that a letter typed or pasted with
    // a combining accent ("e" and U+0301) arrives as the one character the code page has.
    function typed(event) {
      if (!program.live() || event.isComposing || event.inputType === 'insertCompositionText') return;
      var answer = 0;
      if (event.inputType === 'deleteContentBackward') {
        answer = program.sendKey('Backspace', '', 0);
      } else if (event.inputType === 'insertLineBreak') {
        answer = program.sendKey('Enter', 'Enter', 0);
      } else if (event.data) {
        answer = program.typeText(event.data.normalize('NFC'));
        if (answer & ANSWER.KEY_QUEUED) composition.keyed = composition.active;
      }
      field.value = '';
      program.wakeUp(answer);
    }

    // Taps and clicks. A press on the picture never takes the focus from the field; the second
    // click of a double click is no second move, and a long press is no tap.
    var pressedAt = 0;

    function pressed(event) {
      pressedAt = event.timeStamp;
      if (event.pointerType === 'touch') touch.sawTouch();
    }

    function clicked(event) {
      if (!program.live() || event.detail >= 2) return;
      if (drobbletopTouch.isLongPress(event, pressedAt)) return;
      var point = canvas.framePointAt(event.clientX, event.clientY);
      if (point === null) return;
      var answer = program.click(point.x, point.y);
      if ((answer & ANSWER.KEY_QUEUED) === 0 && touch.wantsKeyboard()) focusField();
      program.wakeUp(answer);
    }

    function focusField() { field.focus({preventScroll: true}); }

    document.addEventListener('keydown', keyDown);
    canvas.element.addEventListener('pointerdown', pressed);
    canvas.element.addEventListener('mousedown', function (event) { event.preventDefault(); });
    canvas.element.addEventListener('click', clicked);
    document.addEventListener('contextmenu', function (event) {
      if (event.target !== field) event.preventDefault();
    });
    field.addEventListener('input', typed);
    field.addEventListener('compositionstart', function () { composition = {active: true, keyed: false}; });
    field.addEventListener('compositionend', function (event) {
      var keyed = composition.keyed;
      composition = {active: false, keyed: false};
      if (keyed) field.value = ''; else typed({data: event.data});
    });

    return {
      // What the touch buttons do: choose a choice of the prompt, press Enter, open the keyboard.
      choose: function (index) { program.wakeUp(program.live() ? program.choose(index) : 0); },
      pressEnter: function () { program.wakeUp(program.live() ? program.sendKey('Enter', 'Enter', 0) : 0); },
      focusField: focusField
    };
  }

  return {create: create};
})();
