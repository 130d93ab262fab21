// The games created on a private broker, as they are created: mosquitto_sub subscribed to
// every creator's presence, each new game's code once. The code reaches a benchmark so
// whatever the creating program shows it on (a terminal, a window's pixels).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>

extern char** environ;

class CreatedGames {
public:
    explicit CreatedGames(int port) {
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0) return;
        const std::string portText = std::to_string(port);
        const char* argv[] = {"mosquitto_sub", "-h", "127.0.0.1", "-p", portText.c_str(), "-t", "drobbletop/+/p1/on",
                              "-F", "%t", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        output_ = pipe[0];
    }
    ~CreatedGames() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) close(output_);
    }
    CreatedGames(const CreatedGames&) = delete;
    CreatedGames& operator=(const CreatedGames&) = delete;

    // The code (as the broker's topics write it, which --join takes) of the next game not seen
    // before, or none within `timeout`.
    std::optional<std::string> next(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            for (std::size_t end; (end = lines_.find('\n')) != std::string::npos;) {
                const std::string topic = lines_.substr(0, end);
                lines_.erase(0, end + 1);
                // drobbletop/CODE/p1/on
                const std::size_t first = topic.find('/'), second = topic.find('/', first + 1);
                if (first == std::string::npos || second == std::string::npos) continue;
                const std::string code = topic.substr(first + 1, second - first - 1);
                if (isCode(code) && seen_.insert(code).second) return code;
            }
            using std::chrono::milliseconds;
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd readable{output_, POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char bytes[512];
            const ssize_t got = read(output_, bytes, sizeof bytes);
            if (got <= 0) return std::nullopt;
            lines_.append(bytes, static_cast<std::size_t>(got));
        }
    }

private:
    // Sixteen capital letters and digits, as the topics write a game's code: nothing else that
    // anyone may publish on the broker reaches the command line the code goes into.
    static bool isCode(const std::string& text) {
        return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
                   return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
               });
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string lines_;
    std::set<std::string> seen_;
};
