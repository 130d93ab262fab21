// Served by a web server, a page links its manifest, asks at once for what it fetches next,
// and once it is loaded registers the service worker that keeps the pages for playing
// offline. Opened as a file it does none of this, which the browser would refuse.
function drobbletopServed(preloads) {
  if (location.protocol === 'file:') return;
  var link = function (rel, href, as) {
    var element = document.createElement('link');
    element.rel = rel;
    element.href = href;
    if (as) { element.as = as; element.crossOrigin = 'anonymous'; }
    document.head.appendChild(element);
  };
  link('manifest', 'manifest.webmanifest');
  preloads.forEach(function (href) { link('preload', href, 'fetch'); });
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () { navigator.serviceWorker.register('service-worker.js'); });
  }
}
