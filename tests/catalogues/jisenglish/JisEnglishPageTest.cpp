// The page as built and opened: its controls, their designs, their order, the web-safe cells
// and what takes a press.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/jisenglish/JisEnglishTable.h"
#include "platform/core/ColorCode.h"
#include "shell/Makers.h"
#include "tests/catalogues/jisenglish/PageDriver.h"

using jisenglish_testing::PageWindow;
using platform::Color;
using shell::MainWindow;
using testing_support::FreshWindow;
namespace je = jisenglish;

namespace {

// The page is checked against its design tables, first as built, then with its web-safe cells,
// then as it shows and takes presses. The layout makes the swatches, labels, titles and hidden
// name lists; the tab panel's opening adds 216 cells modelled on the hidden WRA(0). FreshWindow
// gives the state right after opening, with TP at 0, while this page has Page() 2 and is chosen by
// TP value 1. Key names a control as the order lists below spell it, leaving out the index when it
// is negative.
std::string Key(const platform::Control& c) {
    return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

// Gives one more line than there are carriage returns, so an empty text yields one empty line and
// a trailing return an empty last one.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t cr = text.find('\r', start);
        // On the last line cr is npos, and the very large length that results is cut by substr to
        // what is left of the text.
        lines.emplace_back(text.substr(start, cr - start));
        if (cr == std::string_view::npos) return lines;
        start = cr + 1;
    }
}

TEST(JisEnglishPageBuild, SwatchesCarryTheirDesignOnPageTwo) {
    MainWindow& w = FreshWindow();
    // Bound is the number of members, so the highest index is one less.
    ASSERT_EQ(w.ERA.Bound(), je::kEntryCount);
    for (const je::CatalogEntry& e : je::kEntries) {
        SCOPED_TRACE(e.index);
        const platform::Rectangle& r = w.ERA(e.index);
        EXPECT_EQ(r.Name(), "ERA");
        EXPECT_EQ(r.Index(), e.index);
        EXPECT_EQ(r.Page(), 2);
        EXPECT_EQ(r.Left(), e.rect.left);
        EXPECT_EQ(r.Top(), e.rect.top);
        EXPECT_EQ(r.Width(), 24);
        EXPECT_EQ(r.Height(), 12);
        EXPECT_EQ(r.FillColor(), e.colour);
        EXPECT_EQ(r.BorderWidth(), 1);
        EXPECT_EQ(r.TopLeftColor(), Color(0xEEEEEE));
        EXPECT_EQ(r.BottomRightColor(), Color(0x888888));
        EXPECT_TRUE(r.Transparent());
        EXPECT_TRUE(r.Visible());
        EXPECT_TRUE(r.Enabled());
        EXPECT_TRUE(r.HandlesPress());
    }
    // These two neighbours differ by one pixel in their left edge. The literals pin that down
    // apart from the table, where it is easily taken for a slip and evened out.
    EXPECT_EQ(w.ERA(60).Left(), 496);
    EXPECT_EQ(w.ERA(61).Left(), 495);
}

TEST(JisEnglishPageBuild, LabelsPrintTheirColumnLineByLine) {
    MainWindow& w = FreshWindow();
    for (const je::Column& c : je::kColumns) {
        std::string codes, names;
        for (int i = c.first; i < c.first + c.count; ++i) {
            // The separator goes before every line but the first, so the text has no trailing
            // return and the line count equals the column's count.
            if (i > c.first) codes += '\r', names += '\r';
            codes += je::kEntries[size_t(i)].code;
            names += je::kEntries[size_t(i)].name;
        }
        // Codes and names go through the same checks, as both labels of a column share their top,
        // pitch, height and font.
        for (const auto& [label, text] :
             {std::pair{c.codeLabel, codes}, std::pair{c.nameLabel, names}}) {
            SCOPED_TRACE("EST(" + std::to_string(label) + ")");
            const platform::Label& l = w.EST(label);
            const platform::LabelDesign& d = je::kEST[size_t(label)];
            EXPECT_EQ(l.Page(), 2);
            EXPECT_EQ(l.Text(), text);
            EXPECT_EQ(l.LineCount(), c.count);
            EXPECT_EQ(l.LinePitch(), 14);
            EXPECT_EQ(l.Left(), d.rect.left);
            EXPECT_EQ(l.Top(), 179);
            EXPECT_EQ(l.Width(), d.rect.width);
            // 32 lines at a pitch of 14 need 448 pixels, which 450 holds; the other columns get
            // 430.
            EXPECT_EQ(l.Height(), c.count == 32 ? 450 : 430);
            EXPECT_STREQ(l.Font().name, "Osaka\u2212等幅");
            EXPECT_EQ(l.Font().size, 10);
            EXPECT_EQ(l.TextColor(), Color(0x191919));
            EXPECT_TRUE(l.Visible());
            EXPECT_FALSE(l.HandlesPress());
        }
    }
    // The same code ends one column and begins the next, for entries 89 and 90. Checking both ends
    // shows that neither was dropped as a duplicate.
    EXPECT_EQ(Lines(w.EST(2).Text()).back(), "3A4861") << "ERA(89)";
    EXPECT_EQ(Lines(w.EST(3).Text()).front(), "3A4861") << "ERA(90)";
    EXPECT_EQ(Lines(w.EST(7).Text())[29], "CharcoalGey");
}

