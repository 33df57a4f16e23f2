/*
 * Checks the data of a page of 151 named colours, partly against values written out here and
 * partly by comparing its tables with each other. The entries are the base: nine groups cut them
 * into consecutive ranges, and the swatch designs, column texts and two name lists must follow
 * them in the same order, so that one index leads to a swatch, its code and its names. Layout
 * tests then compare rectangles of swatches, labels and menus. The last tests expand the window's
 * creation order into single controls and check where this page's controls stand in it. No test
 * needs another to have run first.
 */
#include "catalogues/colorname/ColorNameTable.h"

#include "shell/CreationOrder.h"
#include "tests/support/DesignChecks.h"
#include "tests/support/MadeControls.h"
#include "tests/support/PrintedCode.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace colorname {
namespace {

// Left, top, width and height, so the panel spans x 34 to 884 and y 120 to 800. The entry and
// label rectangles are compared with it directly, with no offset added, so they must use the same
// origin.
constexpr platform::Rect kTabPanel{34, 120, 850, 680};
// Entry 63 is printed as "8470ff", the one code allowed lower-case letters. A change to the order
// of the entries must move this number too.
constexpr int kLowerCaseCodeEntry = 63;

using testing_support::Inside;
using testing_support::Overlap;
using testing_support::SplitAtCR;

// Gives the rectangle as "left,top widthxheight" for failure messages: the tab panel reads "34,120
// 850x680".
std::string Describe(const platform::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) +
           "x" + std::to_string(r.height);
}

// The other tests, and the swatch designs, use an entry's index as its position in the array. An
// entry inserted without renumbering those after it breaks that link.
TEST(ColorNameEntries, IndexesRunFromZeroInSwatchOrder) {
    for (int i = 0; i < kEntryCount; ++i) EXPECT_EQ(kEntries[i].index, i);
}

// Neither the heading nor the column numbers can be worked out from a group's position. GREEN is
// the third group but has heading ST(4), and while GLAY and PURPLE have their codes in the
// lower-numbered column of the pair, the other seven groups have their names there. The whole
// mapping is therefore written out.
TEST(ColorNameEntries, GroupsHoldTheirEntriesInPageOrder) {
    struct Expected {
        const char* heading;
        int st, codeColumn, nameColumn, first, count, swatchLeft;
    };
    const Expected expected[kGroupCount] = {
        {"GLAY系", 0, 1, 0, 0, 9, 156},         {"WHITE系", 1, 3, 2, 9, 11, 156},
        {"GREEN系", 4, 9, 8, 20, 20, 156},      {"AQUA系", 2, 5, 4, 40, 12, 326},
        {"BLUE系", 3, 7, 6, 52, 23, 326},       {"PURPLE系", 5, 10, 11, 75, 17, 496},
        {"RED系", 6, 13, 12, 92, 18, 496},      {"BROWN系", 7, 15, 14, 110, 28, 666},
        {"YELLOW系", 8, 17, 16, 138, 13, 666},
    };
    // Holds where the next group must begin. GLAY starts at 0 with 9 entries, so WHITE must start
    // at 9, and its 11 entries put GREEN at 20. YELLOW ends at 138 + 13 = 151, which must equal
    // the entry count, so no entry is left outside a group or claimed by two.
    int next = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        SCOPED_TRACE(expected[g].heading);
        const Group& group = kGroups[g];
        EXPECT_STREQ(group.heading, expected[g].heading);
        EXPECT_EQ(group.headingIndex, expected[g].st);
        EXPECT_EQ(group.codeColumn, expected[g].codeColumn);
        EXPECT_EQ(group.nameColumn, expected[g].nameColumn);
        EXPECT_EQ(group.first, expected[g].first);
        EXPECT_EQ(group.count, expected[g].count);
        EXPECT_EQ(group.swatchLeft, expected[g].swatchLeft);
        EXPECT_EQ(group.first, next) << "groups must follow each other without gaps";
        next = group.first + group.count;
        for (int i = group.first; i < next; ++i) {
            EXPECT_EQ(kEntries[i].group, g) << "entry " << i;
            EXPECT_EQ(kEntries[i].rect.left, group.swatchLeft) << "entry " << i;
        }
    }
    EXPECT_EQ(next, kEntryCount);
}

