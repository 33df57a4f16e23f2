#pragma once
// Building test pages, shared by the viewer's and the page check's tests.
#include <cstddef>
#include <string>

namespace testing_support {

// The part, so many times over.
inline std::string Repeat(const std::string& part, int times) {
    std::string s;
    s.reserve(part.size() * std::size_t(times > 0 ? times : 0));
    for (int i = 0; i < times; ++i) s += part;
    return s;
}

}  // namespace testing_support
