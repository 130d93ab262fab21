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
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds without any byte read or written before the program counts as hung.
constexpr double PATIENCE = 20;

// A mode the program sets in the terminal with one sequence and undoes with another.
struct TerminalMode {
    const char* name;
    std::string_view set, undo;
    bool on = false;  // whether the sequence seen last was `set`
};

struct Session {
    int master = -1;
    int slave = -1;
    int errors = -1;  // the program's standard error
    pid_t pid = -1;
    std::string output;  // what it wrote since the last look, at most the last megabyte
    std::array<TerminalMode, 3> modes = {{
        {"the alternate screen", "\x1b[?1049h", "\x1b[?1049l"},
        {"the hidden cursor", "\x1b[?25l", "\x1b[?25h"},
        {"the keypad's program mode", "\x1b[?1h", "\x1b[?1l"},
    }};
};

// Follows the modes through newly written output (from `from` on, a sequence's length
// earlier so that one cut between two reads is found).
void followModes(Session& session, std::size_t from) {
    from = from > 16 ? from - 16 : 0;
    for (TerminalMode& mode : session.modes) {
        const std::size_t set = session.output.rfind(mode.set), undo = session.output.rfind(mode.undo);
        const bool setNow = set != std::string::npos && set >= from;
        const bool undoneNow = undo != std::string::npos && undo >= from;
        if (setNow || undoneNow) mode.on = setNow && (!undoneNow || set > undo);
    }
}

[[noreturn]] void fail(Session& session, const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    const std::size_t tail = session.output.size() > 600 ? session.output.size() - 600 : 0;
    std::fprintf(stderr, "--- its last output (escaped):\n");
    for (unsigned char ch : session.output.substr(tail))
        std::fprintf(stderr, ch >= 0x20 && ch < 0x7F ? "%c" : "\\x%02x", ch);
    std::fprintf(stderr, "\n");
    if (session.pid > 0) kill(session.pid, SIGKILL);
    std::exit(1);
}

// Reads what is there, keeping at most the last two megabytes.
void drain(Session& session) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(session.master, buffer, sizeof buffer);
        if (n <= 0) return;
        const std::size_t from = session.output.size();
        session.output.append(buffer, static_cast<std::size_t>(n));
        followModes(session, from);
        if (session.output.size() > (2u << 20)) session.output.erase(0, session.output.size() - (1u << 20));
    }
}

bool waitForOutput(Session& session, std::string_view text, double seconds) {
    const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(seconds));
    while (session.output.find(text) == std::string::npos) {
        if (Clock::now() > until) return false;
        pollfd fd{session.master, POLLIN, 0};
        poll(&fd, 1, 50);
        drain(session);
    }
    return true;
}

void expectOutput(Session& session, std::string_view text) {
    if (!waitForOutput(session, text, PATIENCE)) fail(session, "no \"" + std::string(text) + "\" on the screen");
    session.output.clear();
}

// Writes all of `bytes`, reading the program's output meanwhile so that it never blocks.
void send(Session& session, std::string_view bytes) {
    Clock::time_point progress = Clock::now();
    while (!bytes.empty()) {
        pollfd fd{session.master, POLLIN | POLLOUT, 0};
        poll(&fd, 1, 100);
        drain(session);
        const ssize_t n = write(session.master, bytes.data(), std::min<std::size_t>(bytes.size(), 4096));
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            progress = Clock::now();
        } else if (std::chrono::duration<double>(Clock::now() - progress).count() > PATIENCE) {
            fail(session, "the program stopped reading its input");
        }
        int status = 0;
        if (waitpid(session.pid, &status, WNOHANG) == session.pid) {
            session.pid = -1;
            fail(session, "the program ended while the bytes came (status " + std::to_string(status) + ")");
        }
    }
}

Session start(const char* program) {
    Session session;
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    if (openpty(&session.master, &session.slave, nullptr, nullptr, &size) != 0) {
        std::perror("openpty");
        std::exit(1);
    }
    int errors[2];
    if (pipe(errors) != 0) std::exit(1);
    session.pid = fork();
    if (session.pid == 0) {
        setsid();
        ioctl(session.slave, TIOCSCTTY, 0);
        dup2(session.slave, 0);
        dup2(session.slave, 1);
        dup2(errors[1], 2);
        close(session.master);
        close(errors[0]);
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("ESCDELAY");
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(errors[1]);
    session.errors = errors[0];
    fcntl(session.master, F_SETFL, O_NONBLOCK);
    fcntl(session.errors, F_SETFL, O_NONBLOCK);
    return session;
}

// The bytes the terminal would turn into a signal while the program runs.
std::string signalBytes(int slave) {
    termios modes{};
    tcgetattr(slave, &modes);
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
// or right after an Escape (which makes it Alt+Q), the next "q" ends it.
void quitThroughTheFarewell(Session& session) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        send(session, "q");
        if (waitForOutput(session, "See you later...", 3)) {
            send(session, "x");
            return;
        }
    }
    fail(session, "\"q\" did not end the game");
}

int waitForEnd(Session& session) {
    for (int rounds = 0; rounds < PATIENCE * 20; ++rounds) {
        drain(session);
        int status = 0;
        if (waitpid(session.pid, &status, WNOHANG) == session.pid) {
            session.pid = -1;
            drain(session);
            return status;
        }
        usleep(50000);
    }
    fail(session, "the program did not end after the farewell");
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

    termios before{};
    Session session = start(argv[1]);
    tcgetattr(session.slave, &before);
    expectOutput(session, "nglish");
    send(session, "e");
    expectOutput(session, "nd");
    send(session, "s");
    expectOutput(session, "Your name player 1:");
    send(session, "Ann\r");
    expectOutput(session, "Your name player 2:");
    send(session, "Ben\r");
    expectOutput(session, "Your turn");

    const std::string forbidden = "q1234567nNmMrstuvw" + signalBytes(session.slave);
    send(session, randomBytes(count, seed, forbidden));
    quitThroughTheFarewell(session);
    const int status = waitForEnd(session);

    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(session, "the program ended with status " + std::to_string(status) + ", not exit code 0");
    char errors[512];
    const ssize_t n = read(session.errors, errors, sizeof errors - 1);
    if (n > 0) fail(session, "standard error: " + std::string(errors, static_cast<std::size_t>(n)));
    termios after{};
    tcgetattr(session.slave, &after);
    if (!sameModes(before, after)) fail(session, "the terminal's modes were not restored");
    for (const TerminalMode& mode : session.modes)
        if (mode.on) fail(session, std::string(mode.name) + " is still on");
    std::printf("txt_raw_bytes: survived, and the terminal is as it was\n");
    return 0;
}