TEST(ColorNameEntries, PrintedCodeNamesTheSwatchColour) {
    for (const CatalogEntry& e : kEntries) {
        SCOPED_TRACE(e.name);
        testing_support::ExpectCodeNamesColour(e.code, e.colour, e.index == kLowerCaseCodeEntry);
    }
}

// Most printed names are colour names of the web, whose colours Qt keeps a table of: a
// second transcription, made apart from ours, that a mistyped colour and code disagree with.
TEST(ColorNameEntries, NamesQtKnowsHaveQtsColour) {
    // Entries that Qt cannot resolve are collected, not just skipped. Comparing the exact list
    // afterwards means that a misspelt web name fails here instead of silently dropping out of the
    // colour check.
    std::vector<int> unknown;
    for (const CatalogEntry& e : kEntries) {
        std::string_view name = e.name;
        // The star belongs to the printed name only and would make the lookup fail: "MintCream*"
        // has to be asked for as "MintCream".
        if (name.ends_with('*')) name.remove_suffix(1);
        const QColor qt = QColor::fromString(name);
        if (!qt.isValid()) {
            unknown.push_back(e.index);
            continue;
        }
        // QColor's rgb() carries alpha in its top byte, 0xFF for these opaque names, so it is
        // masked off to leave the plain 0xRRGGBB that the entries are written in.
        EXPECT_EQ(e.colour, platform::Color(qt.rgb() & 0xFFFFFF)) << e.name;
    }
    // Cornflower*, RichBlue*, LightSlateBlue*, NavyBlue, Brass*, Violetred*, CoolCopper*,
    // Copper*, DarkBrown*, lightGoldenRod*, Feldsper*: none of the web's names.
    EXPECT_EQ(unknown, (std::vector<int>{52, 60, 63, 74, 78, 107, 124, 131, 132, 146, 147}));
}

TEST(ColorNameEntries, NamesAreFilledAndOnlyPrintedNamesCarryAStar) {
    int starred = 0;
    for (const CatalogEntry& e : kEntries) {
        SCOPED_TRACE(e.index);
        EXPECT_GT(std::strlen(e.name), 0u);
        EXPECT_GT(std::strlen(e.pickedName), 0u);
        EXPECT_GT(std::strlen(e.spokenName), 0u);
        const std::string_view name = e.name;
        // A star may stand only at the very end, and only once. For "MintCream*" the first star is
        // found at 9, which is size 10 minus 1. A star further left, or a second one, makes the
        // first position differ and fails.
        EXPECT_EQ(name.find('*'), name.ends_with('*') ? name.size() - 1 : std::string_view::npos);
        if (name.ends_with('*')) ++starred;
        EXPECT_EQ(std::strchr(e.pickedName, '*'), nullptr);
        EXPECT_EQ(std::strchr(e.spokenName, '*'), nullptr);
        // The column texts and name lists are split at CR, one line per entry. A CR inside a name
        // would add a line and shift each later one away from its swatch.
        EXPECT_EQ(std::strchr(e.name, '\r'), nullptr);
        EXPECT_EQ(std::strchr(e.pickedName, '\r'), nullptr);
        EXPECT_EQ(std::strchr(e.spokenName, '\r'), nullptr);
    }
    EXPECT_EQ(starred, 12);
}

