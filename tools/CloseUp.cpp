/*
 * Clamps a point, clips an area and splits a colour code, each result depending on the arguments
 * alone.
 */
#include "tools/CloseUp.h"

#include <algorithm>

#include "platform/core/ColorCode.h"

namespace tools {

PixelPoint SamplePoint(int x, int y, int width, int height) {
    // The inner max keeps clamp's upper bound from falling below 0 for an empty picture.
    return {std::clamp(x, 0, std::max(width - 1, 0)), std::clamp(y, 0, std::max(height - 1, 0))};
}

CopyArea CloseUpArea(int x, int y, int width, int height) {
    const int left = x - kPointerInCloseUp, top = y - kPointerInCloseUp;
    const int x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int x1 = std::min(left + kCloseUpSize, width), y1 = std::min(top + kCloseUpSize, height);
    if (x1 <= x0 || y1 <= y0) return {};
    // Pointer x 10 gives left -23, so x0 0, dx 23, w 37.
    return {x0, y0, x0 - left, y0 - top, x1 - x0, y1 - y0};
}

std::array<std::string, 3> ByteCodes(platform::Color c) {
    const std::string code = platform::ColorCode(c);
    return {code.substr(0, 2), code.substr(2, 2), code.substr(4, 2)};
}

}  // namespace tools
