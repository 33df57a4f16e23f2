#pragma once
// The twenty memory colours: what the memory swatches show and what the save keeps. Plain
// C++ without any GUI; the swatches show it and hand it what is set on them.
#include <array>
#include <functional>
#include <vector>

#include "platform/core/Color.h"

namespace tools {

class MemoryColours {
public:
    static constexpr int kCount = 20;
    using Colours = std::array<platform::Color, kCount>;

    const Colours& All() const { return colours_; }
    // Colour i, 0 to 19; any other index is a nil-object error.
    platform::Color At(int i) const;
    // Colour i becomes c; Changed hears of it when it differs.
    void Set(int i, platform::Color c);
    // The user gave colour i this colour, the same one or another: Stored hears of it too.
    void Store(int i, platform::Color c);
    // All twenty white, as the user asked.
    void Clear();

    std::function<void(int i)> Changed = [](int) {};
    std::function<void(const std::vector<int>& stored)> Stored = [](const std::vector<int>&) {};

private:
    Colours colours_ = White();
    static Colours White();
};

}  // namespace tools
