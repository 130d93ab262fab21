// Pours raw bytes into drobbletop-txt's terminal in the middle of a game and checks that it
// survives them: the program runs in a pseudo-terminal of 80 x 25, is taken to its first
// move, and then gets BYTES random bytes, now and then cut-off pieces of escape sequences
// and UTF-8 among them. Left out are the bytes that end the game ("q"), that make a move
// (the column digits; "n" and "m", which after an Escape are Alt keys whose scan codes are
// column digits; "r" to "w", which after Escape and "O" are the keypad's column digits), and
// those the terminal turns into signals. The program must keep
// reading them (no hang), stay alive (no crash), then end with "q" through the farewell with
// exit code 0, nothing on standard error, and the terminal's modes, screen, cursor and keypad
// as they were.
//
//   txt_raw_bytes PROGRAM [BYTES [SEED]]
#include <termios.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/pty_session.h"

namespace {

using namespace std::chrono_literals;

// Seconds without any byte read or written before the program counts as hung.
constexpr auto PATIENCE = 20s;

// A mode the program sets in the terminal with one sequence and undoes with another.
struct TerminalMode {
    const char* name;
    std::string_view set, undo;
    bool on = false;  // whether the sequence seen last was `set`
};
using Modes = std::array<TerminalMode, 3>;

Modes trackedModes() {
    return {{
        {"the alternate screen", "\x1b[?1049h", "\x1b[?1049l"},
        {"the hidden cursor", "\x1b[?25l", "\x1b[?25h"},
        {"the keypad's program mode", "\x1b[?1h", "\x1b[?1l"},
    }};
}

// Follows the modes through the output, then forgets it but for a sequence's length, so
// that one cut between two reads is found next time.
void followModes(PtySession& session, Modes& modes) {
    const std::string& output = session.output();
    for (TerminalMode& mode : modes) {
        const std::size_t set = output.rfind(mode.set), undo = output.rfind(mode.undo);
        if (set == std::string::npos && undo == std::string::npos) continue;
        mode.on = set != std::string::npos && (undo == std::string::npos || set > undo);
    }
    session.forgetOutput(16);
}

[[noreturn]] void fail(PtySession& session, const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    const std::string& output = session.output();
    const std::size_t tail = output.size() > 600 ? output.size() - 600 : 0;
    std::fprintf(stderr, "--- its last output (escaped):\n");
    for (unsigned char ch : output.substr(tail))
        std::fprintf(stderr, ch >= 0x20 && ch < 0x7F ? "%c" : "\\x%02x", ch);
    std::fprintf(stderr, "\n");
    std::exit(1);
}

void expectOutput(PtySession& session, std::string_view text) {
    if (!session.readUntil(text, PATIENCE)) fail(session, "no \"" + std::string(text) + "\" on the screen");
}

// Writes all of `bytes`, a piece at a time, following the modes on the way.
void send(PtySession& session, Modes& modes, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::string_view piece = bytes.substr(0, 1 << 16);
        if (!session.send(piece, PATIENCE)) {
            if (session.hasEnded()) fail(session, "the program ended while the bytes came");
            fail(session, "the program stopped reading its input");
        }
        followModes(session, modes);
        bytes.remove_prefix(piece.size());
    }
}

// The bytes the terminal would turn into a signal while the program runs.
std::string signalBytes(const termios& modes) {
    std::string bytes;
    if (modes.c_lflag & ISIG)
        for (int which : {VINTR, VQUIT, VSUSP})
            if (modes.c_cc[which] != _POSIX_VDISABLE) bytes += static_cast<char>(modes.c_cc[which]);
    return bytes;
}

// Pieces of what terminals send: sequences of keys with modifiers, mouse reports, bracketed
// paste, UTF-8 of two to four bytes; each is cut at a random place.
constexpr std::array<std::string_view, 12> PIECES = {
    "\x1b[A",   "\x1bOP",     "\x1b[;9~",      "\x1b[<0;80;90M", "\x1b[200~", "\x1b[?0;0R",
    "\x1b\x1b[", "\xc3\xa4",  "\xe2\x95\x91",  "\xf0\x9f\x98\x80", "\x1b]0;x\x07", "\x1bP\x1b\\",
};

std::string randomBytes(std::size_t count, std::uint64_t seed, std::string_view forbidden) {
    std::mt19937_64 random(seed);
    std::string bytes;
    bytes.reserve(count + 16);
    while (bytes.size() < count) {
        if (random() % 16 == 0) {
            const std::string_view piece = PIECES[random() % PIECES.size()];
            bytes += piece.substr(0, 1 + random() % piece.size());
            continue;
        }
        const char byte = static_cast<char>(random() % 256);
        if (forbidden.find(byte) == std::string_view::npos) bytes += byte;
    }
    bytes.resize(count);
    return bytes;
}

bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// "q" ends the game at the move prompt; where it came while a message waited for its key,
// or right inside a string or after an Escape (which makes it Alt+Q), the next "q" ends it.
// On a busy machine a "q" may be sent again before the farewell of the one before shows;
// the farewell then takes it as its key and ends the program.
void quitThroughTheFarewell(PtySession& session, Modes& modes) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        send(session, modes, "q");
        if (session.readUntil("See you later...", 3s)) {
            if (!session.hasEnded()) session.send("x");
            return;
        }
    }
    fail(session, "\"q\" did not end the game");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: txt_raw_bytes PROGRAM [BYTES [SEED]]\n");
        return 2;
    }
    const std::size_t count = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : (1u << 20);
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : std::random_device{}();
    std::printf("txt_raw_bytes: %zu bytes, seed %llu\n", count, static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    PtySession session(argv[1], 80, 25);
    if (!session.started()) fail(session, "no pseudo-terminal");
    const termios& before = session.modesBefore();
    Modes modes = trackedModes();
    expectOutput(session, "nglish");
    send(session, modes, "e");
    expectOutput(session, "nd");
    send(session, modes, "s");
    expectOutput(session, "Your name player 1:");
    send(session, modes, "Ann\r");
    expectOutput(session, "Your name player 2:");
    send(session, modes, "Ben\r");
    expectOutput(session, "Your turn");

    const std::optional<termios> playing = session.terminalModes();
    const std::string forbidden = "q1234567nNmMrstuvw" + signalBytes(playing.value_or(before));
    send(session, modes, randomBytes(count, seed, forbidden));
    quitThroughTheFarewell(session, modes);
    const std::optional<PtySession::Ended> ended = session.waitForExit(PATIENCE);
    if (!ended) fail(session, "the program did not end after the farewell");
    followModes(session, modes);

    const int status = ended->status;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(session, "the program ended with status " + std::to_string(status) + ", not exit code 0");
    const std::string errors = session.errors();
    if (!errors.empty()) fail(session, "standard error: " + errors);
    const std::optional<termios> after = session.terminalModes();
    if (!after || !sameModes(before, *after)) fail(session, "the terminal's modes were not restored");
    for (const TerminalMode& mode : modes)
        if (mode.on) fail(session, std::string(mode.name) + " is still on");
    std::printf("txt_raw_bytes: survived, and the terminal is as it was\n");
    return 0;
}
