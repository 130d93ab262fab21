// The opening book's shallowest layers re-solved: a sample of each, as opening_book_test.cpp
// samples the others. Each of their positions takes the solver a second or more, so these run
// in `make test` and not in the developer's loop.
#include <gtest/gtest.h>

#include "tests/computer/book_sample.h"

namespace {

class OpeningBookLayer : public testing::TestWithParam<int> {};

TEST_P(OpeningBookLayer, aSampleOfItsPositionsKeepsTheSolversValue) { checkSampleOfLayer(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Coins, OpeningBookLayer, testing::ValuesIn(bookLayers(0, 3)), testing::PrintToStringParamName());

}  // namespace
