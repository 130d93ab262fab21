// The one wait for a key of every host: a key already queued is read at once, and only when
// none is does the host wait in its own way (the terminal's poll, SDL's event wait, the page's
// promise, the script's next entry) until something comes.
#pragma once

#include "platform/host.h"

// Blocks until the host has a key and returns it. `prompt` says what the game waits for,
// handed to the host's wait (its clicks and the page's buttons).
KeyPress waitForKey(Host& host, const Prompt& prompt);
