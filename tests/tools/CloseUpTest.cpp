/*
 * Checks the arithmetic of the close-up without a window: which part of the screen picture is
 * copied and where it lands, which pixel is sampled, and how a colour's bytes are written. The
 * close-up is 60 pixels square and puts the pointer's pixel at 33,33, and the cases move the
 * pointer across each edge of the picture.
 */
#include <gtest/gtest.h>

#include "tools/CloseUp.h"

using tools::CloseUpArea;
using tools::CopyArea;
using tools::PixelPoint;
using tools::SamplePoint;

namespace {

constexpr int W = 1280, H = 1024;

struct AreaCase {
    const char* where;
    int x, y;
    // Listed as source x and y, destination x and y, then width and height.
    CopyArea want;
};

TEST(CloseUpAreaTest, CopiesOnlyThePartInsideTheScreenPicture) {
    // A pointer at x = 10 would start the copy at 10 - 33 = -23, so it starts at 0, lands at
    // column 23 and keeps 60 - 23 = 37 columns. At x = 1279 it starts at 1246, which leaves 1280 -
    // 1246 = 34. At x = -26 one column remains, and at -27 none.
    const AreaCase cases[] = {
        {"middle: one to one, pointer pixel at 33,33", 500, 400, {467, 367, 0, 0, 60, 60}},
        {"top-left corner", 0, 0, {0, 0, 33, 33, 27, 27}},
        {"near the left edge", 10, 400, {0, 367, 23, 0, 37, 60}},
        {"exactly far enough from the left", 33, 33, {0, 0, 0, 0, 60, 60}},
        {"bottom-right pixel", W - 1, H - 1, {W - 34, H - 34, 0, 0, 34, 34}},
        {"right edge", W - 1, 400, {W - 34, 367, 0, 0, 34, 60}},
        {"just past the right edge", W, 400, {W - 33, 367, 0, 0, 33, 60}},
        {"far left of the screen", -200, 400, {}},
        {"far below the screen", 500, H + 100, {}},
        {"area just touching the left edge from outside", -27, 400, {}},
        {"one column inside from outside", -26, 400, {0, 367, 59, 0, 1, 60}},
    };
    for (const AreaCase& c : cases) {
        EXPECT_EQ(CloseUpArea(c.x, c.y, W, H), c.want) << c.where;
        const CopyArea a = CloseUpArea(c.x, c.y, W, H);
        // An empty area is all zeros, so the offset relation checked below does not hold for it.
        if (a.Empty()) continue;
        EXPECT_GE(a.sx, 0) << c.where;
        EXPECT_GE(a.sy, 0) << c.where;
        EXPECT_LE(a.sx + a.w, W) << c.where;
        EXPECT_LE(a.sy + a.h, H) << c.where;
        EXPECT_LE(a.dx + a.w, tools::kCloseUpSize) << c.where;
        EXPECT_LE(a.dy + a.h, tools::kCloseUpSize) << c.where;
        // Every copied pixel lands where the one-to-one view puts it.
        EXPECT_EQ(a.sx - a.dx, c.x - 33) << c.where;
        EXPECT_EQ(a.sy - a.dy, c.y - 33) << c.where;
    }
}

TEST(CloseUpAreaTest, NothingToCopyFromAnEmptyPicture) {
    EXPECT_TRUE(CloseUpArea(0, 0, 0, 0).Empty());
}

TEST(SamplePointTest, ThePointersPixelOrTheNearestEdgePixel) {
    const struct {
        int x, y;
        // Each coordinate is clamped by itself: 5000, -5000 becomes the last column and row 0.
        PixelPoint want;
    } cases[] = {
        {500, 400, {500, 400}}, {0, 0, {0, 0}},         {W - 1, H - 1, {W - 1, H - 1}},
        {W, H, {W - 1, H - 1}}, {-5, 400, {0, 400}},     {500, -1, {500, 0}},
        {5000, -5000, {W - 1, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(SamplePoint(c.x, c.y, W, H), c.want) << c.x << "," << c.y;
}

TEST(ByteCodesTest, TwoUpperCaseDigitsEachWithALeadingZero) {
    using Codes = std::array<std::string, 3>;
    EXPECT_EQ(tools::ByteCodes(platform::Color(0x1A2B3C)), (Codes{"1A", "2B", "3C"}));
    EXPECT_EQ(tools::ByteCodes(platform::Color(0x0A0B00)), (Codes{"0A", "0B", "00"}));
    // The top byte is alpha and does not appear in the codes.
    EXPECT_EQ(tools::ByteCodes(platform::Color(0xFFFFFFFFu)), (Codes{"FF", "FF", "FF"}));
}

}  // namespace
