// The keys that bring a freshly started drobbletop-txt in an 80 x 25 pseudo-terminal from its
// language prompt to the menu or to the first move prompt of a game, each with the text of the
// screen it brings, and its way out with exit code 0, for the benchmarks that drive it from
// outside.
#pragma once

#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "tests/support/pty_session.h"

inline constexpr std::chrono::milliseconds SCREEN_TIMEOUT{5000};

// A key, then the text of the screen it brings (empty: the screen only settles).
using Step = std::pair<std::string_view, std::string_view>;

inline constexpr Step STEPS_TO_THE_MENU[] = {{"", "_e_nglish"}, {"e", "_e_nd"}};
// English, start, two names.
inline constexpr Step STEPS_TO_THE_BOARD[] = {
    {"", "_e_nglish"}, {"e", "_e_nd"}, {"s", "player 1:"}, {"Ann\r", "player 2:"}, {"Ben\r", "Round:"}};
// The trivial ncursesw program shows this when it waits for its keys.
inline constexpr Step STEPS_TO_THE_TRIVIAL_PROMPT[] = {{"", "ready"}};

// Types each key and waits for the screen it brings; false when one never came.
inline bool followSteps(PtySession& session, std::span<const Step> steps) {
    for (const auto& [key, screen] : steps) {
        session.send(key);
        if (!screen.empty() && !session.readUntil(screen, SCREEN_TIMEOUT)) return false;
    }
    return true;
}

// Waits for the program's end; its usage when it ended with exit code 0.
inline std::optional<PtySession::Ended> endedWithZero(PtySession& session) {
    std::optional<PtySession::Ended> ended = session.waitForExit(SCREEN_TIMEOUT);
    if (!ended || !WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0) return std::nullopt;
    return ended;
}
