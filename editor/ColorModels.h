#pragma once
// The editor's four colour models, the conversions between them, the texts of the
// read-out fields and the reading of the typed RGB code fields. Plain C++, no GUI.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace editor {

enum class ColorModel { RGB = 0, CMY = 1, HSV = 2, Lab = 3 };

// The three slider values of one model, members 0, 1, 2 of its slider set:
// RGB red, green, blue; CMY cyan, magenta, yellow; HSV hue, saturation, value;
// Lab a, b, L.
struct Triple {
    int64_t a = 0, b = 0, c = 0;

    constexpr int64_t operator[](int member) const { return member == 0 ? a : member == 1 ? b : c; }
    friend constexpr bool operator==(const Triple&, const Triple&) = default;
};

struct SliderRange {
    int64_t minimum = 0, maximum = 255;
};

// Range of slider `member` of `model`: 0..255 except Lab a and b, -127..128.
SliderRange SliderRangeOf(ColorModel model, int member);

// The opaque colour of three channel values, each held to 0..255 first.
platform::Color ColorFromChannels(int64_t red, int64_t green, int64_t blue);

Triple RGBToCMY(platform::Color color);
platform::Color CMYToRGB(int64_t c, int64_t m, int64_t y);
Triple RGBToHSV(platform::Color color);
platform::Color HSVToRGB(int64_t h, int64_t s, int64_t v);
// The colour of hue h6 (0 up to 6 around the circle from red, 6 being red again) and
// saturation s and value v (0 to 1 each), each channel rounded to the nearest byte.
platform::Color HSVFractionsToRGB(double h6, double s, double v);
// a = (R - G) / 2, b = (R - B) / 2, L = (G + B) / 2, each truncated toward zero.
Triple RGBToLab(int64_t red, int64_t green, int64_t blue);
// red = L + a + b, green = L - a + b, blue = L + a - b, not held to 0..255.
Triple LabChannelSums(int64_t a, int64_t b, int64_t L);
// The colour of LabChannelSums, each sum held to 0..255.
platform::Color LabToRGB(int64_t a, int64_t b, int64_t L);

// Read-out texts of one slider value.
std::string DecimalText(int64_t value);
std::string HexByteText(int64_t value);     // "00".."FF"
std::string CMYPercentText(int64_t value);  // whole part of value/255*100, then "%"
std::string HueDegreeText(int64_t value);   // value/255*359 rounded, then " °"
std::string HSVPercentText(int64_t value);  // value/255*100 rounded, then "%"
std::string LabText(int64_t value);         // values above 0 read one less

// Number of read-out fields of a model's field set: RGBEF 6, CMYEF 6, HSVEF 3, LABEF 3.
int ReadOutCount(ColorModel model);
// The slider member that read-out field `field` of `model` shows.
int ReadOutSlider(ColorModel model, int field);
// The text of read-out field `field` of `model` for its slider's value.
std::string ReadOutText(ColorModel model, int field, int64_t sliderValue);

// The values all four slider sets take for one colour entering through RGB.
struct EditorValues {
    Triple RGBS, CMYS, HSVS, LABS;
};
EditorValues EditorValuesOf(platform::Color color);

struct ReadOuts {
    std::array<std::string, 6> RGBEF, CMYEF;
    std::array<std::string, 3> HSVEF, LABEF;
};
ReadOuts ReadOutsOf(const EditorValues& values);

// Where the star of the current colour stands on the colour-space picture.
struct Point {
    int64_t x = 0, y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};
// RGB: the RGB sliders; CMY: the CMY sliders; HSV: the red, green and blue bytes of
// the colour the HSV sliders made; Lab: the Lab sliders a, b, L.
Point MarkerPosition(ColorModel model, int64_t v0, int64_t v1, int64_t v2);
Point MarkerPosition(ColorModel model, const Triple& values);

enum class CodeNotation { Decimal, Hexadecimal };

// RGBEF members 0..2 are decimal, 3..5 hexadecimal.
constexpr CodeNotation CodeFieldNotation(int member) {
    return member < 3 ? CodeNotation::Decimal : CodeNotation::Hexadecimal;
}

// The number at the start of the text: optional sign, digits, optional point and
// fraction; no leading blanks, no exponent. 0 when the text does not begin with a
// number. Digit runs too long for a double read as infinity of their sign.
double DecimalReading(std::string_view text);
// The hexadecimal digits (either case) at the start of the text; 0 without any.
// Never negative: a long run saturates at INT64_MAX.
int64_t HexReading(std::string_view text);

struct CodeFieldEntry {
    std::string text;  // the field's text once held to range
    bool rewritten = false;
    int64_t value = 0;  // the slider value, 0..255
};
// A typed code field text held to 0..255: below 0 becomes "0" ("00"), above 255
// "255" ("FF"); anything in range stays as typed.
CodeFieldEntry ParseCodeField(std::string_view text, CodeNotation notation);

}  // namespace editor
