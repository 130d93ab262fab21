// How long the link waits before each attempt to connect again.
#include <gtest/gtest.h>

#include <vector>

#include "platform/online/mqtt_link.h"

namespace {

// After a loss the link tries again after a quarter second, then doubles the wait after each
// failed attempt, up to four seconds: a broker back after a minute is found within four.
TEST(LinkReconnect, TheWaitDoublesFromAQuarterSecondUpToFourSeconds) {
    std::int64_t delay = 0;
    std::vector<std::int64_t> delays;
    for (int attempt = 0; attempt < 8; ++attempt) delays.push_back(delay = nextReconnectDelay(delay));
    EXPECT_EQ(delays, (std::vector<std::int64_t>{250, 500, 1000, 2000, 4000, 4000, 4000, 4000}));
}

}  // namespace
