#pragma once
// Checks of a catalogue table's printed codes, shared by the pages' table tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "platform/core/Color.h"

namespace testing_support {

// The code is six hexadecimal digits naming the opaque colour, in lower case only where told.
inline void ExpectCodeNamesColour(std::string_view code, platform::Color colour, bool lowerCase) {
    ASSERT_EQ(code.size(), 6u);
    const bool anyLower = std::any_of(code.begin(), code.end(), [](char c) { return std::islower(c) != 0; });
    EXPECT_EQ(anyLower, lowerCase);
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value, 16);
    ASSERT_EQ(ec, std::errc());
    ASSERT_EQ(end, code.data() + code.size()) << "not six hexadecimal digits";
    EXPECT_EQ(colour.value, value) << "alpha must be 0 and the code must match";
}

}  // namespace testing_support
