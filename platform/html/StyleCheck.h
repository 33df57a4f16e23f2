#pragma once
// Style text as the view's text engine may read it: read as the CSS grammar reads it and
// written out again as the check read it, no markup, and every length held far inside the
// layout's fixed-point range (about 33.5 million px; a length past it is undefined to the
// engine's conversions), so that a page of a few absurd lengths still lays out as a page.
// Plain C++.
#include <string>
#include <string_view>

namespace platform::page {

// How long a length may be, and what its ems are.
struct LengthCap {
    double cap = 10000;  // one length, in px (a percent as one)
    double em = 16;      // px in an em of the lengths being read
    double font = 0;     // the largest font the page's style sheets give, in px
};

// A style sheet of the page: its ems are those of the largest font any of the page's sheets
// gives, which `lengths` keeps.
std::string CheckedStyle(std::string_view css, LengthCap& lengths);

// A style attribute's declarations, which the engine reads on their own: their ems are those
// of the font they give.
std::string CheckedDeclarations(std::string_view css, const LengthCap& lengths);

// A width, height, border, cellpadding or cellspacing attribute's value: its number held to
// the cap, what follows it ("%") kept.
std::string CheckedLength(std::string_view value, const LengthCap& lengths);

}  // namespace platform::page
