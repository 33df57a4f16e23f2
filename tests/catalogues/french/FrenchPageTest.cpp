// The page as built and revealed: its controls, their designs and what takes a press.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "catalogues/PageDesign.h"
#include "tests/catalogues/french/FrenchDriver.h"

using french_testing::kTab;
using french_testing::PageLabels;
using french_testing::RevealedWindow;
using platform::Color;
using shell::MainWindow;
using testing_support::FreshWindow;
namespace fr = french;

namespace {

// A run names its rows of kEntries by first index and count. The span views those rows without
// copying them, and subspan checks nothing, so first + count must stay within the table.
std::span<const fr::CatalogEntry> EntriesOf(const fr::Run& r) {
    return std::span(fr::kEntries).subspan(size_t(r.first), size_t(r.count));
}

TEST(FrenchPageBuild, SwatchesCarryTheirDesignOnPageFour) {
    MainWindow& w = FreshWindow();
    // Asserted rather than expected, because the loop below reaches into FRA by each table index
    // and a wrong bound would make those lookups meaningless.
    ASSERT_EQ(w.FRA.Bound(), fr::kEntryCount);
    for (const fr::CatalogEntry& e : fr::kEntries) {
        SCOPED_TRACE(e.index);
        const platform::Rectangle& r = w.FRA(e.index);
        EXPECT_EQ(r.Name(), "FRA");
        EXPECT_EQ(r.Index(), e.index);
        EXPECT_EQ(r.Page(), fr::kPage);
        EXPECT_EQ(r.Left(), e.rect.left);
        EXPECT_EQ(r.Top(), e.rect.top);
        EXPECT_EQ(r.Width(), 24);
        EXPECT_EQ(r.Height(), 12);
        EXPECT_EQ(r.FillColor(), e.colour);
        EXPECT_EQ(r.BorderWidth(), 1);
        EXPECT_EQ(r.TopLeftColor(), Color(e.index == 59 ? 0xF7F9FC : 0xE6E6E6)) << "design edges until a pick";
        EXPECT_EQ(r.BottomRightColor(), Color(0x999999));
        // Swatches 0 to 120 are transparent, those from 121 on are not.
        EXPECT_EQ(r.Transparent(), e.index <= 120);
        EXPECT_TRUE(r.Visible());
        EXPECT_TRUE(r.Enabled());
        EXPECT_TRUE(r.HandlesPress());
        EXPECT_TRUE(r.Tooltip().empty());
    }
}

TEST(FrenchPageBuild, ColumnsPrintOneLinePerEntryOfTheirRun) {
    MainWindow& w = FreshWindow();
    for (const fr::Run& r : fr::kRuns) {
        SCOPED_TRACE("EST/JST(" + std::to_string(r.code.index) + ")");
        const platform::Label& code = w.EST(r.code.index);
        const platform::Label& name = w.JST(r.name.index);
        // The expected text is rebuilt from the table with one line per entry. Both columns take
        // the same rows in the same order, so line n of each belongs to entry first + n.
        EXPECT_EQ(code.Text(), catalogues::JoinLines(EntriesOf(r), [](const auto& e) { return e.code; }));
        EXPECT_EQ(name.Text(), catalogues::JoinLines(EntriesOf(r), [](const auto& e) { return e.name; }));
        for (const platform::Label* column : {&code, &name}) {
            EXPECT_EQ(column->LineCount(), r.count) << "no blank line, no wrapped line";
            EXPECT_EQ(column->LinePitch(), catalogues::kColumnLinePitch);
            EXPECT_EQ(column->Page(), fr::kPage);
            EXPECT_TRUE(column->Visible());
            EXPECT_STREQ(column->Font().name, "Osaka−等幅");
            EXPECT_EQ(column->Font().size, 10);
            EXPECT_EQ(column->TextColor(), Color(0x191919));
        }
        EXPECT_EQ(code.Left(), r.code.rect.left);
        EXPECT_EQ(code.Height(), r.code.rect.height);
        EXPECT_EQ(name.Left(), r.name.rect.left);
        EXPECT_EQ(name.Width(), r.name.rect.width);
    }
    // Two codes of six digits and the separator between them make 13 characters.
    EXPECT_EQ(w.EST(8).Text().substr(0, 13), "AB4A20\rB8143C");
    // With a separator on both sides the match must be a whole line, neither the first nor the
    // last of the column.
    EXPECT_NE(w.EST(16).Text().find("\r43262f\r"), std::string::npos) << "printed as it stands";
    // The length counts UTF-8 bytes: five characters of three bytes each and the separator make
    // 16.
    EXPECT_EQ(w.JST(13).Text().substr(0, 16), "ナイルの緑\r");
}

TEST(FrenchPageBuild, HeadingsAndTitleTakeNoPressAndOnlyGreenHasATooltip) {
    MainWindow& w = FreshWindow();
    for (const fr::Heading& h : fr::kHeadings) {
        const platform::Label& l = w.ST(h.label.index);
        SCOPED_TRACE(h.label.text);
        EXPECT_EQ(l.Text(), h.label.text);
        EXPECT_EQ(l.Page(), fr::kPage);
        EXPECT_EQ(l.LineCount(), 1);
        EXPECT_EQ(l.Font().size, 12);
        EXPECT_EQ(l.Tooltip(), h.label.index == 19 ? "白/灰色/焦茶" : "");
    }
    EXPECT_EQ(w.ST(9).Text(), "紫/蘭");
    EXPECT_EQ(w.STTitle(9).Text(), "フランス伝統色(147色)");
    EXPECT_TRUE(w.STTitle(9).Font().bold);
    for (const auto& [label, name] : PageLabels(w)) EXPECT_FALSE(label->HandlesPress()) << name;
}

TEST(FrenchPageBuild, NameListIsAHiddenStringTableAtRowZero) {
    MainWindow& w = FreshWindow();
    ASSERT_EQ(w.PM3.ListCount(), fr::kEntryCount) << "no separator after the last row";
    for (const fr::CatalogEntry& e : fr::kEntries) EXPECT_EQ(w.PM3.List(e.index), e.frenchName) << e.index;
    // Entries 3 and 55 share one name and still have a row each, so a row can be found by index
    // but not by its text.
    EXPECT_EQ(w.PM3.List(3), "Brique");
    EXPECT_EQ(w.PM3.List(55), "Brique");
    EXPECT_FALSE(w.PM3.Visible());
    EXPECT_EQ(w.PM3.Page(), fr::kPage);
    EXPECT_EQ(w.PM3.ListIndex(), 0);
    // Text gives the current row, here row 0.
    EXPECT_EQ(w.PM3.Text(), "Cognac");
}

TEST(FrenchPageReveal, HeadingsShowOnlyAfterTheDelayTimerFires) {
    MainWindow& w = FreshWindow();
    // The page is chosen before the timer fires, so a heading that isn't shown is held back by the
    // timer and not by its page.
    w.TP.SetValue(kTab);
    for (int i = 0; i < fr::kEntryCount; ++i) EXPECT_TRUE(w.FRA(i).Shown()) << i;
    for (const auto& [label, name] : PageLabels(w)) {
        // ST( at the very start picks the headings alone: EST(, JST( and STTitle( all differ
        // within the first three characters.
        const bool heading = name.starts_with("ST(");
        EXPECT_EQ(label->Shown(), !heading) << name;
    }

    w.DelayTimer.Fire();
    for (const auto& [label, name] : PageLabels(w)) EXPECT_TRUE(label->Shown()) << name;
    EXPECT_FALSE(w.PM3.Visible()) << "the name list is never shown";

    // Leaving the page takes every label away again, even with the timer already fired.
    w.TP.SetValue(0);
    for (const auto& [label, name] : PageLabels(w)) EXPECT_FALSE(label->Shown()) << name;
    EXPECT_FALSE(w.FRA(0).Shown());
    EXPECT_FALSE(w.PM3.Visible());
}

// The columns and headings lie over the swatches' edges in places: a press there still
// reaches the swatch below.
TEST(FrenchPageReveal, PressesGoThroughLabelsToTheSwatches) {
    MainWindow& w = RevealedWindow();
    struct Case {
        int entry;
        int x, y;  // inside both the swatch and a label box above it
    };
    const Case cases[] = {
        {0, 157, 189},    // EST(8) reaches 3 points into the first column
        {74, 519, 189},   // EST(12), 5 points
        {86, 530, 369},   // the foot of ST(19) over the swatch's top edge
        {115, 685, 246},  // EST(15)
        {130, 686, 473},  // EST(16)
    };
    // ControlAt tests the hit alone, the press and release test the whole pick. For entry 0 the
    // colour is what shows the pick, as cIndex[5] starts at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(w.ControlAt(c.x, c.y), &w.FRA(c.entry));
        w.SimulatePress(c.x, c.y);
        w.SimulateRelease(c.x, c.y);
        EXPECT_EQ(w.cIndex[5], c.entry);
        EXPECT_EQ(w.selectColor, fr::kEntries[size_t(c.entry)].colour);
    }
}

}  // namespace
