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

struct ProcessUsage {
    double cpuNs = 0;
    double switches = 0;
};

// Sums over /proc/PID/task/*: the first field of schedstat (time on a CPU, in ns) and the
// voluntary and involuntary context switches of status.
inline ProcessUsage processUsage(pid_t pid) {
    ProcessUsage usage;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr) return usage;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + entry->d_name;
        if (FILE* file = std::fopen((task + "/schedstat").c_str(), "r")) {
            unsigned long long ns = 0;
            if (std::fscanf(file, "%llu", &ns) == 1) usage.cpuNs += static_cast<double>(ns);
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
