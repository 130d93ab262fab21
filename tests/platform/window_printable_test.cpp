// What the window host writes to standard error from outside texts.
#include <gtest/gtest.h>

#include "platform/window/printable.h"

namespace {

// A message that quotes the environment cannot send the terminal an escape sequence.
TEST(Printable, ControlCharactersBecomeQuestionMarks) {
    EXPECT_EQ(printable("x11\x1b]0;owned\x07,\x7f" "dummy\n"), "x11?]0;owned?,?dummy?");
    EXPECT_EQ(printable("Gr\xc3\xbcn = 2"), "Gr\xc3\xbcn = 2");
}

}  // namespace
