#include <gtest/gtest.h>

#include <map>

#include "shell/CreationOrder.h"

namespace {

int Made(const shell::MakeRow& r) { return r.first < 0 ? 1 : r.last - r.first + 1; }

// The steps cut the one fixed order into runs of thirty; the last makes the remaining two.
// Step 26 holds the lower strip's controls as listed, one short of thirty.
TEST(CreationOrder, EachStepMakesThirtyAndTheLastTwo) {
    std::map<int, int> perStep;
    for (const shell::MakeRow& r : shell::CreationOrder()) perStep[r.step] += Made(r);
    for (int step = 0; step <= 25; ++step) EXPECT_EQ(perStep[step], 30) << "step " << step;
    EXPECT_EQ(perStep[26], 29);
    EXPECT_EQ(perStep[27], 2);
}

TEST(CreationOrder, NoControlIsMadeTwice) {
    std::map<std::pair<std::string, int>, int> seen;
    for (const shell::MakeRow& r : shell::CreationOrder()) {
        if (r.first < 0) ++seen[{r.set, -1}];
        for (int i = r.first; i >= 0 && i <= r.last; ++i) ++seen[{r.set, i}];
    }
    for (const auto& [control, count] : seen)
        EXPECT_EQ(count, 1) << control.first << "(" << control.second << ")";
}

}  // namespace