// The samples include entries that are easy to confuse. 28 and 43 share colour 00FA9A and differ
// in their picked names, while 64 and 84 share a picked name and differ in colour. Aqua and Cyan,
// and Fuchsia and Magenta, are also pairs of one colour. Neither a colour nor a picked name is
// therefore enough to identify an entry; its index is.
TEST(ColorNameEntries, KnownEntries) {
    struct Case {
        int index;
        uint32_t colour;
        const char* code;
        const char* name;
        const char* picked;
        const char* spoken;
    };
    const Case cases[] = {
        {0, 0xFFFFFF, "FFFFFF", "White", "白", "White"},
        {8, 0x000000, "000000", "Black", "黒色", "Black"},
        {15, 0xF5FFFA, "F5FFFA", "MintCream*", "ハッカクリーム色", "Mint Cream"},
        {28, 0x00FA9A, "00FA9A", "MediumSpringGreen", "中間新芽緑", "Medium Spring Green"},
        {39, 0x2F4F4F, "2F4F4F", "DarkSlateGray", "濃石板灰色", "Dark Slate Gray"},
        {41, 0x00FFFF, "00FFFF", "Aqua", "淡緑青色", "Aqua"},
        {42, 0x00FFFF, "00FFFF", "Cyan", "シアン青緑色", "Cyan"},
        {43, 0x00FA9A, "00FA9A", "MediumSpringGreen*", "中間春緑", "Medium Spring Green"},
        {63, 0x8470FF, "8470ff", "LightSlateBlue*", "淡石板青", "light Slate blue"},
        {64, 0x708090, "708090", "SlateGray", "石板青", "Slate Gray"},
        {84, 0x6A5ACD, "6A5ACD", "SlateBlue", "石板青", "Slate Blue"},
        {85, 0xFF00FF, "FF00FF", "Fuchsia", "明るい紫紅色", "Fuchsia"},
        {86, 0xFF00FF, "FF00FF", "Magenta", "マゼンタ赤紫色", "Magenta"},
        {141, 0xF5F5DC, "F5F5DC", "Beige", "ベージュラクダ色", "Beige"},
        {150, 0xDAA520, "DAA520", "GoldenRod", "黄花色", "Golden rod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const CatalogEntry& e = kEntries[c.index];
        EXPECT_EQ(e.colour, platform::Color(c.colour));
        EXPECT_STREQ(e.code, c.code);
        EXPECT_STREQ(e.name, c.name);
        EXPECT_STREQ(e.pickedName, c.picked);
        EXPECT_STREQ(e.spokenName, c.spoken);
    }
}

// Covers the last two groups, from entry 110 on: 28 browns and 13 yellows make 41. A set drops
// repeats, so any duplicate leaves its size below 41. The rule cannot be widened to the whole
// table, where some colours and picked names occur twice.
TEST(ColorNameEntries, BrownAndYellowEntriesAreAllDistinct) {
    std::set<uint32_t> colours;
    std::set<std::string> codes, names, picked, spoken;
    for (int i = 110; i < kEntryCount; ++i) {
        colours.insert(kEntries[i].colour.value);
        codes.insert(kEntries[i].code);
        names.insert(kEntries[i].name);
        picked.insert(kEntries[i].pickedName);
        spoken.insert(kEntries[i].spokenName);
    }
    for (size_t n : {colours.size(), codes.size(), names.size(), picked.size(), spoken.size()})
        EXPECT_EQ(n, 41u);
}

TEST(ColorNameSwatches, DesignFollowsTheEntries) {
    int darkEdges = 0;
    for (const CatalogEntry& e : kEntries) {
        SCOPED_TRACE(e.index);
        const platform::SwatchDesign& d = kCRA[e.index];
        EXPECT_EQ(d.index, e.index);
        EXPECT_EQ(d.rect.left, e.rect.left);
        EXPECT_EQ(d.rect.top, e.rect.top);
        EXPECT_EQ(d.rect.width, 24);
        EXPECT_EQ(d.rect.height, 12);
        EXPECT_EQ(e.rect.width, 24);
        EXPECT_EQ(e.rect.height, 12);
        EXPECT_EQ(d.fill, e.colour);
        EXPECT_EQ(d.topLeft, platform::Color(0xEEEEEE));
        // The bottom and right edges have the lighter grey 0x888888 on entry 21 and on 33 to 72,
        // which is 1 + 40 = 41 swatches, the total checked after the loop. The others have
        // 0x777777.
        const bool dark = e.index == 21 || (e.index >= 33 && e.index <= 72);
        EXPECT_EQ(d.bottomRight, platform::Color(dark ? 0x888888 : 0x777777));
        if (d.bottomRight == platform::Color(0x888888)) ++darkEdges;
        EXPECT_EQ(d.border, 1);
        EXPECT_FALSE(d.visible) << "swatches wait for the delayed reveal";
    }
    EXPECT_EQ(darkEdges, 41);
}

// A swatch is 12 high, so a step of at least 12 keeps neighbours from overlapping. The loop starts
// at the group's second entry because the distance from the previous group is free: the next group
// may stand lower in the same column or begin a new one.
TEST(ColorNameSwatches, TopsStepIrregularlyDownEachGroup) {
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.heading);
        for (int i = g.first + 1; i < g.first + g.count; ++i) {
            const int step = kEntries[i].rect.top - kEntries[i - 1].rect.top;
            EXPECT_GE(step, 12) << "entry " << i;
            EXPECT_LE(step, 16) << "entry " << i;
        }
    }
}

