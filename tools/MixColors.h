#pragma once
// The mixer's rule and the HSV fractions it rests on. Plain C++, no GUI.
#include "platform/core/Color.h"

namespace tools {

// Hue, saturation and value, each a fraction 0..1; hue 0 is red. Greys have hue 0
// and saturation 0.
struct HSV {
    double h = 0, s = 0, v = 0;
};

HSV ToHSV(platform::Color c);
// The opaque colour of an HSV triple, each channel rounded to the nearest byte.
platform::Color FromHSV(const HSV& hsv);

// The well colour w mixed with the dropped colour d: the average of each channel,
// odd sums losing their half; two greys, or a black on either side, give the plain
// average, any other pair the average's hue and saturation at full brightness.
platform::Color MixColors(platform::Color w, platform::Color d);

}  // namespace tools
