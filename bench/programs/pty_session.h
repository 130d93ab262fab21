// A program run in a pseudo-terminal of its own, for the benchmarks that drive the built
// programs from outside: start it at a given size, read what it sends to the terminal, type
// keys, and collect its exit status and resource usage.
#pragma once

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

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

    // Starts `program` (with one `argument`, or none) in a new pseudo-terminal of `columns` x
    // `rows` with TERM=`term` and a UTF-8 locale. started() says whether the fork worked.
    PtySession(const std::string& program, int columns, int rows, const char* term = "xterm-256color",
               const char* argument = nullptr) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        start_ = Clock::now();
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            setenv("TERM", term, 1);
            setenv("LANG", "C.UTF-8", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            unsetenv("ESCDELAY");
            execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    ~PtySession() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }

    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    bool started() const { return pid_ > 0; }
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

    // Types `keys` (bytes as the terminal would send them).
    void send(std::string_view keys) {
        while (!keys.empty()) {
            ssize_t written = write(master_, keys.data(), keys.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                return;
            }
            keys.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Everything the program sent to the terminal so far.
    const std::string& output() const { return output_; }

    // Reads until the program closes the terminal and waits for it, `timeout` at most; nothing
    // when it did not end in time (it is then killed).
    std::optional<Ended> waitForExit(std::chrono::milliseconds timeout) {
        Clock::time_point deadline = Clock::now() + timeout;
        while (readSome(deadline)) {
        }
        for (;;) {
            Ended ended{};
            pid_t done = wait4(pid_, &ended.status, WNOHANG, &ended.usage);
            if (done == pid_) {
                ended_ = true;
                return ended;
            }
            if (done < 0 || Clock::now() >= deadline) return std::nullopt;
            poll(nullptr, 0, 1);  // the terminal is closed already; the exit follows at once
        }
    }

private:
    // One read of what is there by `deadline`; false at the deadline or when the terminal closed.
    bool readSome(Clock::time_point deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd watched{master_, POLLIN, 0};
        int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0) return errno == EINTR;
        if (ready == 0) return false;
        std::array<char, 4096> buffer{};
        ssize_t got = read(master_, buffer.data(), buffer.size());
        if (got <= 0) return got < 0 && errno == EINTR;  // EIO: the program closed the terminal
        output_.append(buffer.data(), static_cast<std::size_t>(got));
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    Clock::time_point start_;
    std::string output_;
    std::size_t searchFrom_ = 0;
};
