#pragma once
// A page read once, with a real HTML parser, before the view's text engine sees it: the
// engine is handed that reading written out again, well-formed, never the page's own bytes,
// with its lengths held to what the engine's layout holds and its style within what one page
// may load. How long the engine takes to lay the page out is not weighed here: the page is
// laid out first in a process of its own, under limits of time and memory. Over libxml2.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/html/StyleCheck.h"

namespace platform::page {

struct Limits {
    // The page's style: its style elements and linked sheets together, and its style
    // attributes counting under the bytes.
    std::size_t sheets = 32;
    std::size_t sheetBytes = 1 << 20;
    double length = 10000;  // any one length, in px
};

// What the page's own style took of what its linked style sheets share: their number, their
// bytes, and the fonts that set the size of their ems.
struct StyleUse {
    std::size_t sheets = 0;
    std::size_t bytes = 0;
    LengthCap lengths;
};

struct Checked {
    std::string html;  // the page as read and checked, for the text engine
    std::string note;  // what was left out of the page to fit, in words; empty when nothing
    StyleUse style;
};

// A large page is read in stretches at once, one a thread (by default one for 2 MB, up to 4).
Checked Check(std::string_view utf8Html, const Limits& limits = {}, int stretches = 0);

// A linked style sheet as the page may use it, within what is left of the page's sheets and
// bytes (which it takes from); empty, with why in *over, when it does not fit.
std::string CheckedSheet(std::string_view css, StyleUse& use, std::string* over, const Limits& limits = {});

// The page's text as a reader sees it: no markup, no style or script, a line per block.
std::string TextOf(std::string_view utf8Html);

}  // namespace platform::page
