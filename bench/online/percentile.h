// The online benchmarks' high percentile, beside the report's median.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The smallest sample that `percent` of the samples do not exceed (nearest rank).
inline double percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}
