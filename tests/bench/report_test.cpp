// The benchmark report's figures: the median of a run's samples and the verdict of a row
// against its target, read back from the row as scripts/bench reads it.
#include "bench/report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(Report, TheMedianIsTheMiddleSampleOrTheMeanOfTheTwoMiddleOnes) {
    const struct {
        std::vector<double> samples;
        double median;
    } cases[] = {
        {{}, 0},
        {{7}, 7},
        {{9, 1, 5}, 5},
        {{4, 1, 3, 2}, 2.5},
        {{10, 1, 1, 10, 2, 8}, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(median(c.samples), c.median) << ::testing::PrintToString(c.samples);
}

// The fields of the one row printed: what, median, reference, target, verdict, samples.
std::vector<std::string> rowPrinted(RowFigures figures, Target target) {
    ::testing::internal::CaptureStdout();
    reportRow("what", "ms", figures, target);
    std::istringstream row(::testing::internal::GetCapturedStdout());
    std::vector<std::string> fields;
    for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
    if (!fields.empty() && !fields.back().empty() && fields.back().back() == '\n') fields.back().pop_back();
    return fields;
}

TEST(Report, AFigureAtItsLimitMeetsItAndOneAboveMissesIt) {
    const struct {
        RowFigures figures;
        Target target;
        const char* limit;
        const char* verdict;
    } cases[] = {
        {{2.0, std::nullopt, 9}, atMost(2.0), "<= 2 ms", "met"},
        {{2.5, std::nullopt, 9}, atMost(2.0), "<= 2 ms", "MISSED"},
        {{6.0, 4.0, 9}, atMostTimesReference(1.5), "<= 1.50 x ref", "met"},
        {{6.5, 4.0, 9}, atMostTimesReference(1.5), "<= 1.50 x ref", "MISSED"},
        {{3.0, 1.0, 9}, atMostTimesReference(2.5), "<= 2.50 x ref", "MISSED"},
        {{9.0, 1.0, 9}, noTarget(), "none", "-"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> row = rowPrinted(c.figures, c.target);
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[4], c.limit);
        EXPECT_EQ(row[5], c.verdict) << row[2] << " against " << row[4] << " of " << row[3];
    }
}

}  // namespace
