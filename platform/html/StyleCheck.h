#pragma once
// Style text as the view's text engine may read it: read as the CSS grammar reads it and
// written out again as the check read it, every length held to a range whose sum over a page
// stays far inside the layout's fixed-point range (about 33.5 million px), no markup, and a
// count of the rules to weigh what matching them to elements costs. Plain C++.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::page {

// What lengths may still add up to, in px, and how long one may be.
struct LengthBudget {
    double cap = 10000;   // one length, in px (a percent as one)
    double left = 12e6;   // all lengths still to come together
    double em = 16;       // px in an em of the lengths being read
    double font = 0;      // the largest font the page's style sheets give, in px

    // A style sheet's, when `names` is set. Up to `floor` a length costs nothing: the floor
    // is held low enough that eight lengths of it on every element of the page fit (an
    // element stacks its margins, borders and paddings above and below, and its height).
    // Past it, a rule's length counts once for each element the rule is tried on, and only
    // past the longest one of the same property and place already paid for on those
    // elements: an element shows one value of each. A sheet shares the budget out before its
    // lengths are held to it, so that the order of its rules does not decide.
    double floor = 0;
    const std::unordered_map<std::string, std::size_t>* names = nullptr;  // elements of each name
    double elements = 0;                                                  // of any name
    std::unordered_map<std::string, double> paid;  // by element name ("" for every element), property, place
    std::vector<std::string> tried;                 // the names the rule read now is tried on
    std::string property;                           // and the property read now
    int place = 0;                                  // the place of the length in its value
    std::unordered_map<std::string, double> shares; // how long a sheet's length may be, by key

    // How much of `pixels` a length may keep, taken from what is left.
    double Take(double pixels);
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

// How a style attribute's declarations set white-space ("pre", "nowrap", ...); empty when they
// do not.
std::string WhiteSpaceOf(std::string_view declarations);

// A width, height, border, cellpadding or cellspacing attribute's value: its number held to
// the budget, what follows it ("%") kept.
std::string CheckedLength(std::string_view value, LengthBudget& budget);

}  // namespace platform::page
