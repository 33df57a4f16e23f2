#pragma once
// Part of the page check: the limits of the page's tree, counted over a stretch of the page as
// it is read, and the stretch written out.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/html/PageCheck.h"

namespace platform::page {

// A piece of the page's style, written out where it stands: a style element's text (kept
// aside until the page's size is known) or a style attribute (written out already).
struct StylePiece {
    std::size_t at = 0;   // in the stretch's markup
    std::size_t size = 0;  // of the attribute written there; 0 for a style element
    std::string sheet;    // a style element's text as the page has it
    bool dropped = false;  // an attribute past the budget
    std::size_t bytes = 0;  // of the attribute's value as the page has it
};

// What one stretch of a page adds up to, and the stretch written out. Each stretch is held to
// the limits on its own as it is read; what adds up over the page is held to them once the
// stretches are summed.
struct Count {
    std::string over;
    std::size_t elements = 0, pictures = 0, cells = 0, listSteps = 0;
    std::size_t lines = 0;  // line ends in text whose every line is a paragraph (pre)
    std::size_t looseItems = 0, looseSteps = 0;  // list items outside any list
    std::size_t depths = 0;
    std::unordered_map<std::string, std::size_t> names;
    std::string markup;
    std::vector<StylePiece> styles;
};

// The first of the limits that add up over a page that the count passes; empty if none.
std::string AddsUpPast(const Count& c, const Limits& limits);

// Checks html[from, to) and writes it out: from the page's start exactly; from a later point
// as if only the page's body were open there, which holds when the stretch before ends so
// (*bodyOnly). The lengths of its markup share `lengths` px.
Count CountStretch(std::string_view html, std::size_t from, std::size_t to, const Limits& limits, bool* bodyOnly,
                   double lengths);

// Where a stretch may start: a block's start tag, found from a point on.
std::size_t BlockStartFrom(std::string_view html, std::size_t at);

}  // namespace platform::page
