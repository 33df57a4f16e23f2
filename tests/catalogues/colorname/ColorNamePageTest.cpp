// The page as built and revealed: its controls, their designs and what takes a press.
#include <gtest/gtest.h>

#include <string>

#include "catalogues/colorname/ColorNameTable.h"
#include "tests/catalogues/colorname/PageDriver.h"

using colorname_testing::PressSwatch;
using colorname_testing::RevealedWindow;
using platform::Color;
using shell::MainWindow;
using testing_support::FreshWindow;
namespace cn = colorname;

namespace {

// Every label of the page, with the design it was made from.
template <class F>
void ForEachLabel(MainWindow& w, F&& f) {
    // The callback gets the built label, its design and a printable name. Callers branch on that
    // name, so its form matters: "CST(3)" is told apart by its prefix, while "STTitle(0)" is
    // compared whole because it also begins with "ST".
    for (int i = 0; i < cn::kColumnCount; ++i) f(w.CST(i), cn::kCST[size_t(i)], "CST(" + std::to_string(i) + ")");
    for (int i = 0; i < cn::kGroupCount; ++i) f(w.ST(i), cn::kST[size_t(i)], "ST(" + std::to_string(i) + ")");
    f(w.STTitle(0), cn::kSTTitle, std::string("STTitle(0)"));
}

TEST(ColorNamePageBuild, SwatchesCarryTheirDesignOnPageOne) {
    MainWindow& w = FreshWindow();
    ASSERT_EQ(w.CRA.Bound(), cn::kEntryCount);
    for (int i = 0; i < cn::kEntryCount; ++i) {
        SCOPED_TRACE(i);
        const platform::Rectangle& r = w.CRA(i);
        // Designs are looked up by position, which works because entry i, design i and CRA(i)
        // share one index.
        const platform::SwatchDesign& d = cn::kCRA[size_t(i)];
        EXPECT_EQ(r.Name(), "CRA");
        EXPECT_EQ(r.Index(), i);
        EXPECT_EQ(r.Page(), 1);
        EXPECT_EQ(r.Left(), d.rect.left);
        EXPECT_EQ(r.Top(), d.rect.top);
        EXPECT_EQ(r.Width(), 24);
        EXPECT_EQ(r.Height(), 12);
        EXPECT_EQ(r.FillColor(), cn::kEntries[size_t(i)].colour);
        EXPECT_EQ(r.BorderWidth(), 1);
        EXPECT_TRUE(r.Transparent());
        EXPECT_TRUE(r.Enabled());
        EXPECT_TRUE(r.HandlesPress());
        EXPECT_EQ(r.TopLeftColor(), Color(0xEEEEEE));
        // The top left edge is one colour for all swatches, but the bottom right edge depends on
        // the entry, so it comes from DesignBottomRight.
        EXPECT_EQ(r.BottomRightColor(), cn::DesignBottomRight(i)) << "design edges until a pick";
    }
}

TEST(ColorNamePageBuild, LabelsCarryTheirDesignAndTakeNoPress) {
    MainWindow& w = FreshWindow();
    ForEachLabel(w, [](const platform::Label& l, const platform::LabelDesign& d, const std::string& name) {
        SCOPED_TRACE(name);
        EXPECT_EQ(l.Page(), 1);
        // A column's design holds an empty text; the lines are put together by ColumnText from the
        // column's number. Headings and the title carry their text in the design itself.
        EXPECT_EQ(l.Text(), name.starts_with("CST") ? cn::ColumnText(d.index) : d.text);
        EXPECT_EQ(l.TextColor(), Color(0x191919));
        EXPECT_STREQ(l.Font().name, d.font.name);
        EXPECT_EQ(l.Font().size, d.font.size);
        EXPECT_EQ(l.Font().bold, d.font.bold);
        EXPECT_EQ(l.Left(), d.rect.left);
        EXPECT_EQ(l.Top(), d.rect.top);
        EXPECT_EQ(l.Width(), d.rect.width);
        EXPECT_EQ(l.Height(), d.rect.height);
        EXPECT_FALSE(l.HandlesPress()) << "presses pass through labels";
    });
    for (const cn::Group& g : cn::kGroups) {
        SCOPED_TRACE(g.heading);
        for (int column : {g.codeColumn, g.nameColumn}) {
            // A column needs one line per entry, so CST(0) and CST(1) of the first group have nine
            // lines each. One line too many or too few would set names beside the wrong swatches.
            EXPECT_EQ(w.CST(column).LineCount(), g.count);
            EXPECT_EQ(w.CST(column).LinePitch(), 14);
        }
        EXPECT_EQ(w.ST(g.headingIndex).LineCount(), 1);
    }
    EXPECT_EQ(w.STTitle(0).Text(), "カラーネーム 147色");
}

TEST(ColorNamePageBuild, NameListsAreHiddenStringTablesAtRowZero) {
    MainWindow& w = FreshWindow();
    EXPECT_EQ(w.PM0.ListCount(), 152) << "the trailing CR leaves an empty last row";
    EXPECT_EQ(w.PM0.List(151), "");
    EXPECT_EQ(w.SpeakPM0.ListCount(), 151);
    // Row i of both lists belongs to entry i, because a pick selects the row by the swatch's
    // index.
    for (int i = 0; i < cn::kEntryCount; ++i) {
        EXPECT_EQ(w.PM0.List(i), cn::kEntries[size_t(i)].pickedName) << i;
        EXPECT_EQ(w.SpeakPM0.List(i), cn::kEntries[size_t(i)].spokenName) << i;
    }
    for (const platform::PopupMenu* list : {&w.PM0, &w.SpeakPM0}) {
        EXPECT_FALSE(list->Visible());
        EXPECT_EQ(list->Page(), 1);
        EXPECT_EQ(list->ListIndex(), 0);
    }
    // With row zero selected, Text() gives the names of entry 0.
    EXPECT_EQ(w.PM0.Text(), "白");
    EXPECT_EQ(w.SpeakPM0.Text(), "White");
}

TEST(ColorNamePageReveal, OnlyTheTitleShowsUntilTheDelayTimerFires) {
    MainWindow& w = FreshWindow();
    // The tab value counts from 0 while Page() counts from 1: value 0 shows the controls whose
    // Page() is 1.
    ASSERT_EQ(w.TP.Value(), 0) << "the ColorName page is shown first";
    EXPECT_TRUE(w.STTitle(0).Shown());
    for (int i = 0; i < cn::kEntryCount; ++i) EXPECT_FALSE(w.CRA(i).Visible()) << i;
    ForEachLabel(w, [](const platform::Label& l, const platform::LabelDesign&, const std::string& name) {
        if (name != "STTitle(0)") EXPECT_FALSE(l.Visible()) << name;
    });

    // A press where a swatch will appear picks nothing.
    const Color before = w.selectColor;
    PressSwatch(w, 141);
    EXPECT_EQ(w.selectColor, before);
    // 141 is already the remembered index at start, so this check alone could not tell a pick from
    // none. The unchanged colour and the list still on row 0 settle it.
    EXPECT_EQ(w.cIndex[0], 141);
    EXPECT_EQ(w.PM0.ListIndex(), 0);

    w.DelayTimer.Fire();
    for (int i = 0; i < cn::kEntryCount; ++i) EXPECT_TRUE(w.CRA(i).Shown()) << i;
    ForEachLabel(w, [](const platform::Label& l, const platform::LabelDesign&, const std::string& name) {
        EXPECT_TRUE(l.Shown()) << name;
    });
    EXPECT_FALSE(w.PM0.Visible());
    EXPECT_FALSE(w.SpeakPM0.Visible());
    EXPECT_EQ(w.PM0.Text(), "白");

    // On another page the swatches take no press.
    w.TP.SetValue(4);
    EXPECT_FALSE(w.CRA(141).Shown());
    PressSwatch(w, 141);
    EXPECT_EQ(w.selectColor, before);
    // Going back to the tab is enough for presses to work again; the timer need not fire a second
    // time.
    w.TP.SetValue(0);
    PressSwatch(w, 141);
    EXPECT_EQ(w.selectColor, Color(0xF5F5DC));
}

// Where a code column reaches into the swatch column, a press on the strip goes through the
// label to the swatch below it.
TEST(ColorNamePageReveal, PressOnTheCodeColumnStripReachesTheSwatch) {
    MainWindow& w = RevealedWindow();
    int strips = 0;
    for (const cn::Group& g : cn::kGroups) {
        const platform::Label& code = w.CST(g.codeColumn);
        // Pixels of the label that lie over the swatch column. A label ending at 163 beside
        // swatches starting at 156 gives 7; zero or less means that the two do not meet.
        const int overlap = code.Left() + code.Width() - g.swatchLeft;
        if (overlap <= 0) continue;
        ++strips;
        for (int i = g.first; i < g.first + g.count; ++i) {
            SCOPED_TRACE(i);
            const platform::Rectangle& swatch = w.CRA(i);
            // The rightmost pixel column still inside the label, at half the swatch's height. With
            // swatchLeft 156 and an overlap of 7, x is 162, one short of the label's end at 163.
            const int x = g.swatchLeft + overlap - 1, y = swatch.Top() + swatch.Height() / 2;
            ASSERT_GE(x, code.Left());
            ASSERT_LT(y, code.Top() + code.Height()) << "the strip lies inside the column";
            EXPECT_EQ(w.ControlAt(x, y), &swatch);
            w.SimulatePress(x, y);
            w.SimulateRelease(x, y);
            EXPECT_EQ(w.cIndex[0], i);
            EXPECT_EQ(w.selectColor, swatch.FillColor());
        }
    }
    // Without this count the test would pass with nothing checked if no column overlapped.
    EXPECT_GT(strips, 0) << "the design has overlapping code columns";
}

TEST(ColorNamePageReveal, PressOnANameLinePicksNothing) {
    MainWindow& w = RevealedWindow();
    const platform::Label& names = w.CST(0);
    // CST(0) holds the names of the first group, and 6 is half a swatch's height, so the point is
    // level with swatch 3 but to the right of it.
    const int x = names.Left() + 10, y = w.CRA(3).Top() + 6;
    const platform::Control* below = w.ControlAt(x, y);
    EXPECT_TRUE(below == nullptr || below->Name() != "CRA");
    w.SimulatePress(x, y);
    w.SimulateRelease(x, y);
    // 141 and white are the values of a window in which nothing has been picked yet.
    EXPECT_EQ(w.cIndex[0], 141);
    EXPECT_EQ(w.selectColor, Color(0xFFFFFF));
}

}  // namespace