TEST(JisEnglishPageBuild, TitlesStandOnThePageAndTakeNoPress) {
    MainWindow& w = FreshWindow();
    const std::pair<int, const char*> titles[] = {{1, "英名JIS慣用色(122色)"},
                                                  {3, "WebColor"},
                                                  {4, "安心して使えるWebセーフカラー216色"},
                                                  {5, "標準カラー16色"}};
    for (const auto& [index, text] : titles) {
        SCOPED_TRACE(index);
        const platform::Label& t = w.STTitle(index);
        EXPECT_EQ(t.Text(), text);
        EXPECT_EQ(t.Page(), 2);
        EXPECT_TRUE(t.Font().bold);
        EXPECT_TRUE(t.Visible());
        EXPECT_FALSE(t.HandlesPress());
        EXPECT_EQ(t.Left(), je::TitleDesign(index)->rect.left);
        EXPECT_EQ(t.Top(), je::TitleDesign(index)->rect.top);
    }
}

TEST(JisEnglishPageBuild, NameListsAreHiddenTablesOf138RowsAtRowZero) {
    MainWindow& w = PageWindow();
    for (platform::PopupMenu* list : {&w.PM1, &w.SpeakPM1}) {
        SCOPED_TRACE(list->Name());
        EXPECT_EQ(list->ListCount(), 138);
        for (int i = 0; i < list->ListCount(); ++i) EXPECT_FALSE(list->List(i).empty()) << i;
        EXPECT_EQ(list->ListIndex(), 0);
        EXPECT_EQ(list->Page(), 2);
        EXPECT_FALSE(list->Visible());
        EXPECT_FALSE(list->Shown()) << "never shown, also on its own page";
    }
    // Rows are looked up by entry number, so both lists must keep the order of the table for a
    // pick to find its names.
    for (const je::CatalogEntry& e : je::kEntries) {
        EXPECT_EQ(w.PM1.List(e.index), e.pickedName) << e.index;
        EXPECT_EQ(w.SpeakPM1.List(e.index), e.spokenName) << e.index;
    }
    // 121 is the last of the 122 JIS colours and 137 the last of the 16 standard ones, which
    // together make the 138 rows.
    EXPECT_EQ(w.PM1.List(121), "ブラック");
    EXPECT_EQ(w.SpeakPM1.List(121), "Black");
    EXPECT_EQ(w.PM1.List(137), "アクア");
    // The text of a list is that of its current row, here row 0.
    EXPECT_EQ(w.PM1.Text(), "ローズピンク");
    EXPECT_EQ(w.SpeakPM1.Text(), "Rose Pink");
}

// Other pages share the sets EST and STTitle: the page makes only its own members.
TEST(JisEnglishPageBuild, MakerClaimsOnlyThePagesOwnControls) {
    MainWindow& w = FreshWindow();
    const size_t before = w.Controls().size();
    // Offers the name and index to the makers of that set until one accepts. False means that all
    // of them declined.
    const auto makes = [&w](std::string_view set, int index) {
        for (const shell::MakerRow& row : jisenglish::Makers())
            if (row.set == set && row.make(w, index)) return true;
        return false;
    };
    // Many of these lie just outside what the page owns, such as EST(8) after EST(7) and ERA(138)
    // after ERA(137); -1 stands for a control without an index. WRA(1) is refused as well, since
    // the layout makes the template only and the cells come later.
    const std::pair<const char*, int> others[] = {
        {"EST", 8},     {"EST", 16},    {"EST", -1},  {"STTitle", 0}, {"STTitle", 2},
        {"STTitle", 6}, {"STTitle", 9}, {"ERA", 138}, {"ERA", -1},    {"WRA", 1},
        {"JRA", 0},     {"PM2", -1},    {"CRA", 0},   {"PM0", -1}};
    for (const auto& [set, index] : others)
        EXPECT_FALSE(makes(set, index)) << set << "(" << index << ")";
    // Declining is not enough: a maker must not have added a control to the window before it said
    // no.
    EXPECT_EQ(w.Controls().size(), before);
}