// Compares each pair once, across groups as well. This matters where groups are stacked at the
// same left edge, as GLAY, WHITE and GREEN are at 156, since the step test looks only within a
// group.
TEST(ColorNameSwatches, NoTwoSwatchesOverlap) {
    for (int i = 0; i < kEntryCount; ++i)
        for (int j = i + 1; j < kEntryCount; ++j)
            EXPECT_FALSE(Overlap(kEntries[i].rect, kEntries[j].rect))
                << "entries " << i << " and " << j;
}

TEST(ColorNameLabels, ColumnsPrintOneLinePerEntryOfTheirGroup) {
    std::set<int> served;
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.heading);
        const auto codes = SplitAtCR(ColumnText(g.codeColumn));
        const auto names = SplitAtCR(ColumnText(g.nameColumn));
        // Both sizes are asserted before the loop indexes the lines, so a column with too few
        // lines ends the test instead of reading past the end.
        ASSERT_EQ(codes.size(), size_t(g.count));
        ASSERT_EQ(names.size(), size_t(g.count));
        for (int k = 0; k < g.count; ++k) {
            EXPECT_EQ(codes[k], kEntries[g.first + k].code) << "line " << k;
            EXPECT_EQ(names[k], kEntries[g.first + k].name) << "line " << k;
            EXPECT_FALSE(codes[k].empty());
            EXPECT_FALSE(names[k].empty());
        }
        served.insert(g.codeColumn);
        served.insert(g.nameColumn);
    }
    // Nine groups with two columns each give 18 numbers. A column used twice would leave the set
    // smaller.
    EXPECT_EQ(served.size(), size_t(kColumnCount)) << "every CST(0..17) serves one group";
    EXPECT_EQ(ColumnText(kColumnCount), "") << "no column of this page";
}

// The page's texts are transcribed once, in the entries: the designs of its columns and
// name lists hold none of their own.
TEST(ColorNameLabels, ColumnDesignsCarryNoTextOfTheirOwn) {
    for (const platform::LabelDesign& c : kCST) EXPECT_STREQ(c.text, "") << "CST(" << c.index << ")";
}

TEST(ColorNameLabels, ColumnStyle) {
    for (int i = 0; i < kColumnCount; ++i) {
        SCOPED_TRACE(i);
        const platform::LabelDesign& c = kCST[i];
        EXPECT_EQ(c.index, i);
        // The font name is compared exactly and contains U+2212, the minus sign, which looks like
        // a hyphen but does not match one.
        EXPECT_STREQ(c.font.name, "Osaka\u2212等幅");
        EXPECT_EQ(c.font.size, 10);
        EXPECT_FALSE(c.font.bold);
        EXPECT_TRUE(c.multiline);
        EXPECT_FALSE(c.visible);
        EXPECT_EQ(c.align, platform::Align::Left);
        EXPECT_EQ(c.textColor, platform::Color(0x191919));
        EXPECT_EQ(c.linePitch, 14);
    }
}

// Line k of a column must sit level with swatch k, and every line's glyphs must fit in the box.
TEST(ColorNameLabels, ColumnLinesLineUpWithTheSwatches) {
    for (const Group& g : kGroups) {
        for (int column : {g.codeColumn, g.nameColumn}) {
            SCOPED_TRACE("CST(" + std::to_string(column) + ")");
            const platform::LabelDesign& c = kCST[column];
            for (int k = 0; k < g.count; ++k) {
                const platform::Rect& swatch = kEntries[g.first + k].rect;
                const int lineTop = c.rect.top + k * c.linePitch;
                const int lineMiddle = lineTop + c.linePitch / 2;
                EXPECT_GE(lineMiddle, swatch.top) << "line " << k;
                EXPECT_LE(lineMiddle, swatch.top + swatch.height) << "line " << k;
                EXPECT_LE(lineTop + c.font.size, c.rect.top + c.rect.height) << "line " << k;
            }
        }
    }
}

