/*
 * Works on whole-number slider values: it converts colours between the four models and turns the
 * values into field texts and a star position. EditorValuesOf spreads one colour over all four
 * slider sets, and ReadOutsOf passes the result through ReadOutText to get every field's text. In
 * the other direction, ParseCodeField reads typed text with DecimalReading or HexReading and gives
 * back a slider value within range. Conversions back to a colour end in ColorFromChannels, which
 * clamps each channel. No state is kept between calls, so the functions can be called in any
 * order.
 */
#include "editor/ColorModels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace editor {

namespace {

constexpr const char* kHexDigits = "0123456789ABCDEF";

int64_t Clamp255(int64_t v) { return std::clamp<int64_t>(v, 0, 255); }

// Whole part of a double, as the read-outs and the star position take it.
int64_t WholePart(double v) { return static_cast<int64_t>(v); }

int HexDigitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Plain comparisons also reject the bytes of multi-byte characters, which can be negative as char
// and would be undefined input for std::isdigit.
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

// The first two Lab members are signed differences: RGBToLab gives them -255 / 2 = -127 at the
// lowest and 255 / 2 = 127 at the highest, so a converted colour always fits.
SliderRange SliderRangeOf(ColorModel model, int member) {
    if (model == ColorModel::Lab && member < 2) return {-127, 128};
    return {0, 255};
}

platform::Color ColorFromChannels(int64_t red, int64_t green, int64_t blue) {
    return platform::Color::RGB(int(Clamp255(red)), int(Clamp255(green)), int(Clamp255(blue)));
}

Triple RGBToCMY(platform::Color color) {
    return {255 - color.Red(), 255 - color.Green(), 255 - color.Blue()};
}

platform::Color CMYToRGB(int64_t c, int64_t m, int64_t y) {
    return ColorFromChannels(255 - c, 255 - m, 255 - y);
}

Triple RGBToHSV(platform::Color color) {
    const int64_t r = color.Red(), g = color.Green(), b = color.Blue();
    const int64_t mx = std::max({r, g, b});
    const int64_t mn = std::min({r, g, b});
    const int64_t d = mx - mn;

    // Whole-number arithmetic keeps exact halves exact (yellow's hue is 42.5),
    // so they always round up instead of following the floating-point error.
    int64_t hue = 0;
    // Greys have no hue, and d would be a zero divisor, so their hue stays 0.
    if (d != 0) {
        // The hue fraction is n / (6 d).
        int64_t n;
        if (r == mx) {
            n = g - b;
            // Between magenta and red the difference is negative; a full turn of 6 d makes it
            // positive, which the rounding below relies on. For 255, 0, 1, n becomes -1 + 1530 =
            // 1529 and the hue 255.
            if (n < 0) n += 6 * d;
        } else if (g == mx) {
            n = b - r + 2 * d;
        } else {
            n = r - g + 4 * d;
        }
        // This is 255 n / (6 d) with numerator and denominator doubled, so that adding 6 d rounds
        // a half up. Yellow has n = d = 255 and gets 516 / 12 = 43.
        hue = (510 * n + 6 * d) / (12 * d);
    }
    // Black would divide by zero, so its saturation is set to 0. Otherwise 255 d / mx is rounded
    // half up: 200, 100, 100 gives 51200 / 400 = 128.
    const int64_t saturation = mx == 0 ? 0 : (510 * d + mx) / (2 * mx);
    return {hue, saturation, mx};
}

// The remainder is taken twice because % keeps the sign of a negative hue: -1 becomes 254, not -1.
platform::Color HSVToRGB(int64_t h, int64_t s, int64_t v) {
    // A hue of 255 is the whole circle, the same as 0.
    const int64_t hue = ((h % 255) + 255) % 255;
    return HSVFractionsToRGB(double(hue) * 6.0 / 255.0, double(Clamp255(s)) / 255.0,
                             double(Clamp255(v)) / 255.0);
}

platform::Color HSVFractionsToRGB(double h6, double s, double v) {
    // The remainder folds h6 = 6 onto sector 0, where f is 0 as well, so it gives the same red as
    // h6 = 0.
    const int sector = int(h6) % 6;
    const double f = h6 - int(h6);
    // Within a sector one channel stays at v and one at the low level p, while the third falls
    // along q or rises along t. Hue 43 at full saturation and value lies 3/255 into sector 1, so
    // red is q = 252/255 and the colour is 252, 255, 0: yellow does not survive the round trip
    // exactly.
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));

    double r, g, b;
    switch (sector) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
    }
    return ColorFromChannels(std::llround(r * 255.0), std::llround(g * 255.0), std::llround(b * 255.0));
}

