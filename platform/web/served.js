// Served by a web server, a page asks at once for what it fetches next, starts compiling the
// game's program (`program`, if any) while its script still loads, and once it is loaded links
// its manifest and registers the service worker that keeps the pages for playing offline, so
// that neither delays the first frame. Opened as a file it does none of this, which the
// browser would refuse.
function drobbletopServed(preloads, program) {
  if (location.protocol === 'file:') return;
  if (program) {
    var fetched = function () { return fetch(program, {credentials: 'same-origin'}); };
    // A server that does not name the program's type gets it compiled from its bytes.
    window.drobbletopProgram = WebAssembly.compileStreaming(fetched()).catch(function () {
      return fetched().then(function (response) { return response.arrayBuffer(); }).then(WebAssembly.compile);
    });
  }
  var link = function (rel, href, as) {
    var element = document.createElement('link');
    element.rel = rel;
    element.href = href;
    if (as) { element.as = as; element.crossOrigin = 'anonymous'; }
    document.head.appendChild(element);
  };
  preloads.forEach(function (href) { link('preload', href, 'fetch'); });
  window.addEventListener('load', function () {
    link('manifest', 'manifest.webmanifest');
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js');
  });
}
