// The page's side of a game played online: the MQTT client over the browser's WebSocket
// (MQTT.js, loaded with the QR code's library only when the address asks for an online game),
// and the invitation that the creating page shows: the code, the link to join, a button that
// copies it and a QR code of it for a phone's camera. The program's own side (the session, its
// messages and their checks) is in its wasm (platform/web/web_link.cpp); this file only
// carries bytes both ways. Runs before the program starts (emscripten's pre-js).
var drobbletopOnline = (function () {
  'use strict';
  var contract = drobbletopContract;
  var EVENT = contract.ONLINE_EVENT, OPEN = contract.ONLINE_OPEN;
  var SCRIPTS = ['online/mqtt.min.js', 'online/qrcode.js'];
  // A lost connection is tried again this often, by the client itself.
  var RECONNECT_MILLISECONDS = 1000;
  var KEEP_ALIVE_SECONDS = 10;
  var client = null;
  var loaded = null;
  // The page's bridge: deliver(event, topic, payload) hands an event to the program and wakes
  // it; relayout() lays the page out again.
  var page = null;

  // The scripts, fetched once, only for an online game.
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

  // Connects once the scripts are there: resolves with one of OPEN once connected and
  // subscribed, or when the broker could not be reached within `bound` milliseconds. A page
  // served over https may not open ws:// at all: the browser blocks it, which is said apart.
  function open(options, bound) {
    if (location.protocol === 'https:' && /^ws:/i.test(options.url)) return Promise.resolve(OPEN.INSECURE);
    return load().then(function () {
      return new Promise(function (resolve) {
        var settled = false;
        var settle = function (result) { if (!settled) { settled = true; resolve(result); } };
        client = window.mqtt.connect(options.url, {
          clientId: options.clientId,
          protocolVersion: 4,
          clean: true,
          keepalive: KEEP_ALIVE_SECONDS,
          reconnectPeriod: RECONNECT_MILLISECONDS,
          connectTimeout: bound,
          resubscribe: false,
          will: {topic: options.willTopic, payload: options.willPayload, qos: 1, retain: true}
        });
        var connected = client;
        connected.on('connect', function () {
          connected.subscribe(options.filter, {qos: 1}, function (error) {
            if (error) return;
            page.deliver(EVENT.CONNECTED);
            settle(OPEN.OPENED);
          });
        });
        connected.on('close', function () { if (settled) page.deliver(EVENT.LOST); });
        connected.on('message', function (topic, payload) { page.deliver(EVENT.MESSAGE, topic, payload); });
        connected.on('error', function () { /* the close that follows says it */ });
        setTimeout(function () {
          if (settled) return;
          settle(OPEN.UNREACHABLE);
          connected.end(true);
          client = null;
        }, bound);
      });
    }, function () { return OPEN.SCRIPTS_MISSING; });
  }

  // The will the client leaves with the broker at its next connection.
  function setWill(topic, payload) {
    if (client) client.options.will = {topic: topic, payload: payload, qos: 1, retain: true};
  }

  function publish(topic, payload, qos, retain) {
    if (client) client.publish(topic, payload, {qos: qos, retain: retain});
  }

  // Sends what is still on its way, then closes; at once after `bound` ms.
  function close(bound) {
    if (!client) return;
    var closing = client;
    client = null;
    closing.end(false, {});
    setTimeout(function () { closing.end(true); }, bound);
  }

  // This page's address up to its own name, into the program's buffer where it fits: its
  // length in bytes either way.
  function folder(into, capacity) {
    var bytes = new TextEncoder().encode(location.href.split(/[?#]/)[0].replace(/[^/]*$/, ''));
    if (bytes.length <= capacity) HEAPU8.set(bytes, into);
    return bytes.length;
  }

  // The invitation below the canvas, in both languages as no language is chosen yet: the code,
  // this page's own address with join=CODE added, a button that copies it and its QR code.
  function showInvitation(code) {
    var address = new URL(location.href);
    address.searchParams.set('join', code);
    var link = address.href;
    var panel = document.getElementById('invitation');
    var codeLine = document.createElement('p');
    var codeText = document.createElement('b');
    codeText.id = 'invitation-code';
    codeText.textContent = code;
    codeLine.append('Spielcode / Game code: ', codeText);
    var field = document.createElement('input');
    field.id = 'invitation-link';
    field.readOnly = true;
    field.value = link;
    field.setAttribute('aria-label', 'Link zum Mitspielen / Link to join');
    var copy = document.createElement('button');
    copy.type = 'button';
    copy.textContent = 'Link kopieren / Copy link';
    copy.addEventListener('click', function () {
      var copied = function () { copy.textContent = 'Kopiert / Copied'; };
      // The clipboard's interface exists in secure contexts only; elsewhere the field's text
      // is selected and copied.
      if (navigator.clipboard) return navigator.clipboard.writeText(link).then(copied, function () {});
      field.select();
      if (document.execCommand('copy')) copied();
    });
    var linkLine = document.createElement('p');
    linkLine.append('Zum Mitspielen / To join: ', field, ' ', copy);
    var qr = window.qrcode(0, 'M');
    qr.addData(link);
    qr.make();
    var picture = document.createElement('img');
    picture.id = 'invitation-qr';
    picture.src = qr.createDataURL(4, 8);
    picture.alt = 'QR-Code des Links / QR code of the link';
    panel.replaceChildren(codeLine, linkLine, picture);
    panel.hidden = false;
    page.relayout();
  }

  function hideInvitation() {
    document.getElementById('invitation').hidden = true;
    page.relayout();
  }

  return {
    attach: function (bridge) { page = bridge; },
    text: text, open: open, setWill: setWill, publish: publish, close: close, folder: folder,
    showInvitation: showInvitation, hideInvitation: hideInvitation,
    // The height the invitation takes below the canvas.
    height: function () {
      var panel = document.getElementById('invitation');
      return panel && !panel.hidden ? panel.offsetHeight : 0;
    }
  };
})();
