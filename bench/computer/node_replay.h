// Running a benchmark's replay in the browser pages' wasm under node: the replay reads the
// file of work it is given and prints one time in milliseconds a line.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

// The times the replay printed, when node ran it to a clean end and it printed `expected`.
inline std::optional<std::vector<double>> timesFromNode(const char* replay, const char* path, std::size_t expected) {
    int output[2];
    if (pipe(output) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execlp("node", "node", replay, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::FILE* replies = fdopen(output[0], "r");
    std::vector<double> read;
    double ms = 0;
    while (std::fscanf(replies, "%lf", &ms) == 1) read.push_back(ms);
    std::fclose(replies);
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
        read.size() == expected)
        return read;
    return std::nullopt;
}

// The replay's times of the work that `write` puts into a file of its own, `expected` lines.
template <class WriteWork>
std::optional<std::vector<double>> replayedInWasm(const char* replay, std::size_t expected, WriteWork&& write) {
    char path[] = "/tmp/drobbletop-replay-XXXXXX";
    const int descriptor = mkstemp(path);
    if (descriptor < 0) return std::nullopt;
    std::FILE* file = fdopen(descriptor, "w");
    write(file);
    std::fclose(file);
    std::optional<std::vector<double>> times = timesFromNode(replay, path, expected);
    unlink(path);
    return times;
}
