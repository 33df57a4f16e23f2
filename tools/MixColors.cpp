/*
 * Mixes two colours by averaging their bytes, then, for most pairs, lifting the average to full
 * brightness through HSV and back.
 */
#include "tools/MixColors.h"

#include <algorithm>
#include <cmath>

#include "editor/ColorModels.h"

namespace tools {

using platform::Color;

HSV ToHSV(Color c) {
    const double r = c.Red() / 255.0, g = c.Green() / 255.0, b = c.Blue() / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    HSV out;
    out.v = hi;
    // Greys leave here with hue and saturation 0; black does too, so span / hi never divides by
    // zero.
    if (hi == lo) return out;
    const double span = hi - lo;
    out.s = span / hi;
    double h;
    if (hi == r)
        h = (g - b) / span;
    else if (hi == g)
        h = 2 + (b - r) / span;
    else
        h = 4 + (r - g) / span;
    h /= 6;
    // Magenta gives (0 - 1) / 6, which wraps to 5/6.
    if (h < 0) h += 1;
    out.h = h;
    return out;
}

Color FromHSV(const HSV& in) {
    // Only the fraction of a hue counts: 1 is the whole circle.
    return editor::HSVFractionsToRGB((in.h - std::floor(in.h)) * 6, std::clamp(in.s, 0.0, 1.0),
                                     std::clamp(in.v, 0.0, 1.0));
}

namespace {

bool IsGrey(Color c) {
    const HSV hsv = ToHSV(c);
    return hsv.h == 0 && hsv.s == 0;
}

int Half(int a, int b) { return int((a + b) / 2.0); }

}  // namespace

Color MixColors(Color w, Color d) {
    const Color m = Color::RGB(Half(w.Red(), d.Red()), Half(w.Green(), d.Green()),
                               Half(w.Blue(), d.Blue()));
    if (IsGrey(w) && IsGrey(d)) return m;
    constexpr Color kBlack(0x000000);
    // Full brightness would undo the darkening: black with red stays 7F0000 instead of becoming
    // FF0000.
    if (w == kBlack || d == kBlack) return m;
    HSV bright = ToHSV(m);
    // Red with blue averages to 7F007F and becomes FF00FF.
    bright.v = 1.0;
    return FromHSV(bright);
}

}  // namespace tools
