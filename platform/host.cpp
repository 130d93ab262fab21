// The host the process runs on, and the way out through it.
#include "platform/host.h"

#include <cstdio>
#include <cstdlib>


namespace {
// Holds the installed host as a bare pointer, never owned, beside the player's language.
// endProgram reaches the host through currentHost, so without one it aborts instead of exiting
// with the code.
Host* installed = nullptr;
HostLanguage chosenLanguage = HostLanguage::German;
bool languageChosen = false;
}

void setHostLanguage(HostLanguage language) {
    chosenLanguage = language;
    languageChosen = true;
}
HostLanguage hostLanguage() { return chosenLanguage; }
bool hostLanguageChosen() { return languageChosen; }

void installHost(Host& host) { installed = &host; }

void uninstallHost(Host& host) {
    // A host replaced by a later one must not unhook its successor.
    if (installed == &host) installed = nullptr;
}

Host* installedHost() { return installed; }

Host& currentHost() {
    if (installed == nullptr) {
        std::fputs("drobbletop: no host installed\n", stderr);
        std::abort();
    }
    return *installed;
}

void endProgram(int exitCode) {
    Host& host = currentHost();
    host.present();
    host.finish(exitCode);
    std::abort();  // a host's finish never returns
}
