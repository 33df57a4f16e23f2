#pragma once
// Where the eyedropper reads: the pixel under the pointer and the 60 by 60 area of the
// screen picture around it, kept inside the picture. Plain C++, no GUI.
#include <array>
#include <string>

#include "platform/core/Color.h"

namespace tools {

constexpr int kCloseUpSize = 60;
// The pointer's pixel lands at this point of the close-up, right of and below its centre.
constexpr int kPointerInCloseUp = 33;
// Where the red mark is drawn in the close-up: left edge and baseline.
constexpr int kMarkX = 25, kMarkBaseline = 35;

struct PixelPoint {
    int x = 0, y = 0;
    friend constexpr bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The pixel read for a pointer at x, y: the pointer's own pixel, or, for a pointer at
// or past an edge of a width x height picture, the nearest pixel of its edge.
PixelPoint SamplePoint(int x, int y, int width, int height);

// One copy into the close-up: the area (sx, sy, w, h) of the screen picture goes to
// (dx, dy) of the close-up. Empty (w or h 0) when no part of it lies in the picture.
struct CopyArea {
    int sx = 0, sy = 0, dx = 0, dy = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    friend constexpr bool operator==(const CopyArea&, const CopyArea&) = default;
};

// The part of the close-up's 60 by 60 area around a pointer at x, y that lies inside
// a width x height picture; the rest of the close-up shows no screen.
CopyArea CloseUpArea(int x, int y, int width, int height);

// The read-out texts of a colour: red, green and blue as two upper-case hex digits.
std::array<std::string, 3> ByteCodes(platform::Color c);

}  // namespace tools
