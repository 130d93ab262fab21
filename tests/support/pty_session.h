// A program run in a pseudo-terminal of its own, for the end-to-end tools and the benchmarks
// that drive the built programs from outside: start it at a given size, read what it sends to
// the terminal, type keys (all at once, or a byte at a time as a slow link delivers them),
// look at the terminal's modes, and collect its standard error, exit status and resource use.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

class PtySession {
public:
    using Clock = std::chrono::steady_clock;

    struct Ended {
        int status;      // as from wait
        rusage usage;    // of the program alone; ru_maxrss is its peak resident size in KiB
    };

    // Starts `program` (no arguments) in a new pseudo-terminal of `columns` x `rows` with
    // TERM=`term`, a UTF-8 locale and the default escape delay; its standard error goes to a
    // pipe of its own (errors()). started() says whether the fork worked.
    PtySession(const std::string& program, int columns, int rows, const char* term = "xterm-256color") {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        std::array<int, 2> errors{-1, -1};
        if (pipe2(errors.data(), O_CLOEXEC) != 0) return;
        int slave = -1;
        if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) return;
        tcgetattr(slave, &modesBefore_);
        start_ = Clock::now();
        pid_ = fork();
        if (pid_ == 0) {
            close(master_);
            login_tty(slave);  // a session of its own, with the terminal on 0, 1 and 2
            dup2(errors[1], STDERR_FILENO);
            setenv("TERM", term, 1);
            setenv("LANG", "C.UTF-8", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            unsetenv("ESCDELAY");
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(slave);
        close(errors[1]);
        errors_ = errors[0];
        if (master_ >= 0) fcntl(master_, F_SETFL, O_NONBLOCK);
        fcntl(errors_, F_SETFL, O_NONBLOCK);
    }

    ~PtySession() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        if (errors_ >= 0) close(errors_);
    }

    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    bool started() const { return pid_ > 0 && master_ >= 0; }
    pid_t pid() const { return pid_; }
    // When the fork happened.
    Clock::time_point startTime() const { return start_; }

    // Reads until `text` appears in the output after the previous match, or `timeout` passes,
    // or the program closes the terminal. True when it appeared; the next search starts after it.
    bool readUntil(std::string_view text, std::chrono::milliseconds timeout) {
        Clock::time_point deadline = Clock::now() + timeout;
        for (;;) {
            std::size_t at = output_.find(text, searchFrom_);
            if (at != std::string::npos) {
                searchFrom_ = at + text.size();
                return true;
            }
            if (!readSome(deadline)) return false;
        }
    }

    // Reads until nothing more arrives for `quiet`, and returns when the last byte came (the
    // moment the screen settled); the call itself returns `quiet` later.
    Clock::time_point settle(std::chrono::milliseconds quiet) {
        Clock::time_point last = Clock::now();
        for (;;) {
            std::size_t before = output_.size();
            if (!readSome(Clock::now() + quiet)) return last;
            if (output_.size() > before) last = Clock::now();
        }
    }

    // Types `keys` (bytes as the terminal would send them), reading the program's output
    // meanwhile so that neither side blocks the other. False when the program ended first,
    // or took nothing for `patience`.
    bool send(std::string_view keys, std::chrono::milliseconds patience = std::chrono::seconds(20)) {
        Clock::time_point progress = Clock::now();
        while (!keys.empty()) {
            if (hasEnded()) return false;
            const ssize_t written = write(master_, keys.data(), std::min<std::size_t>(keys.size(), 4096));
            if (written > 0) {
                keys.remove_prefix(static_cast<std::size_t>(written));
                progress = Clock::now();
                continue;
            }
            if (written < 0 && errno != EAGAIN && errno != EINTR) return false;
            if (Clock::now() - progress > patience) return false;
            pollfd watched{master_, POLLIN | POLLOUT, 0};
            poll(&watched, 1, 100);
            readSome(Clock::now());
        }
        return true;
    }

    // Types `keys` a byte at a time, `gap` apart, as a slow link (ssh) delivers them.
    bool sendSlowly(std::string_view keys, std::chrono::milliseconds gap) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) readSome(Clock::now() + gap);
            if (!send(keys.substr(i, 1))) return false;
        }
        return true;
    }

    // Everything the program sent to the terminal so far (since the last forgetOutput).
    const std::string& output() const { return output_; }
    // Forgets the output but its last `keep` bytes; the next search starts after them.
    void forgetOutput(std::size_t keep = 0) {
        if (output_.size() > keep) output_.erase(0, output_.size() - keep);
        searchFrom_ = output_.size();
    }

    // The terminal's modes before the program started.
    const termios& modesBefore() const { return modesBefore_; }
    // The terminal's modes as the program set or left them (the master reads the slave's).
    std::optional<termios> terminalModes() const {
        termios modes{};
        if (tcgetattr(master_, &modes) != 0) return std::nullopt;
        return modes;
    }

    // What the program wrote to standard error so far.
    std::string errors() {
        std::string text;
        std::array<char, 512> buffer{};
        for (ssize_t got; (got = read(errors_, buffer.data(), buffer.size())) > 0;)
            text.append(buffer.data(), static_cast<std::size_t>(got));
        return text;
    }

    // True once the program has ended (its status is then kept for waitForExit).
    bool hasEnded() {
        if (ended_) return true;
        if (wait4(pid_, &status_.status, WNOHANG, &status_.usage) == pid_) ended_ = true;
        return ended_;
    }

    // Reads until the program closes the terminal and waits for it, `timeout` at most; nothing
    // when it did not end in time (it is then killed).
    std::optional<Ended> waitForExit(std::chrono::milliseconds timeout) {
        Clock::time_point deadline = Clock::now() + timeout;
        while (readSome(deadline)) {
        }
        for (;;) {
            if (hasEnded()) return status_;
            if (Clock::now() >= deadline) return std::nullopt;
            poll(nullptr, 0, 1);  // the terminal is closed already; the exit follows at once
        }
    }

private:
    // One read of what is there by `deadline` (what is there now, for a deadline passed);
    // false when nothing came by then or the terminal closed.
    bool readSome(Clock::time_point deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{master_, POLLIN, 0};
        int ready = poll(&watched, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready < 0) return errno == EINTR;
        if (ready == 0) return false;
        std::array<char, 65536> buffer{};
        ssize_t got = read(master_, buffer.data(), buffer.size());
        if (got <= 0) return got < 0 && (errno == EINTR || errno == EAGAIN);  // EIO: the program closed the terminal
        output_.append(buffer.data(), static_cast<std::size_t>(got));
        return true;
    }

    int master_ = -1;
    int errors_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    Ended status_{};
    termios modesBefore_{};
    Clock::time_point start_;
    std::string output_;
    std::size_t searchFrom_ = 0;
};
