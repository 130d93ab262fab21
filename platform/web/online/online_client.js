// The MQTT client of a game played online (MQTT.js over the browser's WebSocket) and the
// invitation that the creating page shows: the code, the link to join, a button that copies
// it and a QR code of it for a phone's camera. Fetched with MQTT.js and the QR code's library
// only for an online game (platform/web/page_online.js loads them); the program's side (the
// session, its messages and their checks) is in its wasm (platform/web/web_link.cpp), and
// this file only carries bytes both ways.
var drobbletopOnlineClient = (function () {
  'use strict';
  var EVENT = drobbletopContract.ONLINE_EVENT, OPEN = drobbletopContract.ONLINE_OPEN;
  // A lost connection is tried again this often, by the client itself.
  var RECONNECT_MILLISECONDS = 1000;
  var KEEP_ALIVE_SECONDS = 10;
  var client = null;
  // The page's bridge: deliver(event, topic, payload) hands an event to the program and wakes
  // it; relayout() lays the page out again.
  var page = null;

  // Resolves with one of OPEN once connected and subscribed, or when the broker could not be
  // reached within `bound` milliseconds.
  function open(options, bound, bridge) {
    page = bridge;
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

  // "German / English", each part marked with its language, so that a screen reader speaks it
  // in that language.
  function bothLanguages(german, english) {
    var parts = [german, english].map(function (text, index) {
      var part = document.createElement('span');
      part.lang = index === 0 ? 'de' : 'en';
      part.textContent = text;
      return part;
    });
    return [parts[0], ' / ', parts[1]];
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
    codeLine.append.apply(codeLine, bothLanguages('Spielcode', 'Game code').concat(': ', codeText));
    var field = document.createElement('input');
    field.id = 'invitation-link';
    field.readOnly = true;
    field.value = link;
    field.setAttribute('aria-label', 'Link zum Mitspielen / Link to join');
    var copy = document.createElement('button');
    copy.type = 'button';
    copy.append.apply(copy, bothLanguages('Link kopieren', 'Copy link'));
    copy.addEventListener('click', function () {
      var copied = function () { copy.replaceChildren.apply(copy, bothLanguages('Kopiert', 'Copied')); };
      // The clipboard's interface exists in secure contexts only; elsewhere the field's text
      // is selected and copied.
      if (navigator.clipboard) return navigator.clipboard.writeText(link).then(copied, function () {});
      field.select();
      if (document.execCommand('copy')) copied();
    });
    var linkLine = document.createElement('p');
    linkLine.append.apply(linkLine, bothLanguages('Zum Mitspielen', 'To join').concat(': ', field, ' ', copy));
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
    open: open, setWill: setWill, publish: publish, close: close,
    showInvitation: showInvitation, hideInvitation: hideInvitation
  };
})();
