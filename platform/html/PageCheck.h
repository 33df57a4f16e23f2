#pragma once
// A page read once, with a real HTML parser, before the view's text engine sees it: the
// limits on how much work it would make the engine do are held to that one reading, and the
// engine is handed that reading written out again, well-formed, never the page's own bytes.
// The engine's cost grows much faster than the page for deep nesting, nested tables, long
// paragraphs, long unbroken runs, many pictures and many style rules; past the limits a page
// is shown as its plain text instead. Over libxml2, with QtCore's line breaking for runs.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/html/StyleCheck.h"

namespace platform::page {

struct Limits {
    std::size_t depth = 256;         // elements open at once
    std::size_t tableDepth = 8;      // tables open at once: each level costs four times the last
    std::size_t cells = 35000;       // table cells, one in nested tables counting double per level: 2 s
    std::size_t elements = 500000;   // elements in the page: some 4 s of layout
    std::size_t pictures = 1000;     // picture elements in the page
    std::size_t run = 10000;         // characters of text with no place to break a line
    std::size_t line = 1000000;      // characters of one paragraph
    std::size_t lines = 200000;      // lines of a page shown as plain text
    // A list item costs as many steps as its list has items before it (its number is looked
    // up along the list): a list of 10,000 items took 3.4 s, and many long lists add up.
    std::size_t listSteps = 20000000;
    // The page's style: its style elements and linked sheets together, and its style
    // attributes counting under the bytes.
    std::size_t sheets = 32;
    std::size_t sheetBytes = 1 << 20;
    // Each selector is tried on every element, or on those of the name its last part gives,
    // and each descendant step of it on the element's ancestors: 30,000 class rules over
    // 30,000 paragraphs (9e8 tries) took 20 s.
    double matchCost = 1e8;
    // Any one length, in px, and all of them together, inside the layout's 26.6 fixed point
    // (about 33.5 million px): those of the markup; apart from them, those of the style
    // sheets up to a floor, eight of which on every element fit in it too; and what the
    // sheets' lengths past that floor add up to, each counting for every element its rule is
    // tried on. Kept small, 6.5 million px at the most: pages of little but some 8 million px
    // of margins stalled the layout for minutes (6 and 7 million px laid out at once).
    double length = 10000;
    double lengths = 2.5e6;
    double sheetLengths = 1.5e6;
};

// What the page's own style took of the budgets its linked style sheets share, its lengths too.
struct StyleUse {
    std::size_t sheets = 0;
    std::size_t bytes = 0;
    double cost = 0;
    std::size_t elements = 0;
    std::size_t depths = 0;  // the elements' depths added up
    std::unordered_map<std::string, std::size_t> names;  // elements of each name
    LengthBudget sheetLengths;  // its elements are pointed at when a sheet is checked
};

struct Checked {
    std::string over;   // the first limit the page passes, in words for stderr; empty when it fits
    std::string html;   // when it fits: the page as read and checked, for the text engine
    std::string note;   // what was left out of the page to fit, in words; empty when nothing
    StyleUse style;
};

// A large page is read in stretches at once, one a thread (by default one for 2 MB, up to 4).
Checked Check(std::string_view utf8Html, const Limits& limits = {}, int stretches = 0);

// A linked style sheet as the page may use it, within what is left of the page's budgets
// (which it takes from); empty, with why in *over, when it does not fit.
std::string CheckedSheet(std::string_view css, StyleUse& use, std::string* over, const Limits& limits = {});

// The page's text as a reader sees it: no markup, no style or script, a line per block.
std::string TextOf(std::string_view utf8Html);

// Breaks the lines of a text so that none is longer than the paragraph limit and no run
// longer than the run limit: at a space where there is one, else between characters. Only
// the first lines up to the limit are kept.
std::string BreakLongLines(std::string_view utf8Text, const Limits& limits = {});

}  // namespace platform::page
