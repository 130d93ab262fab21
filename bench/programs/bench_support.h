// What the benchmarks of the built programs share: finding the programs beside themselves,
// and reporting medians against their targets.
#pragma once

#include <linux/limits.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// The program `name` in the folder of this benchmark's own binary.
inline std::string besideThisProgram(const char* name) {
    std::string self(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0) return name;
    self.resize(static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1) + name;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One line: the median with the spread, and whether it meets the target (at most `target`).
inline void reportMedian(const char* what, const std::vector<double>& values, const char* unit,
                         double target) {
    const double value = median(values);
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-36s median %7.2f %s  (min %.2f, max %.2f)  target <= %.0f %s: %s\n", what, value,
                unit, *least, *most, target, unit, value <= target ? "met" : "MISSED");
}
