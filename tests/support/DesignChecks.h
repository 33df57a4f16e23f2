#pragma once
// What the tests of the catalogue pages' design tables check places and texts with.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Design.h"

namespace testing_support {

// The lines of a design text, split at CR: a closing CR leaves an empty last line.
inline std::vector<std::string> SplitAtCR(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t cr = text.find('\r', start);
        lines.emplace_back(text.substr(start, cr - start));
        if (cr == std::string_view::npos) return lines;
        start = cr + 1;
    }
}

inline bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

inline bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace testing_support
