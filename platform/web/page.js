// The page's side of the browser host: the canvas, the keyboard and the on-screen keyboard's
// field, clicks and taps, the waits of the program, the prompt and the screen's description
// handed on to the buttons and the screen reader, and the notices. Runs before the program
// starts (emscripten's pre-js), in the same scope as its glue code, after page_layout.js,
// page_touch.js and page_reader.js.
var drobbletopPage = (function () {
  'use strict';
  var WIDTH = drobbletopLayout.WIDTH, HEIGHT = drobbletopLayout.HEIGHT;
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', {alpha: false});
  // The program's whole frame as RGBA in its memory, once it drew the first; and, while the
  // canvas is drawn at a whole factor above 1, a canvas of the frame's own size to scale from.
  var rgba = 0;
  var frame = null;
  var field = document.getElementById('keys');
  var notice = document.getElementById('end');
  var wake = null;    // resumes the program where it waits for input
  var ended = false;
  var gameUnderWay = false;
  var served = location.protocol !== 'file:';
  // For the page's tests and benchmarks: how often the program has waited for input, the
  // frames drawn, when the first one was drawn, and when the last key that woke the program
  // came and the frame after it was drawn (milliseconds of performance.now()).
  var counts = {waits: 0, frames: 0, firstFrame: 0, keyTime: 0, drawnTime: 0};

  // The fonts, fetched at once, while the program itself loads.
  var fonts = {};
  ['fonts/cp850-8x8.psf', 'fonts/cp850-8x16.psf'].forEach(function (path) {
    fonts[path] = !served ? Promise.resolve(null) :
      fetch(path).then(function (response) { return response.ok ? response.arrayBuffer() : null; })
                 .catch(function () { return null; });
  });

  // The program's own answer: bit 1 prevents the browser's default, bit 2 means a key waits.
  var PREVENT = 1, QUEUED = 2;

  function wakeUp(answer) {
    if ((answer & QUEUED) === 0 || wake === null) return;
    var resume = wake;
    wake = null;
    resume();
  }

  // Text into one of the program's buffers as NUL-terminated UTF-8, cut at a character's end
  // where it does not fit.
  function writeText(pointer, capacity, text) {
    var written = new TextEncoder().encodeInto(text, HEAPU8.subarray(pointer, pointer + capacity - 1)).written;
    HEAPU8[pointer + written] = 0;
  }

  function writeName(pointer, text) { writeText(pointer, 64, text); }

  // A NUL-terminated UTF-8 string of the program's.
  function stringAt(pointer) {
    return new TextDecoder().decode(HEAPU8.subarray(pointer, HEAPU8.indexOf(0, pointer)));
  }

  function modifiersOf(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
           (event.metaKey ? 8 : 0) | (event.getModifierState('AltGraph') ? 16 : 0);
  }

  function live() { return !ended && runtimeInitialized; }

  // A key as the browser names it, to the program; the program's answer.
  function sendKey(key, code, modifiers) {
    writeName(_drobbletop_keyName(), key);
    writeName(_drobbletop_codeName(), code);
    return _drobbletop_keyDown(modifiers);
  }

  // A composition (a dead key's, an input method's) ends in its text, unless a key-down has
  // already brought the composed character: one key press gives one key.
  var composition = {active: false, keyed: false};

  function keyDown(event) {
    if (!live() || event.isComposing) return;
    var answer = sendKey(event.key, event.code, modifiersOf(event));
    if (answer & PREVENT) event.preventDefault();
    if (answer & QUEUED) {
      counts.keyTime = event.timeStamp;
      composition.keyed = composition.active;
    }
    wakeUp(answer);
  }

  // What a phone's keyboard types arrives as input to the field, not as keys; a composition's
  // text arrives at its end. A paste keeps as much as the program's buffer takes, whole
  // characters only. The text is composed first (NFC), so that a letter typed or pasted with
  // a combining accent ("e" and U+0301) arrives as the one character the code page has.
  function typed(event) {
    if (!live() || event.isComposing || event.inputType === 'insertCompositionText') return;
    var answer = 0;
    if (event.inputType === 'deleteContentBackward') {
      answer = sendKey('Backspace', '', 0);
    } else if (event.inputType === 'insertLineBreak') {
      answer = sendKey('Enter', 'Enter', 0);
    } else if (event.data) {
      writeText(_drobbletop_typedText(), _drobbletop_typedTextCapacity(), event.data.normalize('NFC'));
      answer = _drobbletop_typeText();
      if (answer & QUEUED) composition.keyed = composition.active;
    }
    field.value = '';
    wakeUp(answer);
  }

  // Taps and clicks. A press on the picture never takes the focus from the field; the second
  // click of a double click is no second move, and a long press is no tap.
  var pressedAt = 0;

  function pressed(event) {
    pressedAt = event.timeStamp;
    if (event.pointerType === 'touch') touch.sawTouch();
  }

  function clicked(event) {
    if (!live() || event.detail >= 2) return;
    if (drobbletopTouch.isLongPress(event, pressedAt)) return;
    var box = canvas.getBoundingClientRect();
    var x = Math.floor((event.clientX - box.left) * WIDTH / box.width);
    var y = Math.floor((event.clientY - box.top) * HEIGHT / box.height);
    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) return;
    var answer = _drobbletop_click(x, y);
    if ((answer & QUEUED) === 0 && touch.wantsKeyboard()) focusField();
    wakeUp(answer);
  }

  function focusField() { field.focus({preventScroll: true}); }

  // The layout for the viewport as it is now; the frame drawn anew when the drawing buffer's
  // size changes.
  function relayout() {
    var room = drobbletopLayout.viewport();
    if (!notice.hidden) room.height -= notice.offsetHeight;
    var plan = drobbletopLayout.plan(room, window.devicePixelRatio || 1, touch.touched());
    document.body.dataset.panel = plan.panel;
    canvas.style.width = plan.width + 'px';
    canvas.style.height = plan.height + 'px';
    canvas.style.imageRendering = plan.sharp ? 'pixelated' : 'auto';
    if (canvas.width !== WIDTH * plan.drawn) {
      canvas.width = WIDTH * plan.drawn;
      canvas.height = HEIGHT * plan.drawn;
      showFrameRows(0, HEIGHT);
    }
  }

  function showFrameRows(first, count) {
    if (rgba === 0) return;
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba + first * WIDTH * 4, count * WIDTH * 4),
                              WIDTH, count);
    var factor = canvas.width / WIDTH;
    if (factor === 1) {
      context.putImageData(image, 0, first);
      return;
    }
    if (frame === null) {
      frame = document.createElement('canvas');
      frame.width = WIDTH;
      frame.height = HEIGHT;
    }
    frame.getContext('2d', {alpha: false}).putImageData(image, 0, first);
    context.imageSmoothingEnabled = false;
    context.drawImage(frame, 0, first, WIDTH, count, 0, first * factor, WIDTH * factor, count * factor);
  }

  // A change of the device pixel ratio alone (the window moved to another screen, a zoom)
  // lays the page out again, as a resize does.
  function watchResolution() {
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function changed() {
      query.removeEventListener('change', changed);
      relayout();
      watchResolution();
    });
  }

  function leaving(event) {
    event.preventDefault();
    event.returnValue = '';
  }

  // Leaving or reloading the page asks first while a game is under way.
  function setGameUnderWay(underWay) {
    if (underWay === gameUnderWay) return;
    gameUnderWay = underWay;
    if (underWay) window.addEventListener('beforeunload', leaving); else window.removeEventListener('beforeunload', leaving);
  }

  // A notice below the canvas: why no game starts, or that the game has ended.
  function showNotice(text, offerAgain) {
    ended = true;
    setGameUnderWay(false);
    touch.hide();
    document.getElementById('end-text').replaceChildren.apply(document.getElementById('end-text'), text);
    document.getElementById('again').hidden = !offerAgain;
    notice.hidden = false;
    relayout();
  }

  var touch = drobbletopTouch.create({
    field: field,
    choose: function (index) { wakeUp(live() ? _drobbletop_choose(index) : 0); },
    pressEnter: function () { wakeUp(live() ? sendKey('Enter', 'Enter', 0) : 0); },
    focusField: focusField,
    relayout: function () { relayout(); }
  });
  var reader = drobbletopReader.create(canvas, field);

  document.addEventListener('keydown', keyDown);
  canvas.addEventListener('pointerdown', pressed);
  canvas.addEventListener('mousedown', function (event) { event.preventDefault(); });
  canvas.addEventListener('click', clicked);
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
  window.addEventListener('resize', relayout);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', relayout);
  touch.onCoarseChange(function (event) { if (event.matches) touch.sawTouch(); });
  document.getElementById('again').addEventListener('click', function () { location.reload(); });
  watchResolution();
  relayout();

  // The program as the page began compiling it while this script loaded (served.js). One
  // that cannot be fetched, compiled or linked (missing, empty, cut short, of another build)
  // is said as a missing font is, and never started.
  if (window.drobbletopProgram) {
    Module['instantiateWasm'] = function (imports, receive) {
      window.drobbletopProgram.then(function (program) { return WebAssembly.instantiate(program, imports); })
                              .then(function (instance) { receive(instance); }, function () {
                                notice.dataset.exitCode = 1;
                                showNotice([drobbletopMissingFile('drobbletop.wasm')], false);
                                reader.say(document.getElementById('end-text').textContent);
                              });
      return {};
    };
  }
  // Opened from a file the page can fetch neither its fonts nor its program: it says so and
  // the program is never started.
  if (!served) {
    Module['instantiateWasm'] = function () { return {}; };
    showNotice(['Die Seiten müssen von einem Webserver ausgeliefert werden, nicht als Datei geöffnet: ' +
                'etwa mit „make play-web“. The pages must be served by a web server, not opened as a file: ' +
                'for example with “make play-web”.'], false);
  }

  return {
    counts: counts,
    drawRows: function (pixels, first, count) {
      rgba = pixels;
      showFrameRows(first, count);
      counts.drawnTime = performance.now();
      if (counts.frames++ === 0) counts.firstFrame = counts.drawnTime;
    },
    // Resolves once the browser has had its turn to show the canvas: after the next frame,
    // or after a moment where the page is hidden and shows no frames.
    shown: function () {
      return new Promise(function (resolve) {
        requestAnimationFrame(function () { setTimeout(resolve, 0); });
        setTimeout(resolve, 100);
      });
    },
    nextInput: function () {
      counts.waits++;
      return new Promise(function (resolve) { wake = resolve; });
    },
    showPrompt: function (kind, choicesPointer) { touch.show(kind, stringAt(choicesPointer)); },
    working: function () { touch.working(); },
    describe: function (linesPointer, length, language, underWay) {
      reader.describe(new TextDecoder().decode(HEAPU8.subarray(linesPointer, linesPointer + length)), language);
      setGameUnderWay(underWay !== 0);
    },
    readFont: function (pathPointer, into, capacity) {
      var path = stringAt(pathPointer);
      return (fonts[path] || Promise.resolve(null)).then(function (buffer) {
        if (buffer === null) return -1;
        var bytes = new Uint8Array(buffer).subarray(0, capacity);
        HEAPU8.set(bytes, into);
        return bytes.length;
      });
    },
    // The address's query as it stands, still percent-encoded, into the program's buffer,
    // for the program's own parser, where it fits: its length in bytes either way.
    readQuery: function (into, capacity) {
      var bytes = new TextEncoder().encode(location.search);
      if (bytes.length <= capacity) HEAPU8.set(bytes, into);
      return bytes.length;
    },
    // What keeps the game from starting (start options it cannot take, a missing font): the
    // program's words in both languages, as the game's language is not chosen yet, with the
    // refused value where "%s" stands, a link to the start page, and the exit code the
    // program would have ended with.
    refuse: function (germanPointer, englishPointer, valuePointer, exitCode) {
      var value = stringAt(valuePointer);
      try { value = decodeURIComponent(value.replace(/\+/g, ' ')); } catch (error) { /* shown as it stands */ }
      var inText = function (pointer) { return stringAt(pointer).replace('%s', function () { return value; }); };
      var start = document.createElement('a');
      start.href = 'index.html';
      start.textContent = 'Startseite / Start page';
      notice.dataset.exitCode = exitCode;
      showNotice([inText(germanPointer) + ' ' + inText(englishPointer) + ' ', start], false);
      reader.say(document.getElementById('end-text').textContent);
    },
    showEnd: function (english, exitCode) {
      var text = english ? 'The game has ended.' : 'Das Spiel ist beendet.';
      document.documentElement.lang = english ? 'en' : 'de';
      document.getElementById('again').textContent = english ? 'Play again' : 'Noch einmal spielen';
      notice.dataset.exitCode = exitCode;
      showNotice([text], true);
      reader.say(text);
      document.getElementById('again').focus();
    }
  };
})();
