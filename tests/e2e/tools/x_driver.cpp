// Xvfb started and stopped, and keys made through XTest.
#include "tests/e2e/tools/x_driver.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "platform/utf8.h"

namespace {

// Reads the display number that Xvfb writes on `fd` once it accepts clients.
std::string readDisplayNumber(int fd) {
    std::string digits;
    pollfd wait{fd, POLLIN, 0};
    while (digits.size() < 8 && poll(&wait, 1, 10000) == 1) {
        char ch;
        if (read(fd, &ch, 1) != 1 || ch == '\n') break;
        digits += ch;
    }
    return digits.empty() ? std::string() : ":" + digits;
}

struct Modifier {
    std::string_view name;
    KeySym key;
};
constexpr Modifier MODIFIERS[] = {
    {"shift", XK_Shift_L}, {"ctrl", XK_Control_L}, {"control", XK_Control_L}, {"alt", XK_Alt_L}, {"super", XK_Super_L},
};

std::optional<KeySym> modifierKey(std::string_view name) {
    for (const Modifier& modifier : MODIFIERS)
        if (modifier.name == name) return modifier.key;
    return std::nullopt;
}

// A key code that gives no symbol at all, for a symbol the map lacks.
std::optional<KeyCode> spareKeyCode(Display* display) {
    int low = 0, high = 0;
    XDisplayKeycodes(display, &low, &high);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perCode);
    if (map == nullptr) return std::nullopt;
    std::optional<KeyCode> spare;
    for (int code = high; code >= low && !spare; --code) {
        bool empty = true;
        for (int k = 0; k < perCode; ++k) empty = empty && map[(code - low) * perCode + k] == NoSymbol;
        if (empty) spare = static_cast<KeyCode>(code);
    }
    XFree(map);
    return spare;
}

// The key code that gives `symbol`, and whether it needs Shift for it. A symbol the map lacks
// is put on a spare key code, in its lower case alone and its upper case with Shift, and
// stays there for later presses.
std::optional<KeyCode> keyCodeFor(Display* display, KeySym symbol, bool& shifted) {
    KeyCode code = XKeysymToKeycode(display, symbol);
    if (code == 0) {
        const std::optional<KeyCode> spare = spareKeyCode(display);
        if (!spare) return std::nullopt;
        KeySym cases[2] = {symbol, symbol};
        XConvertCase(symbol, &cases[0], &cases[1]);
        XChangeKeyboardMapping(display, *spare, 2, cases, 1);
        XSync(display, False);
        code = *spare;
    }
    shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
    return code;
}

void tap(Display* display, KeyCode code) {
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
}

bool pressSymbol(Display* display, KeySym symbol, std::vector<KeyCode> held) {
    bool shifted = false;
    const std::optional<KeyCode> code = keyCodeFor(display, symbol, shifted);
    if (!code) return false;
    if (shifted) held.push_back(XKeysymToKeycode(display, XK_Shift_L));
    for (KeyCode modifier : held) XTestFakeKeyEvent(display, modifier, True, CurrentTime);
    tap(display, *code);
    for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(display, *it, False, CurrentTime);
    XSync(display, False);
    return true;
}

}  // namespace

PrivateServer::PrivateServer(const std::string& screen, const std::vector<std::string>& extra, bool keepMessages) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    server_ = fork();
    if (server_ == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        std::vector<const char*> argv = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                                         "-br", "-nolisten", "tcp"};
        for (const std::string& argument : extra) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        if (!keepMessages) freopen("/dev/null", "w", stderr);
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // the server never outlives its owner
        sigset_t none;                     // nor keeps the signals its owner held
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execvp("Xvfb", const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(pipeFds[1]);
    if (server_ > 0) name_ = readDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
}

PrivateServer::~PrivateServer() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

bool pressKeys(Display* display, std::string_view combination) {
    std::vector<KeyCode> held;
    for (;;) {
        const std::size_t plus = combination.find('+');
        if (plus == std::string_view::npos || plus + 1 == combination.size()) break;
        const std::optional<KeySym> modifier = modifierKey(combination.substr(0, plus));
        if (!modifier) return false;
        held.push_back(XKeysymToKeycode(display, *modifier));
        combination.remove_prefix(plus + 1);
    }
    const KeySym symbol = XStringToKeysym(std::string(combination).c_str());
    return symbol != NoSymbol && pressSymbol(display, symbol, held);
}

bool clickAt(Display* display, int x, int y, int count) {
    if (count < 1) return false;
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    }
    XSync(display, False);
    return true;
}

// The symbols of printable ASCII and Latin-1 are the characters' codes; every other
// character's symbol is its code above 0x01000000.
std::optional<KeySym> symbolOf(char32_t ch) {
    if (ch == U'\r') return XK_Return;
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) return std::nullopt;
    return ch <= 0xFF ? KeySym{ch} : KeySym{0x01000000 + ch};
}

bool typeText(Display* display, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> ch = decodeUtf8(text, at);
        const std::optional<KeySym> symbol = ch ? symbolOf(*ch) : std::nullopt;
        if (!symbol || !pressSymbol(display, *symbol, {})) return false;
    }
    return true;
}
