// The page's side of a game played online, as far as the program's own script carries it:
// the online scripts fetched (MQTT.js, the QR code's library and online/online_client.js, the
// client and the invitation), only when the address asks for an online game, so that a game
// at one keyboard costs none of their bytes; the program's memory as text; and the height of
// the invitation below the canvas. Runs before the program starts (emscripten's pre-js).
var drobbletopOnline = (function () {
  'use strict';
  var OPEN = drobbletopContract.ONLINE_OPEN;
  var SCRIPTS = ['online/mqtt.min.js', 'online/qrcode.js', 'online/online_client.js'];
  var loaded = null;
  var page = null;  // the page's bridge, for the client

  // The scripts, fetched once.
  function load() {
    if (loaded) return loaded;
    loaded = Promise.all(SCRIPTS.map(function (src) {
      return new Promise(function (resolve, reject) {
        var script = document.createElement('script');
        script.src = src;
        script.onload = resolve;
        script.onerror = function () { reject(new Error(src)); };
        document.head.appendChild(script);
      });
    }));
    return loaded;
  }

  // `length` bytes of the program's memory at `pointer`, as text.
  function text(pointer, length) {
    return new TextDecoder().decode(HEAPU8.subarray(pointer, pointer + length));
  }

  // Connects once the scripts are there (drobbletopOnlineClient.open). A page served over
  // https may not open ws:// at all: the browser blocks it, which is said apart.
  function open(options, bound) {
    if (location.protocol === 'https:' && /^ws:/i.test(options.url)) return Promise.resolve(OPEN.INSECURE);
    return load().then(function () { return window.drobbletopOnlineClient.open(options, bound, page); },
                       function () { return OPEN.SCRIPTS_MISSING; });
  }

  // This page's address up to its own name, into the program's buffer where it fits: its
  // length in bytes either way.
  function folder(into, capacity) {
    var bytes = new TextEncoder().encode(location.href.split(/[?#]/)[0].replace(/[^/]*$/, ''));
    if (bytes.length <= capacity) HEAPU8.set(bytes, into);
    return bytes.length;
  }

  return {
    attach: function (bridge) { page = bridge; },
    text: text, open: open, folder: folder,
    // The height the invitation takes below the canvas.
    height: function () {
      var panel = document.getElementById('invitation');
      return panel && !panel.hidden ? panel.offsetHeight : 0;
    }
  };
})();
