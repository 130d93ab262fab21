// The X driver for the end-to-end scripts:
//
//   x_driver serve SCREEN [XVFB_ARGUMENT]...   starts a private Xvfb, prints its display
//                                              (":N") and keeps it until SIGTERM or SIGINT
//   x_driver keys COMBINATION...               presses each key combination on $DISPLAY
//   x_driver text TEXT                         types TEXT on $DISPLAY
//   x_driver click X Y [COUNT [COMBINATION]]   clicks COUNT times (1) at X, Y of the root
//                                              window, then at once presses COMBINATION
//   x_driver key-click COMBINATION X Y         presses COMBINATION, then at once clicks at X, Y
//
// Keys and characters go 20 ms apart, each given time to be taken. Exit code 0 when done,
// 1 when the server did not start or a key could not be pressed, 2 on a bad call.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/utf8.h"
#include "tests/e2e/tools/x_driver.h"

namespace {

constexpr std::chrono::milliseconds BETWEEN_KEYS{20};

int usage() {
    std::fputs("usage: x_driver serve SCREEN [ARG]... | keys COMBINATION... | text TEXT | click X Y [COUNT [KEYS]]"
               " | key-click KEYS X Y\n",
               stderr);
    return 2;
}

int serve(const std::string& screen, const std::vector<std::string>& extra) {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGINT);
    sigprocmask(SIG_BLOCK, &quit, nullptr);
    const PrivateServer server(screen, extra, true);
    if (server.name().empty()) {
        std::fputs("x_driver: Xvfb did not start\n", stderr);
        return 1;
    }
    std::printf("%s\n", server.name().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&quit, &signal);
    return 0;
}

// Runs `each` on every item on $DISPLAY, the items BETWEEN_KEYS apart.
template <class Each>
int onDisplay(const std::vector<std::string_view>& items, Each each) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("x_driver: cannot open the display\n", stderr);
        return 1;
    }
    int code = 0;
    for (std::size_t i = 0; i < items.size() && code == 0; ++i) {
        if (i > 0) std::this_thread::sleep_for(BETWEEN_KEYS);
        if (!each(display, items[i])) {
            std::fprintf(stderr, "x_driver: cannot press %.*s\n", static_cast<int>(items[i].size()), items[i].data());
            code = 1;
        }
    }
    XCloseDisplay(display);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string_view mode = argv[1];
    if (mode == "serve") return serve(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    if (mode == "keys") return onDisplay(std::vector<std::string_view>(argv + 2, argv + argc), pressKeys);
    if (mode == "text" && argc == 3) {
        // Character by character, each UTF-8 character whole.
        const std::string_view text = argv[2];
        std::vector<std::string_view> characters;
        for (std::size_t at = 0, from = 0; at < text.size(); from = at) {
            decodeUtf8(text, at);
            characters.push_back(text.substr(from, at - from));
        }
        return onDisplay(characters, typeText);
    }
    if (mode == "click" && argc >= 4 && argc <= 6) {
        // The click and the key within the same moment: one connection, no pause between.
        const int count = argc >= 5 ? std::atoi(argv[4]) : 1;
        const std::string_view keys = argc == 6 ? argv[5] : "";
        return onDisplay({keys}, [&](Display* display, std::string_view combination) {
            return clickAt(display, std::atoi(argv[2]), std::atoi(argv[3]), count) &&
                   (combination.empty() || pressKeys(display, combination));
        });
    }
    if (mode == "key-click" && argc == 5) {
        return onDisplay({argv[2]}, [&](Display* display, std::string_view combination) {
            return pressKeys(display, combination) && clickAt(display, std::atoi(argv[3]), std::atoi(argv[4]));
        });
    }
    return usage();
}
