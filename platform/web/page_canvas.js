// The page's picture: the program's frame on the canvas, the canvas laid out for the viewport
// (page_layout.js) whenever the viewport or its resolution changes, and a point of the page
// turned into a frame pixel. Runs before the program starts, after page_layout.js.
var drobbletopCanvas = (function () {
  'use strict';
  var WIDTH = drobbletopLayout.WIDTH, HEIGHT = drobbletopLayout.HEIGHT;

  // `page` says whether the page lays itself out for touch (touched) and how much of the
  // viewport's height the notice below the canvas takes (noticeHeight).
  function create(page) {
    var canvas = document.getElementById('screen');
    var context = canvas.getContext('2d', {alpha: false});
    // The program's whole frame as RGBA in its memory, once it drew the first; and, while the
    // canvas is drawn at a whole factor above 1, a canvas of the frame's own size to scale from.
    var rgba = 0;
    var frame = null;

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

    // The layout for the viewport as it is now; the frame drawn anew when the drawing buffer's
    // size changes.
    function relayout() {
      var room = drobbletopLayout.viewport();
      room.height -= page.noticeHeight();
      var plan = drobbletopLayout.plan(room, window.devicePixelRatio || 1, page.touched());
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

    window.addEventListener('resize', relayout);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', relayout);
    watchResolution();

    return {
      element: canvas,
      relayout: relayout,
      // The program's rows `first` to `first + count - 1` of its frame at `pixels`.
      drawRows: function (pixels, first, count) {
        rgba = pixels;
        showFrameRows(first, count);
      },
      // The frame pixel at a point of the page's client area, or null off the picture.
      framePointAt: function (clientX, clientY) {
        var box = canvas.getBoundingClientRect();
        var x = Math.floor((clientX - box.left) * WIDTH / box.width);
        var y = Math.floor((clientY - box.top) * HEIGHT / box.height);
        return x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT ? null : {x: x, y: y};
      }
    };
  }

  return {create: create};
})();
