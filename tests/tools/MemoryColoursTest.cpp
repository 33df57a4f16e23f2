// The memory colours as the swatches and the save see them: which changes the swatches hear
// of, which the save hears of as the user's, and what an index outside the twenty does.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Errors.h"
#include "tools/MemoryColours.h"

using platform::Color;
using tools::MemoryColours;

namespace {

// The colours with what each listener heard.
struct Heard {
    MemoryColours colours;
    std::vector<int> changed;
    std::vector<std::vector<int>> stored;
    // Both listeners are attached after `colours` is built, so the lists start empty and hold only
    // what a test does. The lambdas keep `this`; a Heard therefore has to stay where it was made,
    // as a copy would go on writing to the first one's lists.
    Heard() {
        colours.Changed = [this](int i) { changed.push_back(i); };
        colours.Stored = [this](const std::vector<int>& s) { stored.push_back(s); };
    }
};

TEST(MemoryColours, StartWhite) {
    const MemoryColours colours;
    for (int i = 0; i < MemoryColours::kCount; ++i) EXPECT_EQ(colours.At(i), Color(0xFFFFFF)) << i;
}

TEST(MemoryColours, TheSwatchesHearOfChangesAndTheSaveOfWhatTheUserGave) {
    const Color red(0xFF0000);
    struct Case {
        const char* what;
        void (*act)(MemoryColours&);
        std::vector<int> changed;
        std::vector<std::vector<int>> stored;
    };
    // Colours start white, so 0xFFFFFF is the unchanged value and 0xFF0000 the new one. Setting an
    // equal colour is heard by nobody, yet storing an equal one still reaches the save.
    const Case cases[] = {
        {"a new colour set", [](MemoryColours& c) { c.Set(7, Color(0xFF0000)); }, {7}, {}},
        {"the same colour set", [](MemoryColours& c) { c.Set(7, Color(0xFFFFFF)); }, {}, {}},
        {"a new colour stored", [](MemoryColours& c) { c.Store(3, Color(0xFF0000)); }, {3}, {{3}}},
        {"the same colour stored",
         [](MemoryColours& c) { c.Store(3, Color(0xFFFFFF)); },
         {},
         {{3}}},
        {"a clear after one store",
         [](MemoryColours& c) {
             // Swatch 19 alone is not white when the clear runs, so the swatches hear 19 twice,
             // from the set and from the clear, while the save gets one list of all twenty
             // indices.
             c.Set(19, Color(0xFF0000));
             c.Clear();
         },
         {19, 19},
         {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}},
    };
    for (const Case& c : cases) {
        Heard h;
        c.act(h.colours);
        EXPECT_EQ(h.changed, c.changed) << c.what;
        EXPECT_EQ(h.stored, c.stored) << c.what;
    }
    Heard h;
    h.colours.Store(0, red);
    EXPECT_EQ(h.colours.At(0), red);
    EXPECT_EQ(h.colours.All()[0], red);
}

TEST(MemoryColours, AnIndexOutsideTheTwentyIsRefusedAndChangesNothing) {
    // The nearest indices on either side of the valid range 0 to 19.
    for (const int i : {-1, 20}) {
        Heard h;
        EXPECT_THROW(h.colours.At(i), platform::NilObjectException) << i;
        EXPECT_THROW(h.colours.Set(i, Color(0)), platform::NilObjectException) << i;
        EXPECT_THROW(h.colours.Store(i, Color(0)), platform::NilObjectException) << i;
        EXPECT_TRUE(h.changed.empty() && h.stored.empty()) << i;
    }
}

}  // namespace
