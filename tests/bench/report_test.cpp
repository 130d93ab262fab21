// The benchmark report's rows: the median of the samples and the verdict against the target,
// as the row prints them for scripts/bench to gather. A figure exactly at its limit meets it.
#include "bench/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MedianCase {
    const char* what;
    std::vector<double> samples;
    double median;
};

TEST(BenchReport, TheMedianIsTheMiddleSampleOrTheMeanOfTheTwoMiddleOnes) {
    const MedianCase cases[] = {
        {"none", {}, 0},
        {"one", {7}, 7},
        {"two", {1, 4}, 2.5},
        {"odd, unsorted", {9, 1, 4}, 4},
        {"odd, with a far outlier", {3, 1000, 2, 1, 4}, 3},
        {"even, unsorted", {10, 1, 3, 2}, 2.5},
        {"even, repeated middle", {5, 5, 1, 9}, 5},
    };
    for (const MedianCase& c : cases) EXPECT_DOUBLE_EQ(median(c.samples), c.median) << c.what;
}

// The tab-separated fields of the row that `print` writes among its detail lines.
template <class Print>
std::vector<std::string> printedRow(Print print) {
    testing::internal::CaptureStdout();
    print();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::size_t begin = out.rfind("row\t");
    if (begin == std::string::npos) return {};
    const std::string line = out.substr(begin, out.find('\n', begin) - begin);
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

struct VerdictCase {
    const char* what;
    RowFigures figures;
    Target target;
    const char* limit;
    const char* verdict;
};

TEST(BenchReport, AFigureAtItsLimitMeetsItAndOneAboveMissesIt) {
    const VerdictCase cases[] = {
        {"below a fixed limit", {4, std::nullopt, 5}, atMost(5), "<= 5 ms", "met"},
        {"at a fixed limit", {5, std::nullopt, 5}, atMost(5), "<= 5 ms", "met"},
        {"above a fixed limit", {5.001, std::nullopt, 5}, atMost(5), "<= 5 ms", "MISSED"},
        {"none allowed, none made", {0, std::nullopt, 5}, atMost(0), "<= 0 ms", "met"},
        {"none allowed, one made", {1, std::nullopt, 5}, atMost(0), "<= 0 ms", "MISSED"},
        {"below a multiple of the reference", {14, 10.0, 5}, atMostTimesReference(1.5), "<= 1.50 x ref", "met"},
        {"at a multiple of the reference", {15, 10.0, 5}, atMostTimesReference(1.5), "<= 1.50 x ref", "met"},
        {"above a multiple of the reference", {15.5, 10.0, 5}, atMostTimesReference(1.5), "<= 1.50 x ref", "MISSED"},
        {"a multiple of a reference not measured", {15, std::nullopt, 5}, atMostTimesReference(1.5), "none", "-"},
        {"for comparison only", {1e6, 1.0, 5}, noTarget(), "none", "-"},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> row = printedRow([&] { reportRow("what", "ms", c.figures, c.target); });
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[0], "row");
        EXPECT_EQ(row[4], c.limit);
        EXPECT_EQ(row[5], c.verdict);
    }
}

TEST(BenchReport, TheRowFromSamplesJudgesTheirMedianAgainstTheReferencesMedian) {
    // The program's median is the reference's exactly; its mean (6) would miss it.
    const std::vector<std::string> row = printedRow([] {
        reportSamples("key to frame", "ms", {3, 1, 14, 2, 10}, {2, 4, 3, 3}, atMostTimesReference(1));
    });
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[1], "key to frame");
    EXPECT_EQ(row[2], "3.00 ms");
    EXPECT_EQ(row[3], "3.00 ms");
    EXPECT_EQ(row[5], "met");
    EXPECT_EQ(row[6], "5");
}

}  // namespace
