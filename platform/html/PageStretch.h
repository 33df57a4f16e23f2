#pragma once
// Part of the page check: a stretch of the page read and written out.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/PageCheck.h"

namespace platform::page {

// A piece of the page's style, written out where it stands: a style element's text (kept
// aside until the page's style sheets are weighed together) or a style attribute (written
// out already).
struct StylePiece {
    std::size_t at = 0;   // in the stretch's markup
    std::size_t size = 0;  // of the attribute written there; 0 for a style element
    std::string sheet;    // a style element's text as the page has it
    bool dropped = false;  // an attribute past the bytes
    std::size_t bytes = 0;  // of the attribute's value as the page has it
};

// A stretch of a page written out.
struct Stretch {
    std::string markup;
    std::vector<StylePiece> styles;
};

// Reads html[from, to) and writes it out: from the page's start exactly; from a later point
// as if only the page's body were open there, which holds when the stretch before ends so
// (*bodyOnly).
Stretch WriteStretch(std::string_view html, std::size_t from, std::size_t to, const Limits& limits, bool* bodyOnly);

// Where a stretch may start: a block's start tag, found from a point on.
std::size_t BlockStartFrom(std::string_view html, std::size_t at);

}  // namespace platform::page
