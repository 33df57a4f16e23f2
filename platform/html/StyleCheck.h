#pragma once
// Style text as the view's text engine may read it: every length held to a range whose sum
// over a page stays far inside the layout's fixed-point range (about 33.5 million px), no
// markup, and a count of the rules to weigh what matching them to elements costs. Plain C++.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::page {

// What lengths may still add up to, in px, and how long one may be.
struct LengthBudget {
    double cap = 10000;   // one length, in px (an em counted as 16, a percent as one)
    double left = 12e6;   // all lengths still to come together
};

// The rules of style sheets: each selector's rule is matched against every element, and each
// descendant step in it against the element's ancestors.
struct RuleCount {
    std::size_t rules = 0;
    std::size_t steps = 0;  // descendant and child steps of all selectors together
};

// A style sheet, or a style attribute's declarations when `rules` is null.
std::string CheckedStyle(std::string_view css, LengthBudget& budget, RuleCount* rules);

// A width, height, border, cellpadding or cellspacing attribute's value: its number held to
// the budget, what follows it ("%") kept.
std::string CheckedLength(std::string_view value, LengthBudget& budget);

}  // namespace platform::page
