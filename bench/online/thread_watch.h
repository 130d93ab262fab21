// The CPU time and the wake-ups of a group of waiting programs, thread by thread: an online
// program has the threads of its MQTT library besides its own, and what each of them costs
// while the program waits is told apart by the thread's name.
#pragma once

#include <dirent.h>
#include <sys/types.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/programs/process_usage.h"
#include "bench/report.h"

// Each thread of a process by its id: its name and what it used so far.
struct ThreadUsage {
    std::string name;
    ProcessUsage usage;
};
using ThreadTable = std::map<std::string, ThreadUsage>;

inline ThreadTable threadUsages(pid_t pid) {
    ThreadTable threads;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr) return threads;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::string name;
        std::getline(std::ifstream(task + "/comm"), name);
        threads[entry->d_name] = {name, taskUsage(task)};
    }
    closedir(folder);
    return threads;
}

// What the threads of one process used from the `before` reading to the `after` one, summed
// by the threads' name: a thread that began in between counts from its start, one that ended
// in between is gone with what it used.
inline std::map<std::string, ProcessUsage> usedByName(const ThreadTable& before, const ThreadTable& after) {
    std::map<std::string, ProcessUsage> used;
    for (const auto& [id, now] : after) {
        const auto then = before.find(id);
        const ProcessUsage start = then != before.end() ? then->second.usage : ProcessUsage{};
        ProcessUsage& named = used[now.name];
        named.cpuNs += now.usage.cpuNs - start.cpuNs;
        named.switches += now.usage.switches - start.switches;
    }
    return used;
}

// start() when all of the group wait, cpuMs() after the wait.
class ThreadWatch {
public:
    explicit ThreadWatch(std::string what) : what_(std::move(what)) {}

    void add(pid_t pid) { pids_.push_back(pid); }
    void start() {
        before_.clear();
        for (pid_t pid : pids_) before_.push_back(threadUsages(pid));
    }
    // CPU milliseconds per program since start(); as a detail line the medians of the whole
    // programs' and of each thread name's CPU time and wake-ups (context switches).
    std::vector<double> cpuMs() const {
        std::vector<double> ms, switches;
        std::map<std::string, std::vector<double>> threadMs, threadSwitches;
        for (std::size_t i = 0; i < pids_.size() && i < before_.size(); ++i) {
            ProcessUsage whole;
            for (const auto& [name, used] : usedByName(before_[i], threadUsages(pids_[i]))) {
                threadMs[name].push_back(used.cpuNs / 1e6);
                threadSwitches[name].push_back(used.switches);
                whole.cpuNs += used.cpuNs;
                whole.switches += used.switches;
            }
            ms.push_back(whole.cpuNs / 1e6);
            switches.push_back(whole.switches);
        }
        std::printf("  %s: CPU median %.3f ms, wake-ups (context switches) median %.0f; by thread:", what_.c_str(),
                    median(ms), median(switches));
        for (const auto& [name, values] : threadMs)
            std::printf(" %s %.3f ms / %.0f", name.c_str(), median(values), median(threadSwitches.at(name)));
        std::printf("\n");
        return ms;
    }

private:
    std::string what_;
    std::vector<pid_t> pids_;
    std::vector<ThreadTable> before_;
};
