#pragma once
// Style text as the view's text engine may read it: every length held to a range whose sum
// over a page stays far inside the layout's fixed-point range (about 33.5 million px), no
// markup, and a count of the rules to weigh what matching them to elements costs. Plain C++.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::page {

// What lengths may still add up to, in px, and how long one may be.
struct LengthBudget {
    double cap = 10000;   // one length, in px (an em counted as 16, a percent as one)
    double left = 12e6;   // all lengths still to come together
};

// The selectors of style sheets by the elements the engine tries them on: one whose last part
// names an element, on the elements of that name; any other, on every element. Each descendant
// or child step of a selector is then tried on the element's ancestors.
struct RuleCount {
    struct Tried {
        double selectors = 0;
        double steps = 0;
    };
    std::unordered_map<std::string, Tried> byName;
    Tried onEvery;

    void Add(const RuleCount& other);
};

// A style sheet, or a style attribute's declarations when `rules` is null.
std::string CheckedStyle(std::string_view css, LengthBudget& budget, RuleCount* rules);

// A width, height, border, cellpadding or cellspacing attribute's value: its number held to
// the budget, what follows it ("%") kept.
std::string CheckedLength(std::string_view value, LengthBudget& budget);

}  // namespace platform::page
