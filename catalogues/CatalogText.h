#pragma once
// Texts the catalogue pages make from their entry tables when the window is built: a label
// column prints one line per entry, a hidden name list holds one row per entry.
#include <string>

namespace catalogues {

// The field of each entry in order, joined with "\r" (a column's lines, a list's rows).
template <class Range, class Field>
std::string JoinLines(const Range& entries, Field field) {
    std::string text;
    bool first = true;
    for (const auto& e : entries) {
        if (!first) text += '\r';
        text += field(e);
        first = false;
    }
    return text;
}

}  // namespace catalogues
