// What the page gives a screen reader: the picture named by what the screen says, and what
// changed said in a polite live region, once each time it comes (a message shown again is
// said again); the page's language and the keyboard field's name follow the game's language.
// The program describes the screen at every wait (see platform/web/screen_description.h).
// Runs before the program starts.
var drobbletopReader = (function () {
  'use strict';
  var FIELD_NAMES = {both: 'Tastatur / keyboard', de: 'Tastatur', en: 'Keyboard'};
  var PART = drobbletopContract.LINE_PART, LANGUAGE = drobbletopContract.LANGUAGE;

  function create(canvas, field) {
    var said = document.getElementById('said');
    var previous = [];   // the screen's lines at the last description

    // What there is to say of the screen's lines against those of the last description,
    // matched by count, not by presence: a line shown more often than before is new, so that
    // a message or a prompt shown again is said again; of a line that grew from an old one
    // (what was typed after a prompt) only its end is new.
    function news(screen) {
      var left = previous.slice();
      var fresh = screen.filter(function (line) {
        var at = left.indexOf(line);
        if (at >= 0) left.splice(at, 1);
        return at < 0;
      });
      return fresh.map(function (line) {
        var grown = left.filter(function (old) { return old && line.length > old.length && line.indexOf(old) === 0; });
        if (grown.length === 0) return line;
        var longest = grown.reduce(function (a, b) { return a.length >= b.length ? a : b; });
        left.splice(left.indexOf(longest), 1);
        return line.slice(longest.length).trim();
      });
    }

    function say(lines) {
      var text = lines.filter(function (line) { return line; }).join('\n');
      if (text) said.textContent = text;
    }

    return {
      // `text` holds lines of "<part><words>", the part's character one of PART: a line of
      // the screen, one of the picture's summary alone, an event; `language` one of LANGUAGE.
      describe: function (text, language) {
        var lang = language === LANGUAGE.ENGLISH ? 'en' : 'de';
        document.documentElement.lang = lang;
        field.setAttribute('aria-label', language === LANGUAGE.NOT_CHOSEN ? FIELD_NAMES.both : FIELD_NAMES[lang]);
        var screen = [], summary = [], events = [];
        text.split('\n').forEach(function (line) {
          var part = line.charCodeAt(0), words = line.slice(1);
          if (part === PART.SCREEN) screen.push(words);
          if (part === PART.SCREEN || part === PART.PICTURE) summary.push(words);
          if (part === PART.EVENT) events.push(words);
        });
        canvas.setAttribute('aria-label', summary.join('\n'));
        say(events.concat(news(screen)));
        previous = screen;
      },
      say: function (text) { said.textContent = text; }
    };
  }

  return {create: create};
})();
