// The one wait for a key. Only here does a key leave a host's queue for the game: where a
// prompt may take its keys from elsewhere than this device, this is where that is decided.
#include "platform/key_wait.h"

#include <optional>

KeyPress waitForKey(Host& host, const Prompt& prompt) {
    for (;;) {
        if (std::optional<KeyPress> key = host.takeKey()) return *key;
        host.awaitInput(prompt);
    }
}