// Codes stand left of the swatch and names right of it. For a swatch at 156 the code box must end
// between 155 and 163, so it may reach a few pixels under the swatch, and the name box must begin
// 8 or 9 pixels after the swatch. Both boxes start level with the group's first swatch or up to 5
// above it.
TEST(ColorNameLabels, ColumnsStandBesideTheirSwatches) {
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.heading);
        const platform::Rect& code = kCST[g.codeColumn].rect;
        const platform::Rect& name = kCST[g.nameColumn].rect;
        const int codeEnd = code.left + code.width;
        EXPECT_GE(codeEnd, g.swatchLeft - 1);
        EXPECT_LE(codeEnd, g.swatchLeft + 7);
        const int gap = name.left - (g.swatchLeft + catalogues::kSwatchWidth);
        EXPECT_TRUE(gap == 8 || gap == 9) << gap;
        const int firstTop = kEntries[g.first].rect.top;
        for (const platform::Rect* r : {&code, &name}) {
            EXPECT_LE(r->top, firstTop);
            EXPECT_GE(r->top, firstTop - 5);
        }
    }
}

TEST(ColorNameLabels, HeadingsStandBetweenTheGroups) {
    for (int g = 0; g < kGroupCount; ++g) {
        const Group& group = kGroups[g];
        SCOPED_TRACE(group.heading);
        const platform::LabelDesign& h = kST[group.headingIndex];
        EXPECT_EQ(h.index, group.headingIndex);
        EXPECT_STREQ(h.text, group.heading);
        EXPECT_STREQ(h.font.name, "Osaka\u2212等幅");
        EXPECT_EQ(h.font.size, 12);
        EXPECT_FALSE(h.multiline);
        EXPECT_FALSE(h.visible);
        EXPECT_EQ(h.align, platform::Align::Left);
        EXPECT_EQ(h.textColor, platform::Color(0x191919));
        EXPECT_EQ(h.rect.height, 14);
        EXPECT_LT(h.rect.top, kEntries[group.first].rect.top);
        // Only a group stacked under the previous one has a swatch above its heading to keep clear
        // of. WHITE follows GLAY at 156 and is checked; AQUA starts a new column at 326, so the
        // end of GREEN says nothing about its heading.
        if (g > 0 && kGroups[g - 1].swatchLeft == group.swatchLeft) {
            const platform::Rect& above = kEntries[group.first - 1].rect;
            EXPECT_GE(h.rect.top, above.top + above.height);
        }
        for (const CatalogEntry& e : kEntries)
            EXPECT_FALSE(Overlap(h.rect, e.rect)) << "entry " << e.index;
    }
    for (int i = 0; i < kGroupCount; ++i) EXPECT_EQ(kST[i].index, i);
}

TEST(ColorNameLabels, Title) {
    EXPECT_EQ(kSTTitle.index, 0);
    EXPECT_STREQ(kSTTitle.text, "カラーネーム 147色");
    EXPECT_STREQ(kSTTitle.font.name, "System");
    EXPECT_EQ(kSTTitle.font.size, 14);
    EXPECT_TRUE(kSTTitle.font.bold);
    // The title is shown from the start, whereas the page's swatches, columns, headings and menus
    // are all hidden in their designs.
    EXPECT_TRUE(kSTTitle.visible);
    EXPECT_FALSE(kSTTitle.multiline);
    EXPECT_EQ(kSTTitle.rect.left, 152);
    EXPECT_EQ(kSTTitle.rect.top, 149);
    EXPECT_EQ(kSTTitle.rect.width, 150);
    EXPECT_EQ(kSTTitle.rect.height, 20);
}

// The row number in either list is the entry's index, so the picked and the spoken name of a
// colour are found with the same number. The lists differ in length: the first ends in a CR and
// has an empty row 151 after the 151 names, while the spoken one stops at its last name.
TEST(ColorNameNameLists, RowsFollowTheEntries) {
    const auto pm0 = SplitAtCR(PM0Text());
    const auto speak = SplitAtCR(SpeakPM0Text());
    ASSERT_EQ(pm0.size(), size_t(kPM0RowCount)) << "the trailing CR gives an empty last row";
    ASSERT_EQ(speak.size(), 151u);
    for (int i = 0; i < kEntryCount; ++i) {
        EXPECT_EQ(pm0[i], kEntries[i].pickedName) << i;
        EXPECT_EQ(speak[i], kEntries[i].spokenName) << i;
    }
    EXPECT_EQ(pm0[151], "");
}

