// What a running program uses, read from /proc while it runs: CPU time of all its threads
// in nanoseconds, how often its threads were switched out (a measure of waking up), and its
// resident memory now and at its peak.
#pragma once

#include <dirent.h>
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/report.h"

struct ProcessUsage {
    double cpuNs = 0;
    double switches = 0;
};

// One thread's, from /proc/PID/task/TID (`task`): the first field of schedstat (time on a
// CPU, in ns) and the voluntary and involuntary context switches of status.
inline ProcessUsage taskUsage(const std::string& task) {
    ProcessUsage usage;
    if (FILE* file = std::fopen((task + "/schedstat").c_str(), "r")) {
        unsigned long long ns = 0;
        if (std::fscanf(file, "%llu", &ns) == 1) usage.cpuNs = static_cast<double>(ns);
        std::fclose(file);
    }
    if (FILE* file = std::fopen((task + "/status").c_str(), "r")) {
        char line[256];
        unsigned long long count = 0;
        while (std::fgets(line, sizeof line, file) != nullptr)
            if (std::sscanf(line, "voluntary_ctxt_switches: %llu", &count) == 1 ||
                std::sscanf(line, "nonvoluntary_ctxt_switches: %llu", &count) == 1)
                usage.switches += static_cast<double>(count);
        std::fclose(file);
    }
    return usage;
}

// The sum over /proc/PID/task/*.
inline ProcessUsage processUsage(pid_t pid) {
    ProcessUsage usage;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr) return usage;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        const ProcessUsage task = taskUsage(tasks + "/" + entry->d_name);
        usage.cpuNs += task.cpuNs;
        usage.switches += task.switches;
    }
    closedir(folder);
    return usage;
}

// A line of /proc/PID/status in KiB, such as "VmRSS:" (resident now) or "VmHWM:" (the peak);
// 0 when it cannot be read.
inline double statusKib(pid_t pid, const char* field) {
    FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (file == nullptr) return 0;
    char line[256];
    double kib = 0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file) != nullptr)
        if (std::strncmp(line, field, length) == 0) kib = std::strtod(line + length, nullptr);
    std::fclose(file);
    return kib;
}

// The CPU time that a group of waiting programs use from now on: start() when they all
// wait, cpuMs() after the wait.
class IdleWatch {
public:
    explicit IdleWatch(const char* what) : what_(what) {}

    void add(pid_t pid) { pids_.push_back(pid); }
    void start() {
        before_.clear();
        for (pid_t pid : pids_) before_.push_back(processUsage(pid));
    }
    // CPU milliseconds per program since start(); the wake-ups (context switches) and the
    // CPU used before as a detail line.
    std::vector<double> cpuMs() const {
        std::vector<double> ms, switches, earlier;
        for (std::size_t i = 0; i < pids_.size() && i < before_.size(); ++i) {
            const ProcessUsage after = processUsage(pids_[i]);
            ms.push_back((after.cpuNs - before_[i].cpuNs) / 1e6);
            switches.push_back(after.switches - before_[i].switches);
            earlier.push_back(before_[i].cpuNs / 1e6);
        }
        std::printf("  %s: CPU before the wait: median %.2f ms; context switches during it: median %.0f\n", what_,
                    median(earlier), median(switches));
        return ms;
    }

private:
    const char* what_;
    std::vector<pid_t> pids_;
    std::vector<ProcessUsage> before_;
};
