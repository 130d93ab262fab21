// The rows of the one benchmark report: every benchmark prints its results as rows on
// standard output, and scripts/bench gathers the rows of all of them into one table. Each row
// holds a median of one run, the same figure of a reference measured in the same run, the
// target and whether the median meets it. Everything else a benchmark prints is detail.
#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// What a median has to stay within: a fixed limit, a multiple of the reference's median,
// or nothing (the row is there for comparison).
struct Target {
    enum class Kind { AtMost, AtMostTimesReference, ForComparison } kind;
    double limit;
};
constexpr Target atMost(double limit) { return {Target::Kind::AtMost, limit}; }
constexpr Target atMostTimesReference(double factor) { return {Target::Kind::AtMostTimesReference, factor}; }
constexpr Target noTarget() { return {Target::Kind::ForComparison, 0}; }

struct RowFigures {
    double value;
    std::optional<double> reference;
    int samples;
};

// A number as the table shows it: three significant digits, without exponent.
inline std::string figure(double value, const char* unit) {
    char text[48];
    const int decimals = value == 0 || value >= 100 ? 0 : value >= 10 ? 1 : value >= 1 ? 2 : 3;
    std::snprintf(text, sizeof text, *unit == 0 ? "%.*f" : "%.*f %s", decimals, value, unit);
    return text;
}

// One row: "row", then tab-separated: what, median, reference, target, verdict, samples.
inline void reportRow(const char* what, const char* unit, RowFigures figures, Target target) {
    std::string limit = "none";
    const char* verdict = "-";
    if (target.kind == Target::Kind::AtMost) {
        char text[48];
        std::snprintf(text, sizeof text, "<= %g %s", target.limit, unit);
        limit = text;
        verdict = figures.value <= target.limit ? "met" : "MISSED";
    } else if (target.kind == Target::Kind::AtMostTimesReference && figures.reference) {
        char factor[32];
        std::snprintf(factor, sizeof factor, "<= %.2f x ref", target.limit);
        limit = factor;
        verdict = figures.value <= target.limit * *figures.reference ? "met" : "MISSED";
    }
    const std::string reference = figures.reference ? figure(*figures.reference, unit) : "-";
    std::printf("row\t%s\t%s\t%s\t%s\t%s\t%d\n", what, figure(figures.value, unit).c_str(), reference.c_str(),
                limit.c_str(), verdict, figures.samples);
    std::fflush(stdout);
}

// The spread of a set of samples, as a detail line.
inline void reportSpread(const char* what, const char* whose, const std::vector<double>& values, const char* unit) {
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    if (least == values.end()) return;
    std::printf("  %s, %s: median %.3f %s, min %.3f, max %.3f over %zu\n", what, whose, median(values), unit, *least,
                *most, values.size());
}

// The row from the raw samples of the program and of its reference (none when empty); the
// spreads go to the detail lines.
inline void reportSamples(const char* what, const char* unit, const std::vector<double>& values,
                          const std::vector<double>& reference, Target target) {
    reportSpread(what, "program", values, unit);
    reportSpread(what, "reference", reference, unit);
    std::optional<double> referenceMedian;
    if (!reference.empty()) referenceMedian = median(reference);
    reportRow(what, unit, {median(values), referenceMedian, static_cast<int>(values.size())}, target);
}