TEST(ColorNameNameLists, MenusAreHiddenWithRowZeroSelected) {
    for (const platform::NameListDesign* m : {&kPM0Design, &kSpeakPM0Design}) {
        SCOPED_TRACE(m->name);
        EXPECT_FALSE(m->visible);
        EXPECT_TRUE(m->enabled);
        EXPECT_EQ(m->selectedRow, 0);
        EXPECT_STREQ(m->font.name, "Osaka\u2212等幅");
        EXPECT_EQ(m->font.size, 12);
    }
    EXPECT_STREQ(kPM0Design.name, "PM0");
    EXPECT_STREQ(kSpeakPM0Design.name, "SpeakPM0");
    EXPECT_EQ(SplitAtCR(PM0Text())[kPM0Design.selectedRow], "白");
}

TEST(ColorNamePage, EveryControlLiesInTheTabPanel) {
    std::vector<std::pair<std::string, platform::Rect>> rects;
    for (const CatalogEntry& e : kEntries)
        rects.emplace_back("CRA(" + std::to_string(e.index) + ")", e.rect);
    for (const auto& c : kCST) rects.emplace_back("CST(" + std::to_string(c.index) + ")", c.rect);
    for (const auto& h : kST) rects.emplace_back("ST(" + std::to_string(h.index) + ")", h.rect);
    rects.emplace_back("STTitle(0)", kSTTitle.rect);
    rects.emplace_back("PM0", kPM0Design.rect);
    rects.emplace_back("SpeakPM0", kSpeakPM0Design.rect);
    for (const auto& [name, r] : rects)
        EXPECT_TRUE(Inside(r, kTabPanel)) << name << " " << Describe(r);
}

using testing_support::Flatten;
using testing_support::Made;

// The sets CST and ST are shared with other parts of the window, so for them the index decides:
// CST(0) to CST(17) and ST(0) to ST(8) belong here, while CST(28) does not. An index of -1, used
// for a control that is not in a set, never passes these range checks.
bool OfThisPage(const Made& m) {
    if (m.set == "CRA" || m.set == "PM0" || m.set == "SpeakPM0") return true;
    if (m.set == "CST") return m.index >= 0 && m.index < kColumnCount;
    if (m.set == "ST") return m.index >= 0 && m.index < kGroupCount;
    if (m.set == "STTitle") return m.index == 0;
    return false;
}

// Reads "CST(28) in step 0" for a member of a set and "TP in step 0" for a single control, whose
// index is -1.
std::string Describe(const Made& m) {
    return m.set + (m.index >= 0 ? "(" + std::to_string(m.index) + ")" : "") + " in step " +
           std::to_string(m.step);
}

TEST(ColorNameCreationOrder, RowsAreWellFormedAndStepsRunInOrder) {
    int previous = 0;
    for (const shell::MakeRow& r : shell::CreationOrder()) {
        SCOPED_TRACE(r.set);
        EXPECT_GE(r.step, previous) << "steps run in order";
        EXPECT_LE(r.step, 27);
        previous = r.step;
        // A negative first marks a single control, and last must then be -1 as well. Otherwise the
        // row is an inclusive range, which may hold one member but cannot be empty.
        if (r.first < 0)
            EXPECT_EQ(r.last, -1);
        else
            EXPECT_LE(r.first, r.last);
    }
}

// The steps that make this page's controls are built in full, so each makes its thirty.
TEST(ColorNameCreationOrder, StepsThatMakeThisPageMakeThirtyControls) {
    std::map<int, int> perStep;
    std::set<int> ourSteps;
    for (const Made& m : Flatten(shell::CreationOrder())) {
        // Counts each control of the step, whichever page it belongs to, since the thirty are
        // shared: step 17 makes only SpeakPM0 for this page.
        ++perStep[m.step];
        if (OfThisPage(m)) ourSteps.insert(m.step);
    }
    EXPECT_EQ(ourSteps, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 17}));
    for (int step : ourSteps) EXPECT_EQ(perStep[step], 30) << "step " << step;
}

