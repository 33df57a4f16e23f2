#pragma once
// The layout of the "RGB/CMY/HSV" page as data: every control's design values, indexed
// by member. Window coordinates in points.
#include <array>

#include "platform/Design.h"
#include "platform/Picture.h"
#include "shell/Resources.h"

namespace editor::design {

using platform::Align;
using platform::Color;
using platform::FontSpec;
using platform::LabelDesign;
using platform::Rect;
using platform::SwatchDesign;

constexpr int kPage = 5;

constexpr Rect kPPBack = {37, 146, 845, 650};
constexpr int kPPBackCorner = 12;
constexpr Rect kColorCV = {97, 263, 310, 260};

// The seven headings of the page in the shared label set CST; the four beside the
// slider groups are narrower than their text and wrap it into a column.
constexpr FontSpec kHeadingFont = {"System", 20, true};
constexpr std::array<LabelDesign, 7> kCST = {{
    {18, {442, 257, 18, 85}, "RGB", Color(0x191919), kHeadingFont, Align::Default, true, false, 0, true},
    {19, {442, 366, 18, 85}, "CMY", Color(0x191919), kHeadingFont, Align::Default, true, false, 0, true},
    {21, {442, 496, 18, 85}, "HSV", Color(0x191919), kHeadingFont, Align::Default, true, false, 0, true},
    {22, {442, 636, 22, 100}, "L*a*b*", Color(0x191919), kHeadingFont, Align::Default, true, false, 0, true},
    {23, {209, 212, 100, 18}, "RGB色空間", Color(0x191919), {"System", 14, true}, Align::Default, true, false},
    {27, {727, 194, 35, 18}, "Reset", Color(0x191919), {"System", 12}, Align::Default, true, false},
    {28, {729, 218, 25, 18}, "決定", Color(0x191919), {"System", 12}, Align::Default, true, false},
}};
// CST(28) stands inside the page background.
constexpr int kHeadingInsidePPBack = 28;

// Fields: 45 x 22, bold 14, black on EAEAEA, no border, centred.
constexpr FontSpec kFieldFont = {"System", 14, true};
constexpr Color kFieldText = Color(0x000000);
constexpr Color kFieldBackground = Color(0xEAEAEA);

struct FieldDesign {
    Rect rect;
    const char* text;
};
constexpr std::array<FieldDesign, 6> kRGBEF = {{
    {{731, 258, 45, 22}, "0"},
    {{730, 290, 45, 22}, "0"},
    {{731, 320, 45, 22}, "0"},
    {{778, 258, 45, 22}, "00"},
    {{777, 290, 45, 22}, "00"},
    {{778, 320, 45, 22}, "00"},
}};
constexpr std::array<FieldDesign, 6> kCMYEF = {{
    {{731, 368, 45, 22}, "255"},
    {{731, 398, 45, 22}, "255"},
    {{731, 429, 45, 22}, "255"},
    {{778, 368, 45, 22}, "100％"},
    {{778, 398, 45, 22}, "100％"},
    {{778, 429, 45, 22}, "100％"},
}};
constexpr int kCMYEFWithoutFocusRing = 5;
constexpr std::array<FieldDesign, 3> kHSVEF = {{
    {{727, 496, 45, 22}, "0°"},
    {{727, 526, 45, 22}, "0％"},
    {{727, 556, 45, 22}, "0％"},
}};
// Members 0 a, 1 b, 2 L; L is the top row.
constexpr std::array<FieldDesign, 3> kLABEF = {{
    {{727, 670, 45, 22}, "0"},
    {{727, 701, 45, 22}, "0"},
    {{727, 640, 45, 22}, "50"},
}};

// Strips: 255 x 5 canvases above the sliders, each showing a fixed picture.
using PictureAccessor = const platform::PicturePtr& (*)();
struct StripDesign {
    Rect rect;
    PictureAccessor picture;
    bool enabled = true;
};
constexpr std::array<StripDesign, 12> kScaleCV = {{
    {{466, 264, 255, 5}, resources::RScale0},
    {{466, 295, 255, 5}, resources::GScale0},
    {{466, 325, 255, 5}, resources::BScale0},
    {{466, 374, 255, 5}, resources::CScale0},
    {{466, 402, 255, 5}, resources::MScale0},
    {{466, 432, 255, 5}, resources::YScale0},
    {{466, 502, 255, 5}, resources::HScale0},
    {{466, 531, 255, 5}, resources::SScale0},
    {{466, 560, 255, 5}, resources::VScale0},
    {{466, 646, 255, 5}, resources::VScale0},
    {{466, 676, 255, 5}, resources::GMScale0, false},
    {{466, 705, 255, 5}, resources::BYScale0},
}};

// The Reset swatch and the apply swatch.
constexpr std::array<SwatchDesign, 2> kRGBRA = {{
    {0, {763, 191, 50, 22}, Color(0xFFFFFF), Color(0xEEEEEE), Color(0x777777), 1},
    {1, {763, 217, 50, 22}, Color(0xFFFFFF), Color(0xEEEEEE), Color(0x777777), 1},
}};

// Sliders: 255 x 16, line step 1, page step 40, live scrolling. The ranges are the
// colour models' own.
constexpr int kSliderLineStep = 1;
constexpr int kSliderPageStep = 40;
struct SliderDesign {
    Rect rect;
    int value;
    int tabIndex;
};
constexpr std::array<SliderDesign, 3> kRGBS = {{
    {{467, 272, 255, 16}, 0, 33},
    {{466, 302, 255, 16}, 0, 36},
    {{466, 332, 255, 16}, 0, 35},
}};
constexpr std::array<SliderDesign, 3> kCMYS = {{
    {{466, 380, 255, 16}, 255, 58},
    {{466, 410, 255, 16}, 255, 5},
    {{466, 441, 255, 16}, 255, 6},
}};
constexpr std::array<SliderDesign, 3> kHSVS = {{
    {{466, 509, 255, 16}, 0, 7},
    {{466, 539, 255, 16}, 0, 8},
    {{466, 567, 255, 16}, 0, 9},
}};
// Members 0 a, 1 b, 2 L; L is the top row.
constexpr std::array<SliderDesign, 3> kLABS = {{
    {{466, 682, 255, 16}, 0, 48},
    {{466, 712, 255, 16}, 0, 49},
    {{466, 653, 255, 16}, 0, 47},
}};

}  // namespace editor::design
