// The last statement of the program's script (emscripten's post-js): a page whose script was
// cut short, even where the part that arrived happens to run, does not find it and says so
// (edition.html.in).
window.drobbletopScriptWhole = true;