// Creation order is tab order: the 153 controls made by the layout, then the cells the tab
// panel adds when the window opens.
TEST(JisEnglishPageBuild, PageControlsStandInTheirTabOrder) {
    MainWindow& w = FreshWindow();
    std::vector<std::string> want;
    // The swatches do not come in one run: 120 and 121 follow the labels, and 122 to 137 come
    // after the web-safe title.
    for (int i = 0; i <= 119; ++i) want.push_back("ERA(" + std::to_string(i) + ")");
    for (const char* k :
         {"PM1", "EST(1)", "EST(0)", "EST(2)", "EST(3)", "EST(4)", "EST(5)", "EST(6)", "EST(7)",
          "STTitle(1)", "ERA(120)", "ERA(121)", "WRA(0)", "STTitle(3)", "SpeakPM1", "STTitle(4)"})
        want.push_back(k);
    for (int i = 122; i <= 137; ++i) want.push_back("ERA(" + std::to_string(i) + ")");
    want.push_back("STTitle(5)");
    // 120 swatches, 16 mixed controls, 16 more swatches and one title make 153. This checks the
    // list written here before it is compared with the window.
    ASSERT_EQ(want.size(), 153u);
    for (int n = 1; n <= 216; ++n) want.push_back("WRA(" + std::to_string(n) + ")");

    std::vector<std::string> got;
    // The filter keeps the window's own order, so controls of other pages may stand in between
    // without upsetting the comparison.
    for (const platform::Control* c : w.Controls())
        if (c->Page() == 2) got.push_back(Key(*c));
    EXPECT_EQ(got, want);
}

