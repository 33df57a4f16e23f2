/*
 * Changes go through Set, which checks the index and calls Changed when the colour differs; Store
 * and Clear then call Stored even if nothing differed.
 */
#include "tools/MemoryColours.h"

#include <string>

#include "platform/core/Errors.h"

namespace tools {

namespace {

constexpr platform::Color kWhite(0xFFFFFF);

void Check(int i) {
    if (i < 0 || i >= MemoryColours::kCount)
        throw platform::NilObjectException("memory colour " + std::to_string(i) +
                                           " does not exist");
}

}  // namespace

MemoryColours::Colours MemoryColours::White() {
    Colours all;
    all.fill(kWhite);
    return all;
}

platform::Color MemoryColours::At(int i) const {
    Check(i);
    return colours_[size_t(i)];
}

void MemoryColours::Set(int i, platform::Color c) {
    Check(i);
    if (colours_[size_t(i)] == c) return;
    // Written before Changed runs, so a swatch that hands the same colour back to Set ends at the
    // comparison above.
    colours_[size_t(i)] = c;
    Changed(i);
}

void MemoryColours::Store(int i, platform::Color c) {
    Set(i, c);
    Stored({i});
}

void MemoryColours::Clear() {
    std::vector<int> all;
    for (int i = 0; i < kCount; ++i) {
        Set(i, kWhite);
        all.push_back(i);
    }
    Stored(all);
}

}  // namespace tools
