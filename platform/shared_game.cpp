// The shared game of the process, if any, and the flow's way out of it.
#include "platform/shared_game.h"

#include "platform/host.h"

namespace {
SharedGame* installed = nullptr;
SharedEndHandler endHandler = nullptr;
}  // namespace

void installSharedGame(SharedGame& game) { installed = &game; }

void uninstallSharedGame(SharedGame& game) {
    if (installed == &game) installed = nullptr;
}

SharedGame* sharedGame() { return installed; }

void setSharedEndHandler(SharedEndHandler handler) { endHandler = handler; }

void endSharedGame(SharedEnd end) {
    if (endHandler != nullptr) endHandler(end);
    endProgram(1);
}
