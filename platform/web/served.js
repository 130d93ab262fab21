// Served by a web server, a page asks at once for what it fetches next, starts compiling the
// game's program (`program`, if any) while its script still loads, and once it is loaded links
// its manifest and registers the service worker that keeps the pages for playing offline, so
// that neither delays the first frame. Opened as a file it does none of this, which the
// browser would refuse.
function drobbletopServed(preloads, program) {
  if (location.protocol === 'file:') return;
  if (program) {
    var fetched = function () {
      return fetch(program, {credentials: 'same-origin'}).then(function (response) {
        if (!response.ok) throw new Error(program + ': ' + response.status);
        return response;
      });
    };
    // A server that does not name the program's type gets it compiled from its bytes.
    window.drobbletopProgram = WebAssembly.compileStreaming(fetched()).catch(function () {
      return fetched().then(function (response) { return response.arrayBuffer(); }).then(WebAssembly.compile);
    });
    // A program that fails before the page's script takes it up is said by that script (a
    // notice), not as an uncaught error in the console: the failure is kept for it.
    window.drobbletopProgram.catch(function () {});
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
    // A worker the browser refuses (a private window, a certificate it does not trust) only
    // means no offline play; the page plays on.
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js').catch(function () {});
  });
}

// The notice for a file of the game's own that is missing or broken, in both languages, as
// the game's language is not chosen yet: the same words as for a missing font.
function drobbletopMissingFile(file) {
  return 'Die Datei ' + file + ' fehlt oder ist beschädigt. Die Seiten brauchen ihre Dateien neben sich ' +
         'und müssen von einem Webserver ausgeliefert werden. The file ' + file + ' is missing or broken. ' +
         'The pages need their files beside them and must be served by a web server.';
}

// The page's script itself could not be loaded or run: without it the notice is shown here.
function drobbletopScriptFailed(file) {
  var notice = document.getElementById('end');
  document.getElementById('end-text').textContent = drobbletopMissingFile(file);
  document.getElementById('again').hidden = true;
  notice.dataset.exitCode = 1;
  notice.hidden = false;
  document.getElementById('said').textContent = notice.textContent;
}
