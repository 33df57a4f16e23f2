#pragma once
// The layout of the "RGB/CMY/HSV" page as data: every control's design values, indexed
// by member. Window coordinates in points.
#include <array>

#include "platform/core/Design.h"
#include "platform/graphics/Picture.h"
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
constexpr FontSpec kHeadingFont = {.name = platform::kSystemFont, .size = 20, .bold = true};
// Multi-line and hidden until the delayed reveal.
constexpr LabelDesign Heading(int index, Rect rect, const char* text, FontSpec font) {
    return {.index = index,
            .rect = rect,
            .text = text,
            .textColor = Color(0x191919),
            .font = font,
            .multiline = true,
            .visible = false};
}
// Beside a slider group: narrower than its text, which it breaks into a column of letters.
constexpr LabelDesign ColumnHeading(int index, Rect rect, const char* text) {
    LabelDesign d = Heading(index, rect, text, kHeadingFont);
    d.wrap = true;
    return d;
}
constexpr std::array<LabelDesign, 7> kCST = {{
    ColumnHeading(18, {442, 257, 18, 85}, "RGB"),
    ColumnHeading(19, {442, 366, 18, 85}, "CMY"),
    ColumnHeading(21, {442, 496, 18, 85}, "HSV"),
    ColumnHeading(22, {442, 636, 22, 100}, "L*a*b*"),
    Heading(23, {209, 212, 100, 18}, "RGB色空間",
            {.name = platform::kSystemFont, .size = 14, .bold = true}),
    Heading(27, {727, 194, 35, 18}, "Reset", {.name = platform::kSystemFont, .size = 12}),
    Heading(28, {729, 218, 25, 18}, "決定", {.name = platform::kSystemFont, .size = 12}),
}};
// CST(28) stands inside the page background.
constexpr int kHeadingInsidePPBack = 28;

// Fields: 45 x 22, bold 14, black on EAEAEA, no border, centred.
constexpr FontSpec kFieldFont = {.name = platform::kSystemFont, .size = 14, .bold = true};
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
    {.rect = {466, 676, 255, 5}, .picture = resources::GMScale0, .enabled = false},
    {{466, 705, 255, 5}, resources::BYScale0},
}};

// The Reset swatch and the apply swatch.
constexpr SwatchDesign EditorSwatch(int index, Rect rect) {
    return {.index = index,
            .rect = rect,
            .fill = Color(0xFFFFFF),
            .topLeft = Color(0xEEEEEE),
            .bottomRight = Color(0x777777),
            .border = 1};
}
constexpr std::array<SwatchDesign, 2> kRGBRA = {{
    EditorSwatch(0, {763, 191, 50, 22}),
    EditorSwatch(1, {763, 217, 50, 22}),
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
    {.rect = {467, 272, 255, 16}, .value = 0, .tabIndex = 33},
    {.rect = {466, 302, 255, 16}, .value = 0, .tabIndex = 36},
    {.rect = {466, 332, 255, 16}, .value = 0, .tabIndex = 35},
}};
constexpr std::array<SliderDesign, 3> kCMYS = {{
    {.rect = {466, 380, 255, 16}, .value = 255, .tabIndex = 58},
    {.rect = {466, 410, 255, 16}, .value = 255, .tabIndex = 5},
    {.rect = {466, 441, 255, 16}, .value = 255, .tabIndex = 6},
}};
constexpr std::array<SliderDesign, 3> kHSVS = {{
    {.rect = {466, 509, 255, 16}, .value = 0, .tabIndex = 7},
    {.rect = {466, 539, 255, 16}, .value = 0, .tabIndex = 8},
    {.rect = {466, 567, 255, 16}, .value = 0, .tabIndex = 9},
}};
// Members 0 a, 1 b, 2 L; L is the top row.
constexpr std::array<SliderDesign, 3> kLABS = {{
    {.rect = {466, 682, 255, 16}, .value = 0, .tabIndex = 48},
    {.rect = {466, 712, 255, 16}, .value = 0, .tabIndex = 49},
    {.rect = {466, 653, 255, 16}, .value = 0, .tabIndex = 47},
}};

}  // namespace editor::design
