// A program started on the private display for the benchmarks of the window: its process,
// its window once its first frame is on the screen, and its end by the interrupt with its
// resource usage.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>

#include "bench/programs/private_display.h"

extern char** environ;

class WindowSession {
public:
    // Starts `program` (no arguments) with the environment of this process, whose DISPLAY
    // names `display`, and waits up to `timeout` for its window's first frame: a lit pixel on
    // the line `lineFromTop` gives for the window's height. shown() says whether it came.
    WindowSession(PrivateDisplay& display, const std::string& program, int (*lineFromTop)(int windowHeight),
                  std::chrono::milliseconds timeout) {
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        // A benchmark started in the background inherits an ignored interrupt; the program
        // gets it back, or the interrupt that ends it would not.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        start_ = Clock::now();
        const int spawned = posix_spawn(&pid_, program.c_str(), nullptr, &attributes, argv, environ);
        posix_spawnattr_destroy(&attributes);
        if (spawned != 0) {
            pid_ = -1;
            return;
        }
        firstFrame_ = display.waitForFirstFrame(lineFromTop, timeout, &window_);
    }

    ~WindowSession() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    bool shown() const { return firstFrame_.has_value(); }
    pid_t pid() const { return pid_; }
    Window window() const { return window_; }
    // From the start of the process to its first frame on the screen.
    double firstFrameMs() const { return std::chrono::duration<double, std::milli>(*firstFrame_ - start_).count(); }

    struct Ended {
        double peakMib;  // its peak resident memory
        double cpuMs;    // user and system time of its whole life
    };

    // Ends it with the interrupt, which both the game and the trivial window answer by ending
    // at once; nothing when it did not end so.
    std::optional<Ended> interrupt() {
        if (pid_ <= 0) return std::nullopt;
        kill(pid_, SIGINT);
        int status = 0;
        rusage usage{};
        const bool waited = wait4(pid_, &status, 0, &usage) == pid_;
        ended_ = waited;
        if (!waited) return std::nullopt;
        const auto ms = [](timeval time) { return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3; };
        return Ended{static_cast<double>(usage.ru_maxrss) / 1024.0, ms(usage.ru_utime) + ms(usage.ru_stime)};
    }

private:
    pid_t pid_ = -1;
    Window window_ = 0;
    bool ended_ = false;
    Clock::time_point start_;
    std::optional<Clock::time_point> firstFrame_;
};

// The middle of the first text row of the frame at its whole scale, where the language
// prompt is the first thing drawn.
inline int firstTextLine(int windowHeight) {
    const int scale = windowHeight / 480 > 1 ? windowHeight / 480 : 1;
    return (windowHeight - 480 * scale) / 2 + (40 + 8) * scale;
}
