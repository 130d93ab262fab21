// Unit tests of the escape delay taken from ESCDELAY: a usable number of milliseconds is the
// delay; any other value counts as unset, never as ncurses' own second.
#include "platform/terminal/terminal_escape_delay.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalEscapeDelay, AUsableValueIsTakenAndAnyOtherCountsAsUnset) {
    struct Case {
        const char* setting;
        int delay;
    };
    const Case cases[] = {
        {"0", 0},       {"1", 1},       {"200", 200},   {"0050", 50},   {"10000", 10000},
        {"", 25},       {"abc", 25},    {"-5", 25},     {"+5", 25},     {" 200", 25},
        {"200 ", 25},   {"200ms", 25},  {"2.5", 25},    {"0x10", 25},   {"10001", 25},
        {"99999999999", 25},            {"99999999999999999999999", 25},
    };
    EXPECT_EQ(escapeDelayOf(nullptr), 25) << "unset";
    for (const Case& c : cases) EXPECT_EQ(escapeDelayOf(c.setting), c.delay) << '"' << c.setting << '"';
}

}  // namespace
