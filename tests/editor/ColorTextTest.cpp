/*
 * Checks the two written forms of a colour: the bare six digits of ColorCode, and the &h form with
 * eight digits that ColorToText writes and ColorFromText reads back. ColorFromText returns whether
 * the text was valid and hands the colour over in its second argument.
 */
#include <gtest/gtest.h>

#include "platform/core/Color.h"
#include "platform/core/ColorCode.h"

using platform::Color;

namespace {

TEST(ColorCode, SixUpperCaseDigitsWithoutAlpha) {
    // 0x80000001 gives 000001: the alpha byte is dropped and leading zeros are kept.
    const std::pair<uint32_t, const char*> cases[] = {
        {0x00000000, "000000"}, {0x00FFFFFF, "FFFFFF"}, {0x000A141E, "0A141E"},
        {0x00ABCDEF, "ABCDEF"}, {0xFF123456, "123456"}, {0x80000001, "000001"},
    };
    for (const auto& [value, code] : cases) EXPECT_EQ(platform::ColorCode(Color(value)), code) << value;
}

TEST(ColorText, WritesAlphaAndChannelsAfterAmpersandH) {
    EXPECT_EQ(platform::ColorToText(Color(0x00000000)), "&h00000000");
    EXPECT_EQ(platform::ColorToText(Color(0x00FFFFFF)), "&h00FFFFFF");
    EXPECT_EQ(platform::ColorToText(Color(0x80FF0A01)), "&h80FF0A01");
    EXPECT_EQ(platform::ColorToText(Color(0xFFFFFFFF)), "&hFFFFFFFF");
}

TEST(ColorText, ReadsBackWhatItWrote) {
    for (uint32_t v : {0x00000000u, 0x00FFFFFFu, 0x80FF0A01u, 0xFFFFFFFFu, 0x0012ABCDu}) {
        Color back;
        ASSERT_TRUE(platform::ColorFromText(platform::ColorToText(Color(v)), back)) << v;
        EXPECT_EQ(back, Color(v));
    }
    // Lower-case digits are read too, although only upper-case ones are written.
    Color lower;
    ASSERT_TRUE(platform::ColorFromText("&h80ff0a01", lower));
    EXPECT_EQ(lower, Color(0x80FF0A01));
}

TEST(ColorText, RejectsOtherFormsAndLeavesTheColour) {
    const char* texts[] = {
        "",           "&h",          "&h0000000",   "&h000000000", "0x00FFFFFF", "#FFFFFF",
        "FFFFFF",     "&hGG000000",  " &h00000000", "&h00000000 ", "&h-0000001", "h&00000000",
    };
    for (const char* text : texts) {
        // None of the texts spells this colour, so a rejected text that still wrote to out would
        // show.
        Color out(0x00123456);
        EXPECT_FALSE(platform::ColorFromText(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, Color(0x00123456));
    }
}

}  // namespace
