// The bridge between the page and the program: what the program calls (drawing rows, its
// waits, the prompt and the screen's description, the fonts, the opening book's values and
// the address, the notices) and the calls into the program that the page's input and an
// online game's client make, through the program's memory; it puts the page's parts together
// (page_canvas.js, page_input.js, page_notice.js, page_touch.js, page_reader.js,
// page_online.js) and takes the numbers it shares with the program from page_contract.js,
// which the build writes. Runs before the program starts (emscripten's pre-js), in the same
// scope as its glue code, after the other parts.
var drobbletopPage = (function () {
  'use strict';
  var contract = drobbletopContract;
  var wake = null;    // resumes the program where it waits for input
  var served = location.protocol !== 'file:';
  // For the page's tests and benchmarks: how often the program has waited for input, the
  // frames drawn, when the first one was drawn, when the last key that woke the program came
  // and the frame after it was drawn (milliseconds of performance.now()), and whether the
  // program kept the opening book's values ('kept', 'refused'; null when it never read them).
  var counts = {waits: 0, frames: 0, firstFrame: 0, keyTime: 0, drawnTime: 0, bookValues: null};

  // A data file of the program's beside the page: its bytes, or null when there is none.
  function fetchData(path) {
    if (!served) return Promise.resolve(null);
    return fetch(path).then(function (response) { return response.ok ? response.arrayBuffer() : null; })
                      .catch(function () { return null; });
  }

  // The file's bytes into the program's buffer, as many as fit: their number, or -1 for none.
  function copyData(file, into, capacity) {
    return file.then(function (buffer) {
      if (buffer === null) return -1;
      var bytes = new Uint8Array(buffer).subarray(0, capacity);
      HEAPU8.set(bytes, into);
      return bytes.length;
    });
  }

  // The fonts, fetched at once, while the program itself loads; and so are the opening book's
  // values when the address names practice, and otherwise only if the program asks (its own
  // parser judges the address; this only gives the fetch its head start).
  var fonts = {};
  contract.FONTS.forEach(function (path) { fonts[path] = fetchData(path); });
  var bookValues = new URLSearchParams(location.search).has('practice') ? fetchData(contract.BOOK_VALUES) : null;

  // Text into one of the program's buffers as NUL-terminated UTF-8, cut at a character's end
  // where it does not fit.
  function writeText(pointer, capacity, text) {
    var written = new TextEncoder().encodeInto(text, HEAPU8.subarray(pointer, pointer + capacity - 1)).written;
    HEAPU8[pointer + written] = 0;
  }

  function writeName(pointer, text) { writeText(pointer, contract.SIZE.KEY_NAME_CAPACITY, text); }

  // A NUL-terminated UTF-8 string of the program's.
  function stringAt(pointer) {
    return new TextDecoder().decode(HEAPU8.subarray(pointer, HEAPU8.indexOf(0, pointer)));
  }

  var input, canvas, notice;
  var field = document.getElementById('keys');
  var touch = drobbletopTouch.create({
    field: field,
    choose: function (index) { input.choose(index); },
    pressEnter: function () { input.pressEnter(); },
    focusField: function () { input.focusField(); },
    relayout: function () { canvas.relayout(); }
  });
  var reader = drobbletopReader.create(document.getElementById('screen'), field);
  notice = drobbletopNotice.create({
    hideTouch: function () { touch.hide(); },
    relayout: function () { canvas.relayout(); },
    say: function (text) { reader.say(text); }
  });
  canvas = drobbletopCanvas.create({
    touched: touch.touched,
    noticeHeight: function () { return notice.height() + drobbletopOnline.height(); }
  });

  // The calls into the program; each answers with the bits of contract.ANSWER: whether to
  // prevent the browser's default, and whether a key was queued, so that the waiting program
  // is to be woken.
  var program = {
    live: function () { return !notice.ended() && runtimeInitialized; },
    // A key as the browser names it.
    sendKey: function (key, code, modifiers) {
      writeName(_drobbletop_keyName(), key);
      writeName(_drobbletop_codeName(), code);
      return _drobbletop_keyDown(modifiers);
    },
    typeText: function (text) {
      writeText(_drobbletop_typedText(), _drobbletop_typedTextCapacity(), text);
      return _drobbletop_typeText();
    },
    click: function (x, y) { return _drobbletop_click(x, y); },
    choose: function (index) { return _drobbletop_choose(index); },
    wakeUp: function (answer) {
      if ((answer & (contract.ANSWER.KEY_QUEUED | contract.ANSWER.NETWORK_CAME)) === 0 || wake === null) return;
      var resume = wake;
      wake = null;
      resume();
    }
  };
  input = drobbletopInput.create({program: program, canvas: canvas, touch: touch, field: field, counts: counts});

  // What an online game's client brings: a message's topic and payload into the program's
  // buffers (one too long for them is dropped unread), then the event, which wakes the
  // program's wait.
  drobbletopOnline.attach({
    deliver: function (event, topic, payload) {
      if (!program.live()) return;
      var topicLength = 0, payloadLength = 0;
      if (event === contract.ONLINE_EVENT.MESSAGE) {
        var topicBytes = new TextEncoder().encode(topic);
        if (topicBytes.length > contract.SIZE.TOPIC_CAPACITY || payload.length > contract.SIZE.PAYLOAD_CAPACITY) return;
        HEAPU8.set(topicBytes, _drobbletop_onlineTopic());
        HEAPU8.set(payload, _drobbletop_onlinePayload());
        topicLength = topicBytes.length;
        payloadLength = payload.length;
      }
      program.wakeUp(_drobbletop_onlineEvent(event, topicLength, payloadLength));
    },
    relayout: function () { canvas.relayout(); }
  });
  // Closing the tab leaves an online game as quitting does.
  window.addEventListener('pagehide', function () { if (program.live()) _drobbletop_onlineLeave(); });

  touch.onCoarseChange(function (event) { if (event.matches) touch.sawTouch(); });
  canvas.relayout();

  // The program as the page began compiling it while this script loaded (served.js). One
  // that cannot be fetched, compiled or linked (missing, empty, cut short, of another build)
  // is said as a missing font is, and never started; nor is it with a script cut short (its
  // last statement, page_end.js, never reached), which the page says (edition.html.in).
  // instantiateWasm is the one setting of emscripten's Module that the program's script reads
  // (INCOMING_MODULE_JS_API in the pages' build): another one set here would be ignored until
  // it is named there too.
  if (window.drobbletopProgram) {
    Module['instantiateWasm'] = function (imports, receive) {
      window.drobbletopProgram.then(function (compiled) { return WebAssembly.instantiate(compiled, imports); })
                              .then(function (instance) { if (window.drobbletopScriptWhole) receive(instance); },
                                    function () { notice.missingFile('drobbletop.wasm'); });
      return {};
    };
  }
  // Opened from a file the page can fetch neither its fonts nor its program: it says so and
  // the program is never started.
  if (!served) {
    Module['instantiateWasm'] = function () { return {}; };
    notice.notServed();
  }

  return {
    counts: counts,
    drawRows: function (pixels, first, count) {
      canvas.drawRows(pixels, first, count);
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
    // Resolves at the next input, or after `milliseconds` where that is not negative (the
    // time an online game next needs to look).
    nextInput: function (milliseconds) {
      counts.waits++;
      return new Promise(function (resolve) {
        var timer = milliseconds < 0 ? null : setTimeout(function () { wake = null; resolve(); }, milliseconds);
        wake = function () {
          if (timer !== null) clearTimeout(timer);
          resolve();
        };
      });
    },
    showPrompt: function (kind, choicesPointer) { touch.show(kind, stringAt(choicesPointer)); },
    working: function () { touch.working(); },
    describe: function (linesPointer, length, language, underWay) {
      reader.describe(new TextDecoder().decode(HEAPU8.subarray(linesPointer, linesPointer + length)), language);
      notice.setGameUnderWay(underWay !== 0);
    },
    readFont: function (pathPointer, into, capacity) {
      return copyData(fonts[stringAt(pathPointer)] || Promise.resolve(null), into, capacity);
    },
    readBookValues: function (into, capacity) {
      bookValues = bookValues || fetchData(contract.BOOK_VALUES);
      return copyData(bookValues, into, capacity);
    },
    // What the program made of the values it read, for the page's tests (counts.bookValues).
    keptBookValues: function (kept) { counts.bookValues = kept ? 'kept' : 'refused'; },
    // The address's query as it stands, still percent-encoded, into the program's buffer,
    // for the program's own parser, where it fits: its length in bytes either way.
    readQuery: function (into, capacity) {
      var bytes = new TextEncoder().encode(location.search);
      if (bytes.length <= capacity) HEAPU8.set(bytes, into);
      return bytes.length;
    },
    refuse: function (germanPointer, englishPointer, valuePointer, exitCode) {
      notice.refuse(stringAt(germanPointer), stringAt(englishPointer), stringAt(valuePointer), exitCode);
    },
    offerGame: function (moves) { notice.offerGame(moves); },
    showEnd: function (language, exitCode) { notice.showEnd(language === contract.LANGUAGE.ENGLISH, exitCode); }
  };
})();
