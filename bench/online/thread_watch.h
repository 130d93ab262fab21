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

// Each thread of the process by its id: its name and what it used so far.
struct ThreadUsage {
    std::string name;
    ProcessUsage usage;
};
inline std::map<std::string, ThreadUsage> threadUsages(pid_t pid) {
    std::map<std::string, ThreadUsage> threads;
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
    // programs' and of each thread name's CPU time and wake-ups (context switches). A thread
    // that began during the wait counts from its start.
    std::vector<double> cpuMs() const {
        std::vector<double> ms, switches;
        std::map<std::string, std::vector<double>> threadMs, threadSwitches;
        for (std::size_t i = 0; i < pids_.size() && i < before_.size(); ++i) {
            std::map<std::string, ProcessUsage> byName;
            for (const auto& [id, now] : threadUsages(pids_[i])) {
                const auto then = before_[i].find(id);
                ProcessUsage& used = byName[now.name];
                used.cpuNs += now.usage.cpuNs - (then != before_[i].end() ? then->second.usage.cpuNs : 0);
                used.switches += now.usage.switches - (then != before_[i].end() ? then->second.usage.switches : 0);
            }
            ProcessUsage whole;
            for (const auto& [name, used] : byName) {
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
    std::vector<std::map<std::string, ThreadUsage>> before_;
};
