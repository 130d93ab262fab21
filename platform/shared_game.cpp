// The shared game of the process, if any, and the flow's way out of it.
#include "platform/shared_game.h"

#include <algorithm>
#include <array>

#include "platform/host.h"

namespace {
// Borrowed, not owned: a game must stay alive until it is uninstalled or replaced.
SharedGame* installed = nullptr;
SharedEndHandler endHandler = nullptr;
std::array<char, 160> notice{};
std::size_t noticeLength = 0;
}  // namespace

WakeSources sharedGameWake() {
    if (installed == nullptr) return {};
    return {installed->wakeDescriptor(), installed->wakeTime()};
}

// Copies the text, so the caller's buffer may go; of 200 bytes the first 160 are kept.
void setHostNotice(std::string_view text) {
    noticeLength = std::min(text.size(), notice.size());
    text.copy(notice.data(), noticeLength);
}

// A view into the shared buffer: the next setHostNotice overwrites its bytes.
std::string_view hostNotice() { return {notice.data(), noticeLength}; }

void installSharedGame(SharedGame& game) { installed = &game; }

// A game that another has already replaced leaves the newer one installed.
void uninstallSharedGame(SharedGame& game) {
    if (installed == &game) installed = nullptr;
}

SharedGame* sharedGame() { return installed; }

void setSharedEndHandler(SharedEndHandler handler) { endHandler = handler; }

namespace {
SharedNoticeWords noticeWords = nullptr;
}

void setSharedNoticeWords(SharedNoticeWords words) { noticeWords = words; }

std::string_view sharedNoticeWords(SharedNotice which) { return noticeWords != nullptr ? noticeWords(which) : std::string_view{}; }

// A handler that returns still reaches endProgram, so control never goes back to the caller.
void endSharedGame(SharedEnd end) {
    if (endHandler != nullptr) endHandler(end);
    endProgram(1);
}
