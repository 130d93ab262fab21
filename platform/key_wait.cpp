// The one wait for a key. Only here does a key leave a host's queue for the game: where a
// prompt may take its keys from elsewhere than this device, this is where that is decided.
#include "platform/key_wait.h"

#include <optional>

#include "platform/shared_game.h"

// In a game shared with another device the shared game decides where each key comes from.
KeyPress waitForKey(Host& host, const Prompt& prompt) {
    for (;;) {
        SharedGame* shared = sharedGame();
        if (std::optional<KeyPress> key = shared != nullptr ? shared->takeKey(host, prompt) : host.takeKey())
            return *key;
        host.awaitInput(prompt);
    }
}
