/*
 * Checks the colour arithmetic without a window: first MixColors with a table of wells and dropped
 * colours, then the HSV conversions in both directions. The mixing rule the table pins down is to
 * average the channels and then lift the result to full brightness, except that two greys, or a
 * pair with pure black in it, keep the plain average.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "tools/MixColors.h"

using platform::Color;
using tools::MixColors;

namespace {

// Colours are written as RRGGBB. The text in `what` is both the printed description and the source
// of the test's name, so it has to stay unique.
struct MixCase {
    const char* what;
    uint32_t well, dropped, mixed;
};

// The test library finds this by argument lookup and prints the description instead of the raw
// bytes of the struct.
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.what; }

std::string Name(const ::testing::TestParamInfo<MixCase>& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, so other characters are replaced.
    // The cast is needed because isalnum is undefined for negative char values.
    for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

class MixColorsTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixColorsTest, MixesAsTheWellsRuleSays) {
    const MixCase& c = GetParam();
    EXPECT_EQ(MixColors(Color(c.well), Color(c.dropped)), Color(c.mixed))
        << c.what << ": got " << std::hex << MixColors(Color(c.well), Color(c.dropped)).value;
}

// Halves are cut off: 255 and 128 give 191, or BF. For grey and red the average is 191, 64, 64.
// Scaling that by 255 / 191 gives 255, 85, 85, which is FF5555. In the same way 336699 has 153 as
// its highest channel and is scaled by 255 / 153 to 55AAFF.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixColorsTest,
    ::testing::Values(
        MixCase{"fresh well is not a grey, so the grey average is brightened", 0xFFFEFE, 0x808080, 0xFFFFFF},
        MixCase{"two greys give the plain average", 0xFFFFFF, 0x808080, 0xBFBFBF},
        MixCase{"black on white averages and the odd half is lost", 0xFFFFFF, 0x000000, 0x7F7F7F},
        MixCase{"red on a black well stays dark", 0x000000, 0xFF0000, 0x7F0000},
        MixCase{"black on a red well stays dark", 0xFF0000, 0x000000, 0x7F0000},
        MixCase{"same hue and saturation go to full brightness", 0x800000, 0x800000, 0xFF0000},
        MixCase{"grey well and red keep the mix's saturation", 0x808080, 0xFF0000, 0xFF5555},
        MixCase{"red on grey is the same as grey on red", 0xFF0000, 0x808080, 0xFF5555},
        MixCase{"255 and 128 average to 191", 0xFF0000, 0x800000, 0xFF0000},
        MixCase{"two blacks stay black", 0x000000, 0x000000, 0x000000},
        MixCase{"blue and yellow give full-value grey", 0x0000FF, 0xFFFF00, 0xFFFFFF},
        MixCase{"a dark colour is lifted to full brightness", 0x336699, 0x336699, 0x55AAFF}),
    Name);

TEST(MixColorsTest, ResultIsOpaqueWhateverTheAlphaOfTheInputs) {
    // Zero alpha means opaque here. One coloured pair and one grey pair are tried, since the rule
    // treats them differently.
    EXPECT_EQ(MixColors(Color(0x80FF0000u), Color(0x40800000u)).Alpha(), 0);
    EXPECT_EQ(MixColors(Color(0x80FFFFFFu), Color(0x40000000u)).Alpha(), 0);
}

TEST(MixColorsTest, TransparentBlackIsNotTheBlackThatKeepsTheMixDark) {
    // Only the whole value 000000 counts as black; a transparent black is brightened.
    EXPECT_EQ(MixColors(Color(0xFF000000u), Color(0xFF0000)), Color(0xFF0000));
}

// Hue, saturation and value are fractions from 0 to 1, so green's 120 degrees are written as 1/3.
struct HsvCase {
    uint32_t colour;
    double h, s, v;
};

TEST(HSVTest, FractionsOfTheStandardModelAndBack) {
    const HsvCase cases[] = {
        {0xFF0000, 0.0, 1.0, 1.0},         {0x00FF00, 1.0 / 3, 1.0, 1.0}, {0x0000FF, 2.0 / 3, 1.0, 1.0},
        {0xFFFF00, 1.0 / 6, 1.0, 1.0},     {0xFF00FF, 5.0 / 6, 1.0, 1.0}, {0x808080, 0.0, 0.0, 128 / 255.0},
        {0x000000, 0.0, 0.0, 0.0},         {0xFFFFFF, 0.0, 0.0, 1.0},     {0xFF0080, 0.9163, 1.0, 1.0},
    };
    for (const HsvCase& c : cases) {
        const tools::HSV hsv = tools::ToHSV(Color(c.colour));
        // Hue gets a wider tolerance because 0.9163 in the table is rounded to four places. The
        // other figures are exact fractions.
        EXPECT_NEAR(hsv.h, c.h, 1e-3) << std::hex << c.colour;
        EXPECT_NEAR(hsv.s, c.s, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(hsv.v, c.v, 1e-9) << std::hex << c.colour;
        EXPECT_EQ(tools::FromHSV(hsv), Color(c.colour)) << std::hex << c.colour;
    }
}

TEST(HSVTest, EveryColourWithUnequalChannelsHasSaturationAboveZero) {
    // These colours are a single step away from a grey or from black. FFFEFE has a saturation of
    // just 1/255, and rounding that to zero would turn the fresh well into a grey.
    for (uint32_t c : {0x000001u, 0x010000u, 0xFEFFFFu, 0xFFFEFEu, 0x7F7F80u})
        EXPECT_GT(tools::ToHSV(Color(c)).s, 0.0) << std::hex << c;
}

TEST(HSVTest, RoundTripsEveryColourOfACoarseGrid) {
    // The steps 17, 15 and 51 all divide 255, so each channel reaches both 0 and 255. That makes
    // 16 * 18 * 6 = 1728 colours, and the first mismatch ends the test.
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 51) {
                const Color c = Color::RGB(r, g, b);
                ASSERT_EQ(tools::FromHSV(tools::ToHSV(c)), c) << r << " " << g << " " << b;
            }
}

}  // namespace
