// The page's side of the browser host: the canvas at a whole scale, the keyboard and the
// on-screen keyboard's field, the waits of the program, and the notice at the end. Runs
// before the program starts (emscripten's pre-js), in the same scope as its glue code.
var drobbletopPage = (function () {
  'use strict';
  var WIDTH = 640, HEIGHT = 480;
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', {alpha: false});
  var field = document.getElementById('keys');
  var notice = document.getElementById('end');
  var wake = null;    // resumes the program where it waits for input
  var ended = false;
  // The fonts, fetched at once, while the program itself loads.
  var fonts = {};
  ['fonts/cp850-8x8.psf', 'fonts/cp850-8x16.psf'].forEach(function (path) {
    fonts[path] = fetch(path).then(function (response) { return response.ok ? response.arrayBuffer() : null; })
                             .catch(function () { return null; });
  });
  // For the page's tests and benchmarks: how often the program has waited for input, the
  // frames drawn, when the first one was drawn, and when the last key that woke the program
  // came and the frame after it was drawn (milliseconds of performance.now()).
  var counts = {waits: 0, frames: 0, firstFrame: 0, keyTime: 0, drawnTime: 0};

  // The largest whole number of device pixels per frame pixel that fits the viewport,
  // leaving room for the end notice once it shows. A viewport smaller than the frame shows
  // the whole frame shrunk, its shape kept, as the window does, rather than cut off.
  function scale() {
    var ratio = window.devicePixelRatio || 1;
    var height = window.innerHeight - (notice.hidden ? 0 : notice.offsetHeight);
    var fit = Math.min(window.innerWidth * ratio / WIDTH, height * ratio / HEIGHT);
    var factor = fit >= 1 ? Math.floor(fit) : fit;
    canvas.style.width = (WIDTH * factor / ratio) + 'px';
    canvas.style.height = (HEIGHT * factor / ratio) + 'px';
  }

  function focus() {
    field.focus({preventScroll: true});
  }

  // The program's own answer: bit 1 prevents the browser's default, bit 2 means a key waits.
  var PREVENT = 1, QUEUED = 2;

  function wakeUp(answer) {
    if ((answer & QUEUED) === 0 || wake === null) return;
    var resume = wake;
    wake = null;
    resume();
  }

  // The names go into the program's buffers as NUL-terminated UTF-8.
  function writeName(pointer, text) {
    var bytes = new TextEncoder().encode(text).subarray(0, 63);
    HEAPU8.set(bytes, pointer);
    HEAPU8[pointer + bytes.length] = 0;
  }

  // A NUL-terminated UTF-8 string of the program's.
  function stringAt(pointer) {
    return new TextDecoder().decode(HEAPU8.subarray(pointer, HEAPU8.indexOf(0, pointer)));
  }

  function modifiersOf(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
           (event.metaKey ? 8 : 0) | (event.getModifierState('AltGraph') ? 16 : 0);
  }

  // A composition (a dead key's, an input method's) ends in its text, unless a key-down has
  // already brought the composed character: one key press gives one key.
  var composition = {active: false, keyed: false};

  function keyDown(event) {
    if (ended || event.isComposing || !runtimeInitialized) return;
    writeName(_drobbletop_keyName(), event.key);
    writeName(_drobbletop_codeName(), event.code);
    var answer = _drobbletop_keyDown(modifiersOf(event));
    if (answer & PREVENT) event.preventDefault();
    if (answer & QUEUED) {
      counts.keyTime = event.timeStamp;
      composition.keyed = composition.active;
    }
    wakeUp(answer);
  }

  // What a phone's keyboard types arrives as input to the field, not as keys; a composition's
  // text arrives at its end.
  function typed(event) {
    if (ended || event.isComposing || event.inputType === 'insertCompositionText' || !runtimeInitialized) return;
    var answer = 0;
    if (event.inputType === 'deleteContentBackward') {
      writeName(_drobbletop_keyName(), 'Backspace');
      writeName(_drobbletop_codeName(), '');
      answer = _drobbletop_keyDown(0);
    } else if (event.data) {
      writeName(_drobbletop_keyName(), event.data);
      answer = _drobbletop_typeText();
      if (answer & QUEUED) composition.keyed = composition.active;
    }
    field.value = '';
    wakeUp(answer);
  }

  // A click or tap on the canvas, at the frame pixel under it.
  function clicked(event) {
    if (ended || !runtimeInitialized) return;
    var box = canvas.getBoundingClientRect();
    var x = Math.floor((event.clientX - box.left) * WIDTH / box.width);
    var y = Math.floor((event.clientY - box.top) * HEIGHT / box.height);
    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) return;
    wakeUp(_drobbletop_click(x, y));
  }

  document.addEventListener('keydown', keyDown);
  canvas.addEventListener('click', clicked);
  field.addEventListener('input', typed);
  field.addEventListener('compositionstart', function () { composition = {active: true, keyed: false}; });
  field.addEventListener('compositionend', function (event) {
    var keyed = composition.keyed;
    composition = {active: false, keyed: false};
    if (keyed) field.value = ''; else typed({data: event.data});
  });
  window.addEventListener('resize', scale);
  document.addEventListener('click', focus);
  document.getElementById('again').addEventListener('click', function () { location.reload(); });
  scale();
  focus();

  return {
    counts: counts,
    drawRows: function (rgba, first, count) {
      var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba + first * WIDTH * 4, count * WIDTH * 4);
      context.putImageData(new ImageData(pixels, WIDTH, count), 0, first);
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
    // for the program's own parser: its length, or -1 when it does not fit.
    readQuery: function (into, capacity) {
      var bytes = new TextEncoder().encode(location.search);
      if (bytes.length > capacity) return -1;
      HEAPU8.set(bytes, into);
      return bytes.length;
    },
    // Start options the game cannot take: the program's words in both languages, as the
    // game's language is not chosen yet, with the refused value where "%s" stands, and
    // nothing starts.
    refuseStart: function (germanPointer, englishPointer, valuePointer) {
      ended = true;
      var value = stringAt(valuePointer);
      try { value = decodeURIComponent(value.replace(/\+/g, ' ')); } catch (error) { /* shown as it stands */ }
      var text = document.getElementById('end-text');
      var inText = function (pointer) { return stringAt(pointer).replace('%s', function () { return value; }); };
      text.textContent = inText(germanPointer) + ' ' + inText(englishPointer) + ' ';
      var start = document.createElement('a');
      start.href = 'index.html';
      start.textContent = 'Startseite / Start page';
      text.appendChild(start);
      document.getElementById('again').hidden = true;
      notice.dataset.exitCode = 2;
      notice.hidden = false;
      scale();
    },
    showEnd: function (english, exitCode) {
      ended = true;
      document.documentElement.lang = english ? 'en' : 'de';
      document.getElementById('end-text').textContent = english ? 'The game has ended.' : 'Das Spiel ist beendet.';
      document.getElementById('again').textContent = english ? 'Play again' : 'Noch einmal spielen';
      notice.dataset.exitCode = exitCode;
      notice.hidden = false;
      scale();
    }
  };
})();