Triple RGBToLab(int64_t red, int64_t green, int64_t blue) {
    // Integer division truncates toward zero, as the model's halving does.
    return {(red - green) / 2, (red - blue) / 2, (green + blue) / 2};
}

// Putting RGBToLab's formulas into these sums gives back red, green and blue, less what the
// halvings cut off: 255, 0, 0 becomes 127, 127, 0 and returns as 254, 0, 0.
Triple LabChannelSums(int64_t a, int64_t b, int64_t L) {
    return {L + a + b, L - a + b, L + a - b};
}

platform::Color LabToRGB(int64_t a, int64_t b, int64_t L) {
    const Triple sums = LabChannelSums(a, b, L);
    return ColorFromChannels(sums.a, sums.b, sums.c);
}

std::string DecimalText(int64_t value) { return std::to_string(value); }

std::string HexByteText(int64_t value) {
    // Only the low eight bits are shown, so the text is two digits for any input, but 256 would
    // read "00".
    const auto byte = static_cast<uint64_t>(value) & 0xFF;
    return {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

// Cutting off instead of rounding means that, within the slider's range, only 255 reads 100%; 254
// is 99.6 and reads 99%, where HSVPercentText would show 100%.
std::string CMYPercentText(int64_t value) {
    return std::to_string(WholePart(double(value) / 255.0 * 100.0)) + "%";
}

std::string HueDegreeText(int64_t value) {
    return std::to_string(std::llround(double(value) / 255.0 * 359.0)) + " \u00B0";
}

std::string HSVPercentText(int64_t value) {
    return std::to_string(std::llround(double(value) / 255.0 * 100.0)) + "%";
}

// Both 0 and 1 read "0", and 128 reads "127", so the a and b fields run evenly from -127 to 127
// over a slider range that does not.
std::string LabText(int64_t value) { return std::to_string(value > 0 ? value - 1 : value); }

int ReadOutCount(ColorModel model) {
    return model == ColorModel::RGB || model == ColorModel::CMY ? 6 : 3;
}

// Fields k and k + 3 show the same slider in two notations; for the models with three fields the
// remainder changes nothing.
int ReadOutSlider(ColorModel /*model*/, int field) { return field % 3; }

std::string ReadOutText(ColorModel model, int field, int64_t sliderValue) {
    switch (model) {
        case ColorModel::RGB:
            return field < 3 ? DecimalText(sliderValue) : HexByteText(sliderValue);
        case ColorModel::CMY:
            return field < 3 ? DecimalText(sliderValue) : CMYPercentText(sliderValue);
        case ColorModel::HSV:
            return field == 0 ? HueDegreeText(sliderValue) : HSVPercentText(sliderValue);
        case ColorModel::Lab:
            return LabText(sliderValue);
    }
    return {};
}

// Each model is computed straight from the RGB bytes, not from another model, so rounding in one
// set never reaches the next.
EditorValues EditorValuesOf(platform::Color color) {
    const platform::Color c = color.Opaque();
    return {{c.Red(), c.Green(), c.Blue()},
            RGBToCMY(c),
            RGBToHSV(c),
            RGBToLab(c.Red(), c.Green(), c.Blue())};
}

ReadOuts ReadOutsOf(const EditorValues& values) {
    ReadOuts out;
    for (int k = 0; k < 6; ++k) {
        out.RGBEF[k] = ReadOutText(ColorModel::RGB, k, values.RGBS[k % 3]);
        out.CMYEF[k] = ReadOutText(ColorModel::CMY, k, values.CMYS[k % 3]);
    }
    for (int k = 0; k < 3; ++k) {
        out.HSVEF[k] = ReadOutText(ColorModel::HSV, k, values.HSVS[k]);
        out.LABEF[k] = ReadOutText(ColorModel::Lab, k, values.LABS[k]);
    }
    return out;
}

Point MarkerPosition(ColorModel model, int64_t v0, int64_t v1, int64_t v2) {
    // Kept in this exact order of operations (the "* 1 / 4" included): the whole
    // parts are taken right at integer boundaries, where reordering would move the star.
    const double p = double(v0), q = double(v1), r = double(v2);
    switch (model) {
        case ColorModel::RGB:
            return {WholePart(96 + 0.7936507936507936 * p - 0.4 * r),
                    WholePart(205 - 0.7843137254901961 * q + 0.20833333333333334 * r)};
        case ColorModel::CMY:
            return {WholePart(196 - 0.7843137254901961 * p + 0.39215686274509803 * r),
                    WholePart(55 + 0.7843137254901961 * q - 0.19607843137254902 * r)};
        case ColorModel::HSV:
            return {WholePart(96 + 0.8 * p - 0.4 * r),
                    WholePart(205 - 0.8 * q + 0.20833333333333334 * r)};
        // The factor before "* 1 / 4" is already a double, so the quarters and halves keep their
        // fractions and are not integer divisions.
        case ColorModel::Lab:
            return {WholePart(96 + 0.3968253968253968 * r + 0.7936507936507936 * p * 1 / 4 +
                              0.7936507936507936 * q * 3 / 4),
                    WholePart(204 - 0.5882352941176471 * r + 0.39215686274509803 * p * 1 / 2 -
                              0.39215686274509803 * q * 1 / 2)};
    }
    return {};
}

Point MarkerPosition(ColorModel model, const Triple& values) {
    return MarkerPosition(model, values.a, values.b, values.c);
}

double DecimalReading(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    // The sign is read by hand because std::from_chars does not accept a leading plus; it is put
    // back on the result at the end.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const size_t wholeEnd = i;
    // A point counts only when a digit follows it: "12." reads as 12 and ".5" as 0.5.
    if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) {
        i += 2;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    if (i == start) return 0.0;

    double magnitude = 0.0;
    const auto [ptr, ec] =
        std::from_chars(text.data() + start, text.data() + i, magnitude, std::chars_format::fixed);
    // On a range error from_chars leaves magnitude untouched, so the result has to be chosen here.
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double when the whole part has a non-zero digit, else too small.
        const bool large = std::any_of(text.begin() + start, text.begin() + wholeEnd,
                                       [](char ch) { return ch != '0'; });
        magnitude = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

int64_t HexReading(std::string_view text) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (char ch : text) {
        const int digit = HexDigitValue(ch);
        if (digit < 0) break;
        // The limit is tested before multiplying, since signed overflow is undefined. Once the
        // value is saturated the test holds for every further digit, so it stays there.
        value = value > (kMax - digit) / 16 ? kMax : value * 16 + digit;
    }
    return value;
}

CodeFieldEntry ParseCodeField(std::string_view text, CodeNotation notation) {
    CodeFieldEntry entry{std::string(text), false, 0};
    if (notation == CodeNotation::Decimal) {
        const double reading = DecimalReading(text);
        if (reading < 0) {
            entry.text = "0";
            entry.rewritten = true;
        } else if (reading > 255) {
            entry.text = "255";
            entry.rewritten = true;
        }
        // The value is read again from the held text, so the two agree and an infinite reading
        // never reaches the cast. "300" gives 255, and "12.9" keeps its text but gives 12.
        entry.value = static_cast<int64_t>(DecimalReading(entry.text));
    } else {
        const int64_t reading = HexReading(text);
        if (reading > 255) {
            entry.text = "FF";
            entry.rewritten = true;
        }
        entry.value = HexReading(entry.text);
    }
    return entry;
}

}  // namespace editor
