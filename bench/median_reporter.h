// Google Benchmark's plain console report that also keeps each benchmark's median (from the
// repetitions' aggregates), in the order they ran, for the rows of the benchmark report.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians.emplace_back(run.run_name.function_name, run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    // The median of the benchmark named `name` (as "function/argument"), in its time unit.
    std::optional<double> medianOf(std::string_view name) const {
        for (const auto& [function, median] : medians)
            if (function == name) return median;
        return std::nullopt;
    }
    std::vector<std::pair<std::string, double>> medians;
};

// Runs the benchmarks that the command line selects, reporting into `reporter`; false when
// the command line holds what Google Benchmark does not know.
inline bool runBenchmarks(int argc, char** argv, MedianReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}
