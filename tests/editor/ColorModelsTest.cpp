/*
 * Checks the arithmetic behind the colour editor without opening a window. A table of worked
 * colours drives a parameterised suite that compares slider values and read-out texts in all four
 * models. Sweeps over all 16,777,216 colours then test the round trips, and HSV is also held
 * against a separate floating-point calculation. The remaining tests cover the text formats, the
 * slider ranges, the marker's position and the reading of typed codes.
 */
#include "editor/ColorModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

using editor::CodeNotation;
using editor::ColorModel;
using editor::Point;
using editor::Triple;
using platform::Color;

namespace {

// One colour with its expected sliders and texts. CMY and HSV values run from 0 to 255, while the
// first two Lab values are signed. The RGB texts are three decimal then three hex, the CMY texts
// three numbers then three percentages.
struct ModelCase {
    const char* name;
    Color color;
    Triple cmy, hsv, lab;
    editor::ReadOuts texts;
};

// Degree sign after a blank, as the hue read-out writes it.
#define DEG " \u00B0"

// In each row lab is half of red minus green, half of red minus blue and half of green plus blue,
// cut toward zero. 10 20 30 gives -10/2, -20/2 and 50/2, so -5, -10 and 25.
const ModelCase kModelCases[] = {
    {"white", Color(0xFFFFFF), {0, 0, 0}, {0, 0, 255}, {0, 0, 255},
     {{"255", "255", "255", "FF", "FF", "FF"}, {"0", "0", "0", "0%", "0%", "0%"},
      {"0" DEG, "0%", "100%"}, {"0", "0", "254"}}},
    {"black", Color(0x000000), {255, 255, 255}, {0, 0, 0}, {0, 0, 0},
     {{"0", "0", "0", "00", "00", "00"}, {"255", "255", "255", "100%", "100%", "100%"},
      {"0" DEG, "0%", "0%"}, {"0", "0", "0"}}},
    {"red", Color(0xFF0000), {0, 255, 255}, {0, 255, 255}, {127, 127, 0},
     {{"255", "0", "0", "FF", "00", "00"}, {"0", "255", "255", "0%", "100%", "100%"},
      {"0" DEG, "100%", "100%"}, {"126", "126", "0"}}},
    {"green", Color(0x00FF00), {255, 0, 255}, {85, 255, 255}, {-127, 0, 127},
     {{"0", "255", "0", "00", "FF", "00"}, {"255", "0", "255", "100%", "0%", "100%"},
      {"120" DEG, "100%", "100%"}, {"-127", "0", "126"}}},
    {"blue", Color(0x0000FF), {255, 255, 0}, {170, 255, 255}, {0, -127, 127},
     {{"0", "0", "255", "00", "00", "FF"}, {"255", "255", "0", "100%", "100%", "0%"},
      {"239" DEG, "100%", "100%"}, {"0", "-127", "126"}}},
    {"grey 128", Color(0x808080), {127, 127, 127}, {0, 0, 128}, {0, 0, 128},
     {{"128", "128", "128", "80", "80", "80"}, {"127", "127", "127", "49%", "49%", "49%"},
      {"0" DEG, "0%", "50%"}, {"0", "0", "127"}}},
    // Blue largest: hue 7/12 of the circle is 148.75, saturation 2/3 is 170.
    {"10 20 30", Color(0x0A141E), {245, 235, 225}, {149, 170, 30}, {-5, -10, 25},
     {{"10", "20", "30", "0A", "14", "1E"}, {"245", "235", "225", "96%", "92%", "88%"},
      {"210" DEG, "67%", "12%"}, {"-5", "-10", "24"}}},
    // Hues of exact halves (42.5, 127.5, 212.5) round up.
    {"yellow", Color(0xFFFF00), {0, 0, 255}, {43, 255, 255}, {0, 127, 127},
     {{"255", "255", "0", "FF", "FF", "00"}, {"0", "0", "255", "0%", "0%", "100%"},
      {"61" DEG, "100%", "100%"}, {"0", "126", "126"}}},
    {"cyan", Color(0x00FFFF), {255, 0, 0}, {128, 255, 255}, {-127, -127, 255},
     {{"0", "255", "255", "00", "FF", "FF"}, {"255", "0", "0", "100%", "0%", "0%"},
      {"180" DEG, "100%", "100%"}, {"-127", "-127", "254"}}},
    {"magenta", Color(0xFF00FF), {0, 255, 0}, {213, 255, 255}, {127, 0, 127},
     {{"255", "0", "255", "FF", "00", "FF"}, {"0", "255", "0", "0%", "100%", "0%"},
      {"300" DEG, "100%", "100%"}, {"126", "0", "126"}}},
    // Red largest with green below blue: the hue wraps past 1 back into 0..255.
    {"red over blue", Color(0xFF0001), {0, 255, 254}, {255, 255, 255}, {127, 127, 0},
     {{"255", "0", "1", "FF", "00", "01"}, {"0", "255", "254", "0%", "100%", "99%"},
      {"359" DEG, "100%", "100%"}, {"126", "126", "0"}}},
    // Odd differences lose their half unit.
    {"red 1", Color(0x010000), {254, 255, 255}, {0, 255, 1}, {0, 0, 0},
     {{"1", "0", "0", "01", "00", "00"}, {"254", "255", "255", "99%", "100%", "100%"},
      {"0" DEG, "100%", "0%"}, {"0", "0", "0"}}},
};

// GoogleTest finds this by the argument's namespace and prints the row's name in place of its raw
// bytes.
void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class ModelCaseTest : public testing::TestWithParam<ModelCase> {};

TEST_P(ModelCaseTest, ConvertsToEveryModel) {
    const ModelCase& c = GetParam();
    EXPECT_EQ(editor::RGBToCMY(c.color), c.cmy);
    EXPECT_EQ(editor::RGBToHSV(c.color), c.hsv);
    EXPECT_EQ(editor::RGBToLab(c.color.Red(), c.color.Green(), c.color.Blue()), c.lab);
}

TEST_P(ModelCaseTest, ReadOutsShowEveryModel) {
    const ModelCase& c = GetParam();
    const editor::EditorValues values = editor::EditorValuesOf(c.color);
    EXPECT_EQ(values.CMYS, c.cmy);
    EXPECT_EQ(values.HSVS, c.hsv);
    EXPECT_EQ(values.LABS, c.lab);

    // The texts are made from the slider values alone, so when the checks above hold, a mismatch
    // here lies in the formatting.
    const editor::ReadOuts texts = editor::ReadOutsOf(values);
    EXPECT_EQ(texts.RGBEF, c.texts.RGBEF);
    EXPECT_EQ(texts.CMYEF, c.texts.CMYEF);
    EXPECT_EQ(texts.HSVEF, c.texts.HSVEF);
    EXPECT_EQ(texts.LABEF, c.texts.LABEF);
}

TEST_P(ModelCaseTest, AlphaTakesNoPart) {
    const ModelCase& c = GetParam();
    // Sets the top alpha bit and leaves the three channels as they were. RGBToLab takes separate
    // channels, so it has no alpha to be tested with.
    const Color translucent(c.color.value | 0x80000000u);
    EXPECT_EQ(editor::RGBToCMY(translucent), c.cmy);
    EXPECT_EQ(editor::RGBToHSV(translucent), c.hsv);
    EXPECT_EQ(editor::EditorValuesOf(translucent).RGBS,
              (Triple{c.color.Red(), c.color.Green(), c.color.Blue()}));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ModelCaseTest, testing::ValuesIn(kModelCases),
                         [](const testing::TestParamInfo<ModelCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must be unique: "10 20 30" becomes 10_20_30.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// Calls f 256 * 256 * 256 times. The callers count failures and check the count once at the end,
// since an expectation per colour could print millions of messages.
template <typename F>
void ForEveryColor(F f) {
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b) f(r, g, b);
}

// CMY is 255 minus each channel, which loses nothing, so the colour must come back exactly.
TEST(CMYConversion, RoundTripsEveryColorExactly) {
    int failures = 0;
    ForEveryColor([&](int r, int g, int b) {
        const Color c = Color::RGB(r, g, b);
        const Triple cmy = editor::RGBToCMY(c);
        if (editor::CMYToRGB(cmy.a, cmy.b, cmy.c) != c) ++failures;
    });
    EXPECT_EQ(failures, 0);
}

TEST(LabConversion, EveryColorStaysInRangeAndComesBackWithinOne) {
    int outOfRange = 0, offByMore = 0;
    ForEveryColor([&](int r, int g, int b) {
        const Triple lab = editor::RGBToLab(r, g, b);
        // The largest channel difference, 255, halves to 127.5 and is cut to 127. No colour
        // therefore reaches 128, although the sliders do.
        if (lab.a < -127 || lab.a > 127 || lab.b < -127 || lab.b > 127 || lab.c < 0 || lab.c > 255)
            ++outOfRange;
        const Color back = editor::LabToRGB(lab.a, lab.b, lab.c);
        // The halves lost in RGBToLab cost up to one unit: green 3 becomes -1, 0, 1 and comes back
        // as green 2.
        if (std::abs(back.Red() - r) > 1 || std::abs(back.Green() - g) > 1 ||
            std::abs(back.Blue() - b) > 1)
            ++offByMore;
    });
    EXPECT_EQ(outOfRange, 0);
    EXPECT_EQ(offByMore, 0);
}

TEST(LabConversion, LossesOfTruncation) {
    EXPECT_EQ(editor::LabToRGB(0, 0, 0), Color(0x000000));
    EXPECT_EQ(editor::RGBToLab(0, 0, 1), (Triple{0, 0, 0}));
    EXPECT_EQ(editor::RGBToLab(1, 0, 0), (Triple{0, 0, 0}));
    EXPECT_EQ(editor::RGBToLab(0, 1, 0), (Triple{0, 0, 0}));
    EXPECT_EQ(editor::RGBToLab(0, 3, 0), (Triple{-1, 0, 1}));
}

// With sliders a, b and c, red is a + b + c, green is b - a + c and blue is a - b + c. For 128,
// -127, 0 that makes 1, -255 and 255.
TEST(LabConversion, SliderExtremesGiveSumsOutsideTheBytesAndClamp) {
    EXPECT_EQ(editor::LabChannelSums(128, 128, 255), (Triple{511, 255, 255}));
    EXPECT_EQ(editor::LabChannelSums(-127, -127, 0), (Triple{-254, 0, 0}));
    EXPECT_EQ(editor::LabChannelSums(128, -127, 0), (Triple{1, -255, 255}));
    EXPECT_EQ(editor::LabChannelSums(-127, 128, 255), (Triple{256, 510, 0}));

    // The same four slider settings after clamping: a sum of 511 becomes 255 and one of -255
    // becomes 0. Unclamped, such a sum would not fit in its channel's byte.
    EXPECT_EQ(editor::LabToRGB(128, 128, 255), Color(0xFFFFFF));
    EXPECT_EQ(editor::LabToRGB(-127, -127, 0), Color(0x000000));
    EXPECT_EQ(editor::LabToRGB(128, -127, 0), Color(0x0100FF));
    EXPECT_EQ(editor::LabToRGB(-127, 128, 255), Color(0xFFFF00));
}

TEST(HSVConversion, MakesPrimariesAndGreysExactly) {
    struct Case {
        Triple hsv;
        Color color;
    };
    // Hue is a fraction of 255, so 85 is a third of the circle and 170 two thirds. In the last row
    // hue 149 lies 3.506 sixths round; with saturation 2/3 and value 30 the channels are 10, 19.88
    // and 30, and green rounds to 20.
    const Case cases[] = {
        {{0, 255, 255}, Color(0xFF0000)},
        {{85, 255, 255}, Color(0x00FF00)},
        {{170, 255, 255}, Color(0x0000FF)},
        {{255, 255, 255}, Color(0xFF0000)},  // the whole circle is red again
        {{0, 0, 0}, Color(0x000000)},
        {{0, 0, 255}, Color(0xFFFFFF)},
        {{200, 0, 128}, Color(0x808080)},  // no saturation: the hue does not matter
        {{0, 255, 0}, Color(0x000000)},
        {{149, 170, 30}, Color(0x0A141E)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hsv.a << " " << c.hsv.b << " " << c.hsv.c);
        EXPECT_EQ(editor::HSVToRGB(c.hsv.a, c.hsv.b, c.hsv.c), c.color);
    }
    // At saturation 0 all three channels equal the value, here for each grey at one arbitrary hue.
    for (int v = 0; v < 256; ++v) EXPECT_EQ(editor::HSVToRGB(100, 0, v), Color::RGB(v, v, v));
}

TEST(HSVConversion, EveryColorStaysInRangeAndComesBackClose) {
    // Hue steps of 1/255 of the circle move a channel by up to 3 units; saturation
    // and output rounding add at most half a unit each.
    int outOfRange = 0, worst = 0;
    ForEveryColor([&](int r, int g, int b) {
        const Color c = Color::RGB(r, g, b);
        const Triple hsv = editor::RGBToHSV(c);
        if (hsv.a < 0 || hsv.a > 255 || hsv.b < 0 || hsv.b > 255 || hsv.c < 0 || hsv.c > 255)
            ++outOfRange;
        const Color back = editor::HSVToRGB(hsv.a, hsv.b, hsv.c);
        // Alpha 0 is opaque in this colour type, so any other alpha is counted as a failure along
        // with values out of range.
        if (back.Alpha() != 0) ++outOfRange;
        worst = std::max({worst, std::abs(back.Red() - r), std::abs(back.Green() - g),
                          std::abs(back.Blue() - b)});
    });
    EXPECT_EQ(outOfRange, 0);
    // 3 units from the hue step and two halves from rounding make 4.
    EXPECT_LE(worst, 4);
}

// The hexcone model in floating point, as written: each slider value is 255 times its
// fraction rounded to the nearest whole number; an exact half may go either way.
struct FloatHSV {
    // Left unrounded so that RoundsTo can recognise an exact half.
    double h, s, v;  // 255 times each fraction, unrounded
};

// Computes the expected HSV apart from the tested code. For 10 20 30 blue is largest, so the hue
// is ((10 - 20) / 20 + 4) / 6 = 7/12, or 148.75 once scaled by 255.
FloatHSV HexconeOf(int red, int green, int blue) {
    const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    double hue = 0;
    // A grey has no spread between its channels; the hue stays 0 and the division by d is skipped.
    if (mx != mn) {
        const double d = mx - mn;
        // When two channels tie for largest, either branch gives the same hue: yellow is 1/6 by
        // the red formula and (-1 + 2) / 6 by the green one.
        if (mx == r) {
            hue = ((g - b) / d) / 6;
            // Red with a little more blue than green falls just below 0. For FF0001 it is -1/1530,
            // which wraps to 254.83 on the slider scale and rounds to 255.
            if (hue < 0) hue += 1;
        } else if (mx == g) {
            hue = ((b - r) / d + 2) / 6;
        } else {
            hue = ((r - g) / d + 4) / 6;
        }
    }
    // Black has no largest channel to divide by, so its saturation is set to 0.
    return {255 * hue, mx == 0 ? 0 : 255 * (mx - mn) / mx, 255 * mx};
}

// The whole number a fraction rounds to, or either neighbour of an exact half.
bool RoundsTo(double scaled, int64_t got, int& halves) {
    const double below = std::floor(scaled);
    // Dividing by 255 leaves tiny errors, so a half is recognised within a tolerance. A hue or
    // saturation that is not an exact half lies at least 1/1530 away from one, so 1e-9 cannot take
    // in a wrong value.
    if (std::abs(scaled - below - 0.5) < 1e-9) {
        ++halves;
        // For yellow's 42.5 both 42 and 43 pass; the table of worked colours is what pins the
        // result to 43.
        return got == int64_t(below) || got == int64_t(below) + 1;
    }
    return got == std::llround(scaled);
}

TEST(HSVConversion, EveryColorGivesTheRoundedFloatingPointHexcone) {
    int wrong = 0, halves = 0;
    std::string first;
    ForEveryColor([&](int r, int g, int b) {
        const Triple got = editor::RGBToHSV(Color::RGB(r, g, b));
        const FloatHSV want = HexconeOf(r, g, b);
        if (RoundsTo(want.h, got.a, halves) && RoundsTo(want.s, got.b, halves) && RoundsTo(want.v, got.c, halves))
            return;
        // Keeps the first failing colour for the message and just counts the others.
        if (wrong++ == 0)
            first = testing::PrintToString(std::array{r, g, b}) + " gave " +
                    testing::PrintToString(std::array{got.a, got.b, got.c});
    });
    EXPECT_EQ(wrong, 0) << "first: " << first;
    // Shows that the sweep did meet exact halves, so the allowance made for them in RoundsTo was
    // put to use.
    EXPECT_GT(halves, 0) << "pure yellow's hue, 42.5, is such a half";
}

TEST(MadeColors, AreOpaque) {
    EXPECT_EQ(editor::CMYToRGB(10, 20, 30).Alpha(), 0);
    EXPECT_EQ(editor::HSVToRGB(10, 20, 30).Alpha(), 0);
    EXPECT_EQ(editor::LabToRGB(10, 20, 30).Alpha(), 0);
    // Out-of-range channels are clamped, not wrapped: -5 becomes 0 and 300 becomes 255.
    EXPECT_EQ(editor::ColorFromChannels(-5, 300, 7), Color(0x00FF07));
}

TEST(ReadOutTexts, CMYPercentIsTheWholePart) {
    // The percentage is cut, not rounded: 25 is 9.8 percent and shows 9%, and 254 is 99.6 percent
    // and shows 99%.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0%"},   {13, "5%"},   {25, "9%"},   {26, "10%"},   {51, "20%"},
        {128, "50%"}, {153, "60%"}, {254, "99%"}, {255, "100%"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(editor::CMYPercentText(value), text) << value;
    // Multiples of 51 land on whole percents; floating error must not drop them a unit.
    for (int64_t v = 0; v <= 255; ++v)
        EXPECT_EQ(editor::CMYPercentText(v), std::to_string(v * 100 / 255) + "%") << v;
}

// The slider value is multiplied by 359/255 and rounded. A value of 170 gives 239.33 and reads
// 239, not the 240 that a scale of 360 would give.
TEST(ReadOutTexts, HueScaleEndsAt359) {
    EXPECT_EQ(editor::HueDegreeText(0), "0" DEG);
    EXPECT_EQ(editor::HueDegreeText(85), "120" DEG);
    EXPECT_EQ(editor::HueDegreeText(170), "239" DEG);
    EXPECT_EQ(editor::HueDegreeText(255), "359" DEG);
    EXPECT_EQ(editor::HueDegreeText(1), "1" DEG);  // 1.41 rounds down
    EXPECT_EQ(editor::HueDegreeText(2), "3" DEG);  // 2.82 rounds up
}

// Unlike the CMY percentage this one is rounded, so 254, or 99.6 percent, already reads 100%, and
// 1, or 0.39 percent, reads 0%.
TEST(ReadOutTexts, HSVPercentRounds) {
    EXPECT_EQ(editor::HSVPercentText(0), "0%");
    EXPECT_EQ(editor::HSVPercentText(1), "0%");
    EXPECT_EQ(editor::HSVPercentText(2), "1%");
    EXPECT_EQ(editor::HSVPercentText(128), "50%");
    EXPECT_EQ(editor::HSVPercentText(254), "100%");
    EXPECT_EQ(editor::HSVPercentText(255), "100%");
}

TEST(ReadOutTexts, LabReadsOneLessAboveZero) {
    // Values above zero read one lower and the rest as they are, so 0 and 1 both show "0" and the
    // slider's top of 128 shows 127.
    const std::pair<int64_t, const char*> cases[] = {
        {-127, "-127"}, {-1, "-1"}, {0, "0"}, {1, "0"}, {2, "1"}, {128, "127"}, {255, "254"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(editor::LabText(value), text) << value;
}

TEST(ReadOutTexts, HexIsTwoUpperCaseDigits) {
    EXPECT_EQ(editor::HexByteText(0), "00");
    EXPECT_EQ(editor::HexByteText(10), "0A");
    EXPECT_EQ(editor::HexByteText(171), "AB");
    EXPECT_EQ(editor::HexByteText(255), "FF");
}

// In the models with six fields, fields 3 to 5 repeat sliders 0 to 2 in the second notation. RGB
// field 4 thus shows slider 1 in hex, where 20 is "14", and CMY field 4 shows it as a percentage.
TEST(ReadOutTexts, FieldsShowTheirSliderMember) {
    EXPECT_EQ(editor::ReadOutCount(ColorModel::RGB), 6);
    EXPECT_EQ(editor::ReadOutCount(ColorModel::CMY), 6);
    EXPECT_EQ(editor::ReadOutCount(ColorModel::HSV), 3);
    EXPECT_EQ(editor::ReadOutCount(ColorModel::Lab), 3);
    EXPECT_EQ(editor::ReadOutSlider(ColorModel::RGB, 4), 1);
    EXPECT_EQ(editor::ReadOutSlider(ColorModel::CMY, 5), 2);
    EXPECT_EQ(editor::ReadOutText(ColorModel::RGB, 4, 20), "14");
    EXPECT_EQ(editor::ReadOutText(ColorModel::CMY, 1, 20), "20");
    EXPECT_EQ(editor::ReadOutText(ColorModel::CMY, 4, 26), "10%");
    EXPECT_EQ(editor::ReadOutText(ColorModel::HSV, 0, 85), "120" DEG);
    EXPECT_EQ(editor::ReadOutText(ColorModel::HSV, 2, 128), "50%");
    EXPECT_EQ(editor::ReadOutText(ColorModel::Lab, 2, 255), "254");
}

// The sliders for a and b go one step past the 127 that conversion from a colour can give, so code
// that takes slider values must accept 128.
TEST(SliderRanges, LabOpponentsReach128) {
    EXPECT_EQ(editor::SliderRangeOf(ColorModel::Lab, 0).minimum, -127);
    EXPECT_EQ(editor::SliderRangeOf(ColorModel::Lab, 1).maximum, 128);
    EXPECT_EQ(editor::SliderRangeOf(ColorModel::Lab, 2).minimum, 0);
    EXPECT_EQ(editor::SliderRangeOf(ColorModel::Lab, 2).maximum, 255);
    EXPECT_EQ(editor::SliderRangeOf(ColorModel::HSV, 0).maximum, 255);
}

TEST(MarkerPosition, CornersOfEachModel) {
    struct Case {
        ColorModel model;
        Triple values;
        Point at;
    };
    // Each model has its own origin and factors. Black lands on 96, 205 from RGB zeros and from
    // CMY 255s alike, as CMY runs the other way. On the HSV rows the first slider adds 0.8 pixel
    // per unit across: 100 gives 96 + 80 = 176.
    const Case cases[] = {
        {ColorModel::RGB, {0, 0, 0}, {96, 205}},
        {ColorModel::CMY, {255, 255, 255}, {96, 205}},
        {ColorModel::HSV, {0, 0, 0}, {96, 205}},
        {ColorModel::Lab, {0, 0, 0}, {96, 204}},
        {ColorModel::RGB, {255, 255, 255}, {196, 58}},
        {ColorModel::CMY, {0, 0, 0}, {196, 55}},
        {ColorModel::HSV, {255, 255, 255}, {198, 54}},
        {ColorModel::Lab, {0, 0, 255}, {197, 54}},
        {ColorModel::RGB, {0, 0, 255}, {-6, 258}},
        // Negative coordinates are truncated toward zero: -5.6 is -5.
        {ColorModel::RGB, {0, 0, 254}, {-5, 257}},
        // The HSV value slider dragged up from black along pure red.
        {ColorModel::HSV, {1, 0, 0}, {96, 205}},
        {ColorModel::HSV, {100, 0, 0}, {176, 205}},
        {ColorModel::HSV, {255, 0, 0}, {300, 205}},
        {ColorModel::Lab, {10, 20, 100}, {149, 143}},
        {ColorModel::Lab, {-50, 30, 0}, {103, 188}},
        // x is -0.63: toward zero, not down to -1.
        {ColorModel::Lab, {-127, -120, 0}, {0, 202}},
        {ColorModel::CMY, {100, 50, 201}, {196, 54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.model) << ": " << c.values.a << " " << c.values.b
                                        << " " << c.values.c);
        EXPECT_EQ(editor::MarkerPosition(c.model, c.values), c.at);
        // The form that takes three numbers must agree with the one that takes a Triple.
        EXPECT_EQ(editor::MarkerPosition(c.model, c.values.a, c.values.b, c.values.c), c.at);
    }
}

TEST(MarkerPosition, HSVAndRGBRowsDifferForTheSameColor) {
    // 0.8 against 0.794 and 0.784: up to 2 pixels across and 4 down.
    EXPECT_EQ(editor::MarkerPosition(ColorModel::RGB, 201, 100, 51), (Point{235, 137}));
    // The same three numbers go to both models, so the factors alone make the difference: across,
    // 96 + 0.8 * 201 - 0.4 * 51 is 236.4 for HSV, while 0.794 gives 235.2 for RGB.
    EXPECT_EQ(editor::MarkerPosition(ColorModel::HSV, 201, 100, 51), (Point{236, 135}));
}

// A typed text and what must come of it: the text the field is to hold, whether that replaces the
// typed one, and the channel value.
struct CodeCase {
    const char* text;
    CodeNotation notation;
    const char* heldText;
    bool rewritten;
    int64_t value;
};

// The 400-digit runs exceed what a double can hold and the 40 hex digits what 64 bits can. The
// runs of zeros are long but small in value, so the number of digits must not be taken for its
// size. Being at namespace scope, the strings outlive the c_str pointers in the table.
const std::string kLongDigits(400, '9');
const std::string kLongNegative = "-" + std::string(400, '7');
const std::string kLongHex(40, 'f');
const std::string kLongZeros = std::string(60, '0') + "42";
const std::string kLongHexZeros = std::string(60, '0') + "fF";

TEST(ParseCodeField, HoldsTypedTextToTheChannelRange) {
    constexpr auto D = CodeNotation::Decimal;
    constexpr auto H = CodeNotation::Hexadecimal;
    // Reading starts at the first character and stops at one that does not fit, so " 12" reads 0
    // and "1e3" reads 1. The limits are tested before the fraction is cut: "255.5" is above 255
    // and is rewritten, while "12.9" stays and counts as 12. "-0" is not below zero and stays. Hex
    // takes neither a sign nor a prefix, so "0x1F" stops at the x and reads 0.
    const CodeCase cases[] = {
        {"300", D, "255", true, 255},
        {"-5", D, "0", true, 0},
        {"255", D, "255", false, 255},
        {"0", D, "0", false, 0},
        {"256", D, "255", true, 255},
        {"255.5", D, "255", true, 255},
        {"-0.5", D, "0", true, 0},
        {"-0", D, "-0", false, 0},
        {"12.9", D, "12.9", false, 12},
        {"+7", D, "+7", false, 7},
        {"12abc", D, "12abc", false, 12},
        {"1.2.3", D, "1.2.3", false, 1},
        {"7.", D, "7.", false, 7},
        {"1e3", D, "1e3", false, 1},
        {" 12", D, " 12", false, 0},
        {"", D, "", false, 0},
        {"abc", D, "abc", false, 0},
        {"-", D, "-", false, 0},
        {".", D, ".", false, 0},
        {"99999999999999999999", D, "255", true, 255},
        {kLongDigits.c_str(), D, "255", true, 255},
        {kLongNegative.c_str(), D, "0", true, 0},
        {kLongZeros.c_str(), D, kLongZeros.c_str(), false, 42},
        {"FF", H, "FF", false, 255},
        {"ff", H, "ff", false, 255},
        {"F", H, "F", false, 15},
        {"1FF", H, "FF", true, 255},
        {"100", H, "FF", true, 255},
        {"g7", H, "g7", false, 0},
        {"7g", H, "7g", false, 7},
        {"-5", H, "-5", false, 0},
        {"0x1F", H, "0x1F", false, 0},
        {"", H, "", false, 0},
        {kLongHex.c_str(), H, "FF", true, 255},
        {kLongHexZeros.c_str(), H, kLongHexZeros.c_str(), false, 255},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << int(c.notation));
        const editor::CodeFieldEntry entry = editor::ParseCodeField(c.text, c.notation);
        EXPECT_EQ(entry.text, c.heldText);
        EXPECT_EQ(entry.rewritten, c.rewritten);
        EXPECT_EQ(entry.value, c.value);
    }
}

// A hex reading too large for int64_t must stay large and positive. 8000000000000000 is the first
// to need the sign bit and would turn negative if it wrapped; 7fffffffffffffff is the largest that
// fits and must be read exactly.
TEST(ParseCodeField, ReadingsOfLongRunsNeverWrap) {
    EXPECT_GT(editor::DecimalReading(kLongDigits), 255.0);
    EXPECT_LT(editor::DecimalReading(kLongNegative), 0.0);
    EXPECT_GT(editor::HexReading(kLongHex), 255);
    EXPECT_GT(editor::HexReading("FFFFFFFFFFFFFFFF"), 255);
    EXPECT_GT(editor::HexReading("8000000000000000"), 255);
    EXPECT_EQ(editor::HexReading("7fffffffffffffff"), INT64_MAX);
}

TEST(ParseCodeField, MembersZeroToTwoAreDecimal) {
    EXPECT_EQ(editor::CodeFieldNotation(0), CodeNotation::Decimal);
    EXPECT_EQ(editor::CodeFieldNotation(2), CodeNotation::Decimal);
    EXPECT_EQ(editor::CodeFieldNotation(3), CodeNotation::Hexadecimal);
    EXPECT_EQ(editor::CodeFieldNotation(5), CodeNotation::Hexadecimal);
}

}  // namespace
