#pragma once
// How much work a page would make the view's text engine do, read with a real HTML parser
// before the engine sees the page. The engine's cost grows much faster than the page for
// deep nesting, nested tables, long paragraphs, long unbroken runs and many pictures; past
// the limits a page is shown as its plain text instead. Plain C++ over libxml2, no Qt.
#include <cstddef>
#include <string>
#include <string_view>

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
};

// The first limit the page passes, in words for the user's stderr; empty when it fits. A
// large page is read in stretches at once, one a thread (by default one for 2 MB, up to 4).
std::string OverLimit(std::string_view utf8Html, const Limits& limits = {}, int stretches = 0);

// The page's text as a reader sees it: no markup, no style or script, a line per block.
std::string TextOf(std::string_view utf8Html);

// Breaks the lines of a text so that none is longer than the paragraph limit and no run
// longer than the run limit: at a space where there is one, else between characters. Only
// the first lines up to the limit are kept.
std::string BreakLongLines(std::string_view utf8Text, const Limits& limits = {});

}  // namespace platform::page
