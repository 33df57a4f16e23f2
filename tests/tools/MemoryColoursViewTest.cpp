// The memory swatches as the view of the memory colours: what the colours hold, the swatches
// show, and what the user or anyone else sets on a swatch, the colours keep for the save.
#include "tests/tools/ToolsTest.h"

using platform::Color;
using shell::MainWindow;

namespace {

using MemoryColoursView = tools_test::ToolsTest;

TEST_F(MemoryColoursView, TheSwatchesShowTheColoursAndHandBackWhatIsSetOnThem) {
    MainWindow& m = w();
    m.memory.colours.Set(2, Color(0x336699));
    EXPECT_EQ(m.MRA(2).FillColor(), Color(0x336699)) << "a colour set shows";

    m.MRA(3).SetFillColor(Color(0x00FF00));
    EXPECT_EQ(m.memory.colours.At(3), Color(0x00FF00)) << "a fill set on the swatch is kept";

    m.selectColor = Color(0x123456);
    Press(m.MRA(5), {.command = true});
    EXPECT_EQ(m.memory.colours.At(5), Color(0x123456)) << "a store is kept";

    m.MemoryClear.Push();
    for (int i = 0; i < tools::MemoryColours::kCount; ++i) {
        EXPECT_EQ(m.memory.colours.At(i), Color(0xFFFFFF)) << i;
        EXPECT_EQ(m.MRA(i).FillColor(), Color(0xFFFFFF)) << i;
    }
}

}  // namespace
