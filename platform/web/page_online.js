// The page's side of a game played online: the MQTT client over the browser's WebSocket
// (MQTT.js, loaded with the QR code's library only when the address asks for an online game),
// and the invitation that the creating page shows: the code, the link to join, a button that
// copies it and a QR code of it for a phone's camera. The program's own side (the session, its
// messages and their checks) is in its wasm; this file only carries bytes both ways.
// Runs before the program starts (emscripten's pre-js).
var drobbletopOnline = (function () {
  'use strict';
  var SCRIPTS = ['online/mqtt.min.js', 'online/qrcode.js'];
  var client = null;
  var loaded = null;
  var deliver = null;  // the page's function that hands an event to the program and wakes it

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

  // Events as the program numbers them: 0 connected, 1 connection lost, 2 a message.
  var CONNECTED = 0, LOST = 1, MESSAGE = 2;

  // Connects once the scripts are there; resolves true when connected, false when the broker
  // could not be reached within `timeout` milliseconds. Later losses and reconnections are
  // events; the client reconnects by itself every second.
  function open(options, timeout) {
    return load().then(function () {
      return new Promise(function (resolve) {
        var settled = false;
        var settle = function (ok) { if (!settled) { settled = true; resolve(ok); } };
        client = window.mqtt.connect(options.url, {
          clientId: options.clientId,
          username: options.user || undefined,
          protocolVersion: 4,
          clean: true,
          keepalive: 10,
          reconnectPeriod: 1000,
          connectTimeout: timeout,
          will: {topic: options.willTopic, payload: options.willPayload, qos: 1, retain: true}
        });
        client.on('connect', function () { settle(true); deliver(CONNECTED, '', null); });
        client.on('close', function () { if (settled) deliver(LOST, '', null); });
        client.on('message', function (topic, payload) { deliver(MESSAGE, topic, payload); });
        client.on('error', function () { /* the close that follows says it */ });
        setTimeout(function () {
          if (settled) return;
          settle(false);
          client.end(true);
        }, timeout);
      });
    }, function () { return false; });
  }

  function subscribe(filter) { if (client) client.subscribe(filter, {qos: 1}); }

  function publish(topic, payload, qos, retain) {
    if (client) client.publish(topic, payload, {qos: qos, retain: retain});
  }

  // Sends what is still queued, then closes; resolves when done or after `timeout` ms.
  function close(timeout) {
    return new Promise(function (resolve) {
      if (!client) return resolve();
      setTimeout(resolve, timeout);
      client.end(false, {}, resolve);
    });
  }

  // The invitation below the canvas: the code, the link, a copy button and the link's QR code.
  var WORDS = {
    de: {code: 'Spielcode', link: 'Zum Mitspielen', copy: 'Link kopieren', copied: 'Kopiert'},
    en: {code: 'Game code', link: 'To join', copy: 'Copy link', copied: 'Copied'}
  };

  function showInvitation(code, link, language) {
    var words = WORDS[language === 1 ? 'en' : 'de'];
    var panel = document.getElementById('invitation');
    var qr = window.qrcode(0, 'M');
    qr.addData(link);
    qr.make();
    var anchor = document.createElement('a');
    anchor.href = link;
    anchor.textContent = link;
    var copy = document.createElement('button');
    copy.type = 'button';
    copy.textContent = words.copy;
    copy.addEventListener('click', function () {
      navigator.clipboard.writeText(link).then(function () { copy.textContent = words.copied; });
    });
    var picture = document.createElement('img');
    picture.src = qr.createDataURL(4, 8);
    picture.alt = words.link + ': ' + link;
    var codeLine = document.createElement('p');
    codeLine.textContent = words.code + ': ' + code;
    var linkLine = document.createElement('p');
    linkLine.append(words.link + ': ', anchor, ' ', copy);
    panel.replaceChildren(codeLine, linkLine, picture);
    panel.hidden = false;
  }

  function hideInvitation() { document.getElementById('invitation').hidden = true; }

  return {
    setDeliver: function (f) { deliver = f; },
    open: open, subscribe: subscribe, publish: publish, close: close,
    showInvitation: showInvitation, hideInvitation: hideInvitation
  };
})();
