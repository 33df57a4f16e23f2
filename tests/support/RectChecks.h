#pragma once
// Rectangle relations the layout tests of the catalogue tables check.
#include "platform/Design.h"

namespace testing_support {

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
