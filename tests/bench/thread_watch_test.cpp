// What the online idle benchmark tells of each thread: the CPU time and wake-ups between two
// readings of a process's threads, summed by the threads' names, so that a library's threads
// (an MQTT client's sender and receiver) are told apart from the program's own.
#include "bench/online/thread_watch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

ThreadUsage thread(const char* name, double cpuNs, double switches) { return {name, {cpuNs, switches}}; }

TEST(ThreadWatch, WhatEachThreadUsedInBetweenIsSummedByName) {
    const ThreadTable before = {{"100", thread("game", 5000, 10)},
                                {"101", thread("MQTTAsync_send", 2000, 4)},
                                {"102", thread("MQTTAsync_rcv", 3000, 6)},
                                {"103", thread("ended", 9000, 9)}};
    const ThreadTable after = {{"100", thread("game", 5600, 12)},
                               {"101", thread("MQTTAsync_send", 2500, 14)},
                               {"102", thread("MQTTAsync_rcv", 4000, 24)},
                               {"104", thread("game", 700, 3)}};  // began in between, named as the main thread
    const std::map<std::string, ProcessUsage> used = usedByName(before, after);
    struct Expected {
        const char* name;
        double cpuNs, switches;
    };
    const Expected expected[] = {{"game", 1300, 5}, {"MQTTAsync_send", 500, 10}, {"MQTTAsync_rcv", 1000, 18}};
    ASSERT_EQ(used.size(), std::size(expected));  // the thread that ended is not among them
    for (const Expected& e : expected) {
        ASSERT_TRUE(used.contains(e.name)) << e.name;
        EXPECT_DOUBLE_EQ(used.at(e.name).cpuNs, e.cpuNs) << e.name;
        EXPECT_DOUBLE_EQ(used.at(e.name).switches, e.switches) << e.name;
    }
}

}  // namespace
