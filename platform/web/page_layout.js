// The page's layout: the picture takes the largest area of its shape that the viewport
// leaves, with room kept for the buttons on a touch screen (below the picture or beside it,
// whichever leaves the picture larger) and for the end notice once it shows. At two or more
// device pixels per frame pixel it is shown at the largest whole number of them, sharp; below
// that it is drawn at the next whole number and smoothed down, so that no pixel column comes
// out wider than another. Runs before the program starts (emscripten's pre-js).
var drobbletopLayout = (function () {
  'use strict';
  var WIDTH = drobbletopContract.SIZE.FRAME_WIDTH, HEIGHT = drobbletopContract.SIZE.FRAME_HEIGHT;
  // Room for three rows of buttons below, or two columns of them beside the picture.
  var PANEL_BELOW = 176, PANEL_BESIDE = 280;

  // The viewport in CSS pixels: its height as the visual viewport has it, so that an open
  // on-screen keyboard leaves the picture whole; a pinch zoom changes neither.
  function viewport() {
    var visual = window.visualViewport;
    var height = visual ? Math.min(window.innerHeight, visual.height * visual.scale) : window.innerHeight;
    return {width: window.innerWidth, height: height};
  }

  // The picture's width in CSS pixels within `width` x `height`, its shape kept.
  function widthWithin(width, height) {
    return Math.max(0, Math.min(width, height * WIDTH / HEIGHT));
  }

  // Where the buttons go, and the picture's width in CSS pixels.
  function place(room, touch) {
    if (!touch) return {panel: 'none', width: widthWithin(room.width, room.height)};
    var below = widthWithin(room.width, room.height - PANEL_BELOW);
    var beside = widthWithin(room.width - PANEL_BESIDE, room.height);
    return beside > below ? {panel: 'beside', width: beside} : {panel: 'below', width: below};
  }

  // The layout for the room: the picture's size in CSS pixels, the whole factor its drawing
  // buffer is drawn at (frame pixels to buffer pixels), and whether it is shown sharp.
  function plan(room, ratio, touch) {
    var placed = place(room, touch);
    var fit = placed.width * ratio / WIDTH;
    if (fit >= 2) {
      var factor = Math.floor(fit);
      return {panel: placed.panel, width: WIDTH * factor / ratio, height: HEIGHT * factor / ratio, drawn: 1, sharp: true};
    }
    var drawn = Math.max(1, Math.ceil(fit - 1e-9));
    return {panel: placed.panel, width: placed.width, height: placed.width * HEIGHT / WIDTH, drawn: drawn,
            sharp: fit === drawn};
  }

  return {viewport: viewport, plan: plan, WIDTH: WIDTH, HEIGHT: HEIGHT};
})();