TEST(JisEnglishWebSafe, TabPanelOpenMakesTheCellsFromTheTemplate) {
    MainWindow& w = FreshWindow();
    // The template at 0 and the 216 cells from 1 on.
    ASSERT_EQ(w.WRA.Bound(), 217);
    const platform::Rectangle& model = w.WRA(0);
    EXPECT_FALSE(model.Visible());
    EXPECT_EQ(model.Left(), 172);
    EXPECT_EQ(model.Top(), 675);
    EXPECT_EQ(model.FillColor(), Color(0xE8BDA5));
    EXPECT_TRUE(model.HandlesPress());
    EXPECT_EQ(w.cIndex[0], 141) << "set once the cells are made";

    struct Case {
        int n, left, top;
        uint32_t colour;
    };
    // Cell 44 shows the rule: 43 steps from the first cell are one full row of 36 and 7 columns,
    // so left is 188 + 7 * 16 = 300 and top is 675 + 10 = 685. Its red, green and blue steps are
    // 1, 1 and 1, which gives 333333.
    const Case cases[] = {
        {1, 188, 675, 0x000000},   {6, 268, 675, 0x0000FF},   {7, 284, 675, 0x003300},
        {36, 748, 675, 0x00FFFF},  {37, 188, 685, 0x330000},  {44, 300, 685, 0x333333},
        {130, 524, 705, 0x999999}, {181, 188, 725, 0xFF0000}, {211, 668, 725, 0xFFFF00},
        {216, 748, 725, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(w.WRA(c.n).Left(), c.left);
        EXPECT_EQ(w.WRA(c.n).Top(), c.top);
        EXPECT_EQ(w.WRA(c.n).FillColor(), Color(c.colour));
    }

    std::set<uint32_t> colours;
    for (int n = 1; n <= 216; ++n) {
        SCOPED_TRACE(n);
        const platform::Rectangle& cell = w.WRA(n);
        // The three digits of n - 1 in base 6. For cell 130, 129 is 3 * 36 + 3 * 6 + 3, so every
        // step is 3 and the colour is 999999.
        const int m = n - 1, red = m / 36, green = (m / 6) % 6, blue = m % 6;
        EXPECT_EQ(cell.Name(), "WRA");
        EXPECT_EQ(cell.Index(), n);
        EXPECT_EQ(cell.Page(), 2);
        EXPECT_TRUE(cell.Visible());
        EXPECT_TRUE(cell.HandlesPress());
        EXPECT_EQ(cell.Width(), 16);
        EXPECT_EQ(cell.Height(), 10);
        EXPECT_EQ(cell.TopLeftColor(), Color(0xEEEEEE));
        EXPECT_EQ(cell.BottomRightColor(), Color(0x888888));
        // Steps run from 0 to 5, and 5 * 51 is 255, so the cells span the full range of each
        // channel.
        EXPECT_EQ(cell.FillColor(), Color::RGB(51 * red, 51 * green, 51 * blue));
        // A cell that kept the template's fill was copied but never coloured.
        EXPECT_NE(cell.FillColor(), model.FillColor());
        colours.insert(cell.FillColor().value);
        // The cells abut: no gaps, no overlaps.
        if (n % 36 != 0) EXPECT_EQ(cell.Left() + cell.Width(), w.WRA(n + 1).Left());
        // The last row, from 181 on, has nothing below it; the condition also keeps the index from
        // passing 216.
        if (n + 36 <= 216) EXPECT_EQ(cell.Top() + cell.Height(), w.WRA(n + 36).Top());
    }
    // A set drops duplicates, so a full count proves that no two cells share a colour.
    EXPECT_EQ(colours.size(), 216u);
}

TEST(JisEnglishPageShow, ControlsShowOnlyWhileTheirPageIsChosen) {
    MainWindow& w = FreshWindow();
    ASSERT_EQ(w.TP.Value(), 0);
    EXPECT_FALSE(w.ERA(1).Shown());
    EXPECT_FALSE(w.WRA(130).Shown());
    // These clicks go to places on the window, where the swatches of this page lie but are not
    // shown.
    testing_support::Click(w, w.ERA(1));
    testing_support::Click(w, w.WRA(130));
    EXPECT_EQ(w.selectColor, Color(0xFFFFFF)) << "nothing picked on a hidden page";
    EXPECT_EQ(w.cIndex[1], 0);
    EXPECT_EQ(w.cIndex[3], 0);

    // TP counts from 0 and Page() from 1, so the value 1 chooses page 2.
    w.TP.SetValue(1);
    for (const platform::Control* c : w.Controls()) {
        if (c->Page() != 2) continue;
        // The template and the two name lists stay hidden even on their own page.
        const bool hidden = c == &w.WRA(0) || c == &w.PM1 || c == &w.SpeakPM1;
        EXPECT_EQ(c->Shown(), !hidden) << Key(*c);
    }
    // The counterpart of the click on the hidden page: the same swatch now picks.
    jisenglish_testing::PressSwatch(w, 1);
    EXPECT_EQ(w.selectColor, Color(0xAE2B52));
}

// Where a code label reaches into its swatch column, a press there goes through the label to
// the swatch; a press on a name or a title picks nothing.
TEST(JisEnglishPageShow, PressesGoThroughLabelsToTheSwatchesOnly) {
    MainWindow& w = PageWindow();
    for (const je::Column& c : je::kColumns) {
        const platform::Label& code = w.EST(c.codeLabel);
        for (int i = c.first; i < c.first + c.count; ++i) {
            const platform::Rectangle& swatch = w.ERA(i);
            // The last pixel column of the code label at the height of the swatch's middle, which
            // is where the two can overlap.
            const int x = code.Left() + code.Width() - 1, y = swatch.Top() + swatch.Height() / 2;
            if (x < swatch.Left()) continue;  // ERA(60) begins where its code label ends
            EXPECT_EQ(w.ControlAt(x, y), &swatch) << i;
        }
        const platform::Label& names = w.EST(c.nameLabel);
        // A point inside the name label, level with the middle of the column's fourth swatch.
        // Finding nothing there is fine, and so is another control, as long as it is not a swatch.
        const platform::Control* below =
            w.ControlAt(names.Left() + 10, w.ERA(c.first + 3).Top() + 6);
        EXPECT_TRUE(below == nullptr || below->Name() != "ERA") << "EST(" << c.nameLabel << ")";
    }
    for (int t : {1, 3, 4, 5}) {
        const platform::Label& title = w.STTitle(t);
        w.SimulatePress(title.Left() + 5, title.Top() + 5);
        w.SimulateRelease(title.Left() + 5, title.Top() + 5);
    }
    // White and index 0 are the starting values, so none of the four title presses has picked.
    EXPECT_EQ(w.selectColor, Color(0xFFFFFF));
    EXPECT_EQ(w.cIndex[1], 0);
}

}  // namespace