TEST(ColorNameCreationOrder, MakesEveryControlOfThePageOnceInOneRun) {
    struct Run {
        const char* set;
        int first, last;
    };
    const Run runs[] = {
        {"ST", 3, 3},     {"CRA", 0, 8},     {"ST", 0, 1},      {"CST", 0, 1},
        {"CRA", 9, 20},   {"CST", 2, 3},     {"ST", 2, 2},      {"CST", 4, 5},
        {"CRA", 21, 32},  {"PM0", -1, -1},   {"CRA", 33, 33},   {"CST", 6, 7},
        {"CRA", 34, 52},  {"ST", 4, 4},      {"CRA", 53, 72},   {"CST", 8, 9},
        {"ST", 5, 5},     {"CST", 10, 11},   {"CRA", 73, 88},   {"ST", 6, 6},
        {"CRA", 89, 103}, {"CST", 12, 13},   {"CRA", 104, 105}, {"ST", 7, 7},
        {"CRA", 106, 121}, {"CST", 14, 15},  {"ST", 8, 8},      {"CST", 16, 17},
        {"CRA", 122, 141}, {"STTitle", 0, 0}, {"CRA", 142, 150},
    };
    std::vector<std::pair<std::string, int>> expected;
    for (const Run& r : runs) {
        if (r.first < 0) expected.emplace_back(r.set, -1);
        // A single control, with first at -1, fails the first condition at once, so it is added
        // only by the line above.
        for (int i = r.first; i >= 0 && i <= r.last; ++i) expected.emplace_back(r.set, i);
    }
    // 151 swatches, 18 columns, 9 headings, the title and PM0 make 180. This checks the list of
    // runs itself before it is used, so a gap or a repeat that changes the total shows up here and
    // not as a difference between two long lists.
    ASSERT_EQ(expected.size(), size_t(kEntryCount + kColumnCount + kGroupCount + 2));

    const std::vector<Made> all = Flatten(shell::CreationOrder());
    std::vector<std::pair<std::string, int>> page;
    size_t firstAt = all.size(), lastAt = 0;
    int speakMade = 0;
    for (size_t k = 0; k < all.size(); ++k) {
        if (!OfThisPage(all[k])) continue;
        // SpeakPM0 is made far later, in step 17. It is counted apart and skipped before the
        // positions are noted; otherwise the run would stretch to it and take in the controls of
        // other pages.
        if (all[k].set == "SpeakPM0") {
            ++speakMade;
            continue;
        }
        page.emplace_back(all[k].set, all[k].index);
        firstAt = std::min(firstAt, k);
        lastAt = k;
    }
    EXPECT_EQ(page, expected);
    EXPECT_EQ(speakMade, 1);
    // firstAt still has its starting value if no control of the page was found, and the loop below
    // would then have nothing meaningful to check.
    ASSERT_LT(firstAt, all.size());
    for (size_t k = firstAt; k <= lastAt; ++k)
        EXPECT_TRUE(OfThisPage(all[k])) << Describe(all[k]) << " breaks the page's run";
}

// Pins the neighbours of this page's run. Controls stack in the order they are made, so a control
// moved across the run would change what lies over what. The run must start sixth, right after
// CST(28), and be followed by ERA(0), still within step 6.
TEST(ColorNameCreationOrder, OtherControlsKeepTheirPlaces) {
    const std::vector<Made> all = Flatten(shell::CreationOrder());
    const std::vector<Made> opening = {{0, "MouseCVRA", -1}, {0, "MouseCV", -1}, {0, "TP", -1},
                                       {0, "PPBack", -1},    {0, "CST", 28},     {0, "ST", 3}};
    ASSERT_GE(all.size(), opening.size());
    for (size_t k = 0; k < opening.size(); ++k)
        EXPECT_EQ(all[k], opening[k]) << Describe(all[k]);

    // Finds the first control with this set and index, or the end of the list if there is none, so
    // each result is asserted before it is dereferenced.
    auto at = [&](const char* set, int index) {
        return std::find_if(all.begin(), all.end(),
                            [&](const Made& m) { return m.set == set && m.index == index; });
    };
    const auto last = at("CRA", kEntryCount - 1);
    ASSERT_NE(last, all.end());
    ASSERT_NE(std::next(last), all.end());
    EXPECT_EQ(*std::next(last), (Made{6, "ERA", 0})) << "the JIS English page follows";

    const auto speak = at("SpeakPM0", -1);
    ASSERT_NE(speak, all.end());
    EXPECT_EQ(speak->step, 17);
    EXPECT_EQ(*std::prev(speak), (Made{17, "RGBRA", 1}));
    ASSERT_NE(std::next(speak), all.end());
    EXPECT_EQ(*std::next(speak), (Made{17, "JRA", 147}));
}

}  // namespace
}  // namespace colorname
