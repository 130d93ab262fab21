// The page's notices below the canvas: why no game starts, the link that opens a reviewed game
// again, or that the game has ended, with the offer to start again; and the question before
// leaving a game under way. Runs before the program starts.
var drobbletopNotice = (function () {
  'use strict';

  // `page` hides the touch buttons (hideTouch), lays the page out again (relayout) and says a
  // text to a screen reader (say).
  function create(page) {
    var notice = document.getElementById('end');
    var noticeText = document.getElementById('end-text');
    var again = document.getElementById('again');
    var ended = false;
    var gameUnderWay = false;

    function leaving(event) {
      event.preventDefault();
      event.returnValue = '';
    }

    // Leaving or reloading the page asks first while a game is under way.
    function setGameUnderWay(underWay) {
      if (underWay === gameUnderWay) return;
      gameUnderWay = underWay;
      if (underWay) window.addEventListener('beforeunload', leaving);
      else window.removeEventListener('beforeunload', leaving);
    }

    // The notice's parts (texts and elements); after it nothing reaches the program.
    function show(parts, offerAgain) {
      ended = true;
      setGameUnderWay(false);
      page.hideTouch();
      noticeText.replaceChildren.apply(noticeText, parts);
      again.hidden = !offerAgain;
      notice.hidden = false;
      page.relayout();
    }

    again.addEventListener('click', function () { location.reload(); });

    // The game the screen offers, opened again from its move string with the address's other
    // parameters; none hides the link.
    var offer = document.getElementById('offer');
    var offerLink = document.getElementById('offer-link');
    function offerGame(moves) {
      if (offer.hidden && !moves) return;
      offer.hidden = !moves;
      if (moves) {
        var others = location.search.replace(/^\?/, '').split('&').filter(function (part) {
          return part && !/^moves(=|$)/.test(part);
        });
        offerLink.href = '?' + others.concat('moves=' + moves).join('&');
        offerLink.textContent = document.documentElement.lang === 'en' ? 'Open this game again' : 'Diese Partie wieder öffnen';
      }
      page.relayout();
    }

    return {
      ended: function () { return ended; },
      // The height the notice takes below the canvas.
      height: function () {
        return (notice.hidden ? 0 : notice.offsetHeight) + (offer.hidden ? 0 : offer.offsetHeight);
      },
      offerGame: offerGame,
      setGameUnderWay: setGameUnderWay,
      // What keeps the game from starting: the program's words in both languages, as the
      // game's language is not chosen yet, with the refused parameter where "%s" stands, a
      // link to the start page, and the exit code the program would have ended with. The
      // parameter is shown decoded, as the address was typed.
      refuse: function (german, english, value, exitCode) {
        try { value = decodeURIComponent(value.replace(/\+/g, ' ')); } catch (error) { /* shown as it stands */ }
        var inText = function (text) { return text.replace('%s', function () { return value; }); };
        var start = document.createElement('a');
        start.href = 'index.html';
        start.textContent = 'Startseite / Start page';
        notice.dataset.exitCode = exitCode;
        show([inText(german) + ' ' + inText(english) + ' ', start], false);
        page.say(noticeText.textContent);
      },
      showEnd: function (english, exitCode) {
        var text = english ? 'The game has ended.' : 'Das Spiel ist beendet.';
        document.documentElement.lang = english ? 'en' : 'de';
        again.textContent = english ? 'Play again' : 'Noch einmal spielen';
        notice.dataset.exitCode = exitCode;
        show([text], true);
        page.say(text);
        again.focus();
      },
      // A file of the game's own (its program) missing or broken: said as a missing font is.
      missingFile: function (file) {
        notice.dataset.exitCode = 1;
        show([drobbletopMissingFile(file)], false);
        page.say(noticeText.textContent);
      },
      // Opened from a file the page can fetch neither its fonts nor its program.
      notServed: function () {
        show(['Die Seiten müssen von einem Webserver ausgeliefert werden, nicht als Datei geöffnet: ' +
              'etwa mit „make play-web“. The pages must be served by a web server, not opened as a file: ' +
              'for example with “make play-web”.'], false);
      }
    };
  }

  return {create: create};
})();
