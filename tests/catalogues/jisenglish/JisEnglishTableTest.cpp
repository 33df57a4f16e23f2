// The JIS English page's design table checked against itself and against the window's
// creation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalogues/jisenglish/JisEnglishTable.h"
#include "platform/core/ColorCode.h"
#include "shell/CreationOrder.h"
#include "tests/support/DesignChecks.h"
#include "tests/support/MadeControls.h"

namespace jisenglish {
namespace {

// Left, top, width and height, so the panel reaches from 34 to 884 across and from 120 to 800
// down.
constexpr platform::Rect kTabPanel{34, 120, 850, 680};

using testing_support::Inside;
using testing_support::Overlap;

// Works on its own copy: remove moves the kept characters forward and erase cuts off the leftover
// tail. Only the plain space is dropped.
std::string WithoutSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// The sizes are compared first because this form of std::equal takes no end for the second string
// and would read past a shorter one. The casts matter too, since tolower is undefined for negative
// char values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The web-safe cell n (1 to 216) as the tab panel places it.
platform::Rect WebCell(int n) {
    // The cells fill rows of 36, starting one width to the right of the hidden template. Cell 1
    // has m = 0 and stands at 172 + 16 = 188, 675; cell 37 has m = 36 and begins the second row at
    // 188, 685; cell 216 has m = 215, column 35 and row 5, and stands at 748, 725.
    const int m = n - 1;
    const platform::Rect& t = kWRATemplate.rect;
    return {t.left + t.width * (m % kWebColumns + 1), t.top + t.height * (m / kWebColumns), t.width,
            t.height};
}

// The tests below fetch entries by number straight from the array, which is right only while
// position and index agree. An alpha of 0 is what counts as opaque here.
TEST(JisEnglishEntries, IndexesRunFromZeroAndEveryColourIsOpaque) {
    for (int i = 0; i < kEntryCount; ++i) {
        EXPECT_EQ(kEntries[size_t(i)].index, i);
        EXPECT_EQ(kEntries[size_t(i)].colour.Alpha(), 0) << i;
        EXPECT_EQ(kEntries[size_t(i)].rect.width, catalogues::kSwatchWidth) << i;
        EXPECT_EQ(kEntries[size_t(i)].rect.height, catalogues::kSwatchHeight) << i;
    }
}

// Every printed code is the code of its own swatch's colour: the design documents no
// difference between the two.
TEST(JisEnglishEntries, PrintedCodesAreTheSwatchColours) {
    // Limited to the named entries, because the sixteen standard colours print no code to compare.
    for (const CatalogEntry& e : NamedEntries()) EXPECT_EQ(e.code, platform::ColorCode(e.colour)) << e.index;
}

// Filled names without line breaks give each name list one row per entry, 138 in all.
TEST(JisEnglishEntries, EveryNameIsFilledAndNoneBreaksARow) {
    EXPECT_EQ(kEntries.size(), 138u);
    for (const CatalogEntry& e : kEntries) {
        SCOPED_TRACE(e.index);
        // Entries 0 to 121 are the named ones and 122 to 137 the standard colours. Both kinds need
        // a picked and a spoken name, but only the first kind prints anything.
        const bool named = e.index < kNamedCount;
        EXPECT_EQ(std::strlen(e.code) > 0, named) << "only the named entries print a code";
        EXPECT_EQ(std::strlen(e.name) > 0, named) << "only the named entries print a name";
        EXPECT_GT(std::strlen(e.pickedName), 0u);
        EXPECT_GT(std::strlen(e.spokenName), 0u);
        // The empty code and name of a standard colour pass this search, since an empty string
        // contains no line break.
        for (const char* text : {e.code, e.name, e.pickedName, e.spokenName}) {
            EXPECT_EQ(std::strchr(text, '\r'), nullptr) << text;
            EXPECT_EQ(std::strchr(text, '\n'), nullptr) << text;
        }
    }
}

// Groups the named entries by colour and keeps the groups with more than one member. Entries are
// added in index order, so each group is sorted, for example {15, 16} for 0xDF3447. A third entry
// of the same colour would make a group of three and fail the comparison.
TEST(JisEnglishEntries, OnlyTheDocumentedPairsShareAColour) {
    std::map<uint32_t, std::vector<int>> byColour;
    for (const CatalogEntry& e : NamedEntries()) byColour[e.colour.value].push_back(e.index);
    std::set<std::vector<int>> shared;
    for (const auto& [colour, entries] : byColour)
        if (entries.size() > 1) shared.insert(entries);
    EXPECT_EQ(shared,
              (std::set<std::vector<int>>{{15, 16}, {53, 55}, {89, 90}, {108, 109}, {120, 121}}));
}

// The second value insert returns is false when the name was there already. The three kinds of
// name have a set each, so a name may recur in another role. Standard colours stay out, since they
// do repeat named entries: 122 is Black like 121.
TEST(JisEnglishEntries, NoNameOccursTwiceAmongTheNamedEntries) {
    std::set<std::string> printed, picked, spoken;
    for (const CatalogEntry& e : NamedEntries()) {
        EXPECT_TRUE(printed.insert(e.name).second) << e.name;
        EXPECT_TRUE(picked.insert(e.pickedName).second) << e.pickedName;
        EXPECT_TRUE(spoken.insert(e.spokenName).second) << e.spokenName;
    }
}

// The spoken name is the printed one with spaces between the words; four differ in the case
// of one letter, and the misspellings stand as printed.
TEST(JisEnglishEntries, SpokenNamesAreThePrintedNamesSpacedOut) {
    // Entries whose joined spoken name differs from the printed one in case: 16 is spoken "Tomato
    // red", which joins to "Tomatored" against the printed "TomatoRed".
    const std::set<int> otherCase = {16, 35, 38, 114};
    for (const CatalogEntry& e : NamedEntries()) {
        SCOPED_TRACE(e.index);
        const std::string joined = WithoutSpaces(e.spokenName);
        // Checks both directions: an entry in the list must differ and an entry outside it must
        // match exactly, so a corrected name also needs its number taken out of the list.
        EXPECT_EQ(joined == e.name, !otherCase.count(e.index)) << e.spokenName;
        EXPECT_TRUE(SameIgnoringCase(joined, e.name)) << e.spokenName;
        // Needs its own check, because removing the spaces hides a doubled one from the
        // comparisons above.
        EXPECT_EQ(std::string(e.spokenName).find("  "), std::string::npos);
    }
    struct Case {
        int index;
        const char *printed, *picked, *spoken;
    };
    // Samples with the exact spelling. Entry 94 shows that a small letter alone is no exception:
    // "Ultra Marine blue" joins to "UltraMarineblue", just as it is printed.
    const Case cases[] = {
        {1, "CochinealRed", "コチニールレッド", "Cochineal Red"},
        {16, "TomatoRed", "トマトレッド", "Tomato red"},
        {56, "CanaryYellow", "カナリヤ", "Canary Yellow"},
        {94, "UltraMarineblue", "ウルトラマリンブルー", "Ultra Marine blue"},
        {114, "AshGrey", "アッシュグレイ", "ash Grey"},
        {119, "CharcoalGey", "チャコールグレイ", "Charcoal Gey"},
        {121, "Black", "ブラック", "Black"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(kEntries[size_t(c.index)].name, c.printed);
        EXPECT_STREQ(kEntries[size_t(c.index)].pickedName, c.picked);
        EXPECT_STREQ(kEntries[size_t(c.index)].spokenName, c.spoken);
    }
}

TEST(JisEnglishEntries, StandardColoursAreTheSixteenHtmlColours) {
    struct Case {
        uint32_t colour;
        const char *picked, *spoken;
        int sameNamesAs;  // a named entry with the same two names, or -1
    };
    // Row k stands for entry 122 + k, so the order of the rows matters. The sixth, 0xFF0000, is
    // entry 127 and shares both names with entry 15, whose colour is 0xDF3447.
    const Case cases[kStandardCount] = {
        {0x000000, "ブラック", "Black", 121},  {0x808080, "グレー", "Gray", -1},
        {0xC0C0C0, "シルバー", "Silver", -1},  {0xFFFFFF, "ホワイト", "White", 108},
        {0x800000, "マルーン", "Maroon", 17},  {0xFF0000, "レッド", "Red", 15},
        {0x800080, "パープル", "Purple", 104}, {0xFF00FF, "フクシャ", "Fuchsia", -1},
        {0x008000, "グリーン", "Green", 67},   {0x00FF00, "ライム", "Lime", -1},
        {0x808000, "オリーブ", "Olive", 58},   {0xFFFF00, "イエロー", "Yellow", 53},
        {0x000080, "ネイビイ", "Navy", -1},    {0x0000FF, "ブルー", "Blue", 87},
        {0x008080, "ティール", "Teal", -1},    {0x00FFFF, "アクア", "Aqua", -1},
    };
    for (int k = 0; k < kStandardCount; ++k) {
        const CatalogEntry& e = kEntries[size_t(kNamedCount + k)];
        const Case& c = cases[k];
        SCOPED_TRACE(e.index);
        EXPECT_EQ(e.colour, platform::Color(c.colour));
        EXPECT_STREQ(e.pickedName, c.picked);
        EXPECT_STREQ(e.spokenName, c.spoken);
        // Looks for a named entry that matches in either name, then demands that the other name
        // matches as well and that the colour differs. Entry 125, for instance, is 0xFFFFFF and
        // finds 108, which is 0xF0F0F0. The value stays -1 when nothing matches, and a second
        // match fails before it replaces the first.
        int same = -1;
        for (const CatalogEntry& n : NamedEntries())
            if (std::strcmp(n.pickedName, e.pickedName) == 0 ||
                std::strcmp(n.spokenName, e.spokenName) == 0) {
                EXPECT_EQ(same, -1) << "one named entry at most";
                same = n.index;
                EXPECT_STREQ(n.pickedName, e.pickedName);
                EXPECT_STREQ(n.spokenName, e.spokenName);
                EXPECT_NE(n.colour, e.colour);
            }
        EXPECT_EQ(same, c.sameNamesAs);
    }
}

TEST(JisEnglishLayout, ColumnsHoldTheirEntriesInIndexOrder) {
    const int lefts[kColumnCount] = {156, 326, 495, 666};
    const int counts[kColumnCount] = {30, 30, 30, 32};
    // Carries the index at which the next column has to begin: 0, 30, 60, 90 and finally 122, the
    // number of named entries.
    int next = 0;
    for (int k = 0; k < kColumnCount; ++k) {
        const Column& c = kColumns[size_t(k)];
        SCOPED_TRACE("column " + std::to_string(k + 1));
        EXPECT_EQ(c.first, next) << "columns follow each other without gaps";
        EXPECT_EQ(c.count, counts[k]);
        // The four code labels come first and the four name labels after them, so column k uses
        // labels k and k + 4.
        EXPECT_EQ(c.codeLabel, k);
        EXPECT_EQ(c.nameLabel, k + kColumnCount);
        next = c.first + c.count;
        // Entry 60, the first of the third column, stands one point to the right of the others
        // below it.
        for (const CatalogEntry& e : ColumnEntries(c))
            EXPECT_EQ(e.rect.left, e.index == 60 ? 496 : lefts[k]) << "entry " << e.index;
        EXPECT_EQ(ColumnEntries(c).front().rect.top, 183);
    }
    EXPECT_EQ(next, kNamedCount);
}

// Neighbours stand 13 to 15 apart down a column, with one step of 17 from 107 to 108.
TEST(JisEnglishLayout, SwatchTopsStepIrregularlyDownEachColumn) {
    for (const Column& c : kColumns) {
        // Starts at the column's second entry, so the jump from the foot of one column to the head
        // of the next is not measured.
        for (int i = c.first + 1; i < c.first + c.count; ++i) {
            const int step = kEntries[size_t(i)].rect.top - kEntries[size_t(i - 1)].rect.top;
            if (i == 108)
                EXPECT_EQ(step, 17);
            else
                EXPECT_TRUE(step >= 13 && step <= 15) << "entry " << i << " steps " << step;
        }
    }
}

// One row from 257 to 659, 25 apart but 26 at three places.
TEST(JisEnglishLayout, StandardColoursStandInOneRow) {
    // The steps add up to the end of the row: 257 + 12 * 25 + 3 * 26 = 635 for the last left edge,
    // and a width of 24 brings it to 659.
    EXPECT_EQ(kEntries[kNamedCount].rect.left, 257);
    for (int i = kNamedCount; i < kEntryCount; ++i) {
        const platform::Rect& r = kEntries[size_t(i)].rect;
        EXPECT_EQ(r.top, 754) << i;
        // The first swatch of the row has no neighbour to its left; the entry before it belongs to
        // the last column.
        if (i == kNamedCount) continue;
        const int step = r.left - kEntries[size_t(i - 1)].rect.left;
        EXPECT_EQ(step, (i == 125 || i == 131 || i == 137) ? 26 : 25) << i;
    }
    EXPECT_EQ(kEntries[kEntryCount - 1].rect.left + catalogues::kSwatchWidth, 659);
}

// Puts the 138 swatches and 216 cells into one list, so swatches are tested against cells as well
// as among themselves. Each rectangle carries its control's name for the failure text.
TEST(JisEnglishLayout, NoTwoSwatchesOrCellsOverlapAndAllLieInTheTabPanel) {
    std::vector<std::pair<std::string, platform::Rect>> rects;
    for (const CatalogEntry& e : kEntries)
        rects.emplace_back("ERA(" + std::to_string(e.index) + ")", e.rect);
    for (int n = 1; n <= kWebCellCount; ++n)
        rects.emplace_back("WRA(" + std::to_string(n) + ")", WebCell(n));
    for (size_t a = 0; a < rects.size(); ++a) {
        EXPECT_TRUE(Inside(rects[a].second, kTabPanel)) << rects[a].first;
        // Begins after a, so each pair is compared once and no rectangle is compared with itself.
        for (size_t b = a + 1; b < rects.size(); ++b)
            EXPECT_FALSE(Overlap(rects[a].second, rects[b].second))
                << rects[a].first << " " << rects[b].first;
    }
}

TEST(JisEnglishLabels, LabelsShareOneLookAndTakeTheirTextFromTheEntries) {
    for (int i = 0; i < kLabelCount; ++i) {
        SCOPED_TRACE(i);
        const platform::LabelDesign& d = kEST[size_t(i)];
        EXPECT_EQ(d.index, i);
        // The design leaves the text empty because the lines come from the entries; text put here
        // would be a second source for them.
        EXPECT_STREQ(d.text, "");
        // The name contains the minus sign U+2212 and not a hyphen. The two look alike, so it is
        // written as an escape.
        EXPECT_STREQ(d.font.name, "Osaka\u2212等幅");
        EXPECT_EQ(d.font.size, 10);
        EXPECT_FALSE(d.font.bold || d.font.italic || d.font.underline);
        EXPECT_TRUE(d.multiline);
        EXPECT_TRUE(d.visible);
        EXPECT_EQ(d.textColor, platform::Color(0x191919));
        // The distance between two lines, on which the alignment with the swatches further down is
        // reckoned.
        EXPECT_EQ(d.linePitch, 14);
        EXPECT_TRUE(Inside(d.rect, kTabPanel));
    }
}

// A code label ends at, or up to 2 points inside, its swatches' left edge; a name label begins
// 8 points right of their right edge.
TEST(JisEnglishLabels, LabelsStandBesideTheirColumn) {
    const int nameWidths[kColumnCount] = {80, 85, 90, 80};
    for (int k = 0; k < kColumnCount; ++k) {
        const Column& c = kColumns[size_t(k)];
        SCOPED_TRACE("column " + std::to_string(k + 1));
        const platform::Rect& code = kEST[size_t(c.codeLabel)].rect;
        const platform::Rect& name = kEST[size_t(c.nameLabel)].rect;
        // Taken from the column's second entry, because the first of the third column is the one
        // that stands a point off.
        const int swatchLeft = kEntries[size_t(c.first + 1)].rect.left;
        EXPECT_EQ(code.width, 38);
        EXPECT_GE(code.left + code.width - swatchLeft, 0);
        EXPECT_LE(code.left + code.width - swatchLeft, 2);
        // The swatch width of 24 plus the gap of 8, so the first column's names begin at 156 + 32
        // = 188.
        EXPECT_EQ(name.left, swatchLeft + 32);
        EXPECT_EQ(name.width, nameWidths[k]);
    }
}

// Line k of a label starts 14 k below its top; its swatch's top lies 2 to 6 lower, so each
// code and name stands level with its own swatch, in all eight labels (EST(2) included), and
// the box holds every line.
TEST(JisEnglishLabels, EveryLineIsLevelWithItsSwatch) {
    for (const Column& c : kColumns) {
        for (int label : {c.codeLabel, c.nameLabel}) {
            SCOPED_TRACE("EST(" + std::to_string(label) + ")");
            const platform::LabelDesign& d = kEST[size_t(label)];
            EXPECT_EQ(d.rect.top, 179);
            // The longer box is for the last column: 32 lines of 14 take 448 of its 450, while 30
            // lines take 420 of 430.
            EXPECT_EQ(d.rect.height, c.count == 32 ? 450 : 430);
            EXPECT_LE(c.count * d.linePitch, d.rect.height);
            for (int k = 0; k < c.count; ++k) {
                // The first line of each label starts at 179 and its swatch at 183, which gives 4.
                // Swatch steps vary from 13 to 15 against a fixed pitch of 14, so the difference
                // drifts down the column; the range bounds the drift as a whole, not the single
                // step.
                const int below =
                    kEntries[size_t(c.first + k)].rect.top - (d.rect.top + k * d.linePitch);
                EXPECT_TRUE(below >= 2 && below <= 6)
                    << "line " << k << ": swatch " << below << " below";
            }
        }
    }
}

TEST(JisEnglishLabels, Titles) {
    struct Case {
        int index;
        platform::Rect rect;
        const char* text;
        int size;
        bool multiline;
    };
    // The indexes are not consecutive: 0 and 2 are no titles of this page, which the check after
    // the loop confirms.
    const Case cases[] = {
        {1, {145, 155, 150, 20}, "英名JIS慣用色(122色)", 14, false},
        {3, {161, 647, 75, 20}, "WebColor", 14, false},
        {4, {248, 648, 250, 17}, "安心して使えるWebセーフカラー216色", 12, true},
        {5, {157, 751, 100, 17}, "標準カラー16色", 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const platform::LabelDesign* d = TitleDesign(c.index);
        // Stops the test here on a null design, since the lines below read through the pointer.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->index, c.index);
        EXPECT_STREQ(d->text, c.text);
        EXPECT_EQ(d->rect.left, c.rect.left);
        EXPECT_EQ(d->rect.top, c.rect.top);
        EXPECT_EQ(d->rect.width, c.rect.width);
        EXPECT_EQ(d->rect.height, c.rect.height);
        EXPECT_STREQ(d->font.name, "System");
        EXPECT_EQ(d->font.size, c.size);
        EXPECT_TRUE(d->font.bold);
        EXPECT_EQ(d->multiline, c.multiline);
        EXPECT_TRUE(d->visible);
        EXPECT_EQ(d->textColor, platform::Color(0x191919));
    }
    // OfThisPage decides by this null result which titles belong to the page, so a design returned
    // for another index would change the creation order test too.
    for (int other : {0, 2, 6, 7, 8, 9}) EXPECT_EQ(TitleDesign(other), nullptr) << other;
    // The standard colours' title ends where their row begins.
    EXPECT_EQ(TitleDesign(5)->rect.left + TitleDesign(5)->rect.width,
              kEntries[kNamedCount].rect.left);
}

TEST(JisEnglishWebSafe, TemplateAndCells) {
    EXPECT_EQ(kWRATemplate.index, 0);
    EXPECT_EQ(kWRATemplate.rect.left, 172);
    EXPECT_EQ(kWRATemplate.rect.top, 675);
    EXPECT_EQ(kWRATemplate.rect.width, 16);
    EXPECT_EQ(kWRATemplate.rect.height, 10);
    EXPECT_EQ(kWRATemplate.fill, platform::Color(0xE8BDA5));
    EXPECT_EQ(kWRATemplate.topLeft, platform::Color(0xEEEEEE));
    EXPECT_EQ(kWRATemplate.bottomRight, platform::Color(0x888888));
    EXPECT_EQ(kWRATemplate.border, 1);
    // The template only lends its look and place to the cells; it stays hidden, and cell 1 begins
    // one width to its right.
    EXPECT_FALSE(kWRATemplate.visible);
    EXPECT_EQ(kWebCellCount, 216);
    // Six levels for each of three channels make 216 colours, and five steps of 51 lead from 0 to
    // 255. A change to one of these constants has to keep both equations.
    EXPECT_EQ(kWebLevels * kWebLevels * kWebLevels, kWebCellCount);
    EXPECT_EQ(kWebLevelStep * (kWebLevels - 1), 255);
    // The block from 188, 675 to 764, 735 lies between the titles and the standard row.
    EXPECT_EQ(WebCell(1).left, 188);
    // 16 and 10 are the cell's width and height, so these are the right and lower edges of the
    // block: 748 + 16 and 725 + 10.
    EXPECT_EQ(WebCell(216).left + 16, 764);
    EXPECT_EQ(WebCell(216).top + 10, 735);
    for (int n = 1; n <= kWebCellCount; ++n) {
        // These are the four indexes for which TitleDesign gives a design; any other would give
        // null and must not be read here.
        for (int t : {1, 3, 4, 5})
            EXPECT_FALSE(Overlap(WebCell(n), TitleDesign(t)->rect)) << n << " " << t;
        for (const platform::LabelDesign& d : kEST) EXPECT_FALSE(Overlap(WebCell(n), d.rect)) << n;
    }
}

// Row 0 is also the row the pick tests expect before a swatch is pressed.
TEST(JisEnglishNameLists, HiddenListsAtRowZero) {
    for (const platform::NameListDesign* d : {&kPM1Design, &kSpeakPM1Design}) {
        SCOPED_TRACE(d->name);
        EXPECT_FALSE(d->visible);
        EXPECT_EQ(d->selectedRow, 0);
        EXPECT_TRUE(Inside(d->rect, kTabPanel));
    }
    EXPECT_STREQ(kPM1Design.name, "PM1");
    EXPECT_STREQ(kSpeakPM1Design.name, "SpeakPM1");
}

using testing_support::Flatten;
using testing_support::Made;

// Tells the page's controls from the others in the window's list. ERA and the two name lists count
// whole, EST only for the eight labels, STTitle only where this page has a design, and WRA only
// for the template at index 0.
bool OfThisPage(const Made& m) {
    if (m.set == "ERA" || m.set == "PM1" || m.set == "SpeakPM1") return true;
    if (m.set == "EST") return m.index >= 0 && m.index < kLabelCount;
    if (m.set == "STTitle") return TitleDesign(m.index) != nullptr;
    if (m.set == "WRA") return m.index == 0;
    return false;
}

// The page's 153 controls in creation order, which is their tab order, each in its step.
TEST(JisEnglishCreationOrder, PageControlsInTheirStepsAndOrder) {
    // Each row gives step, set, first and last index, with -1 for a control that stands alone. The
    // order is the point of the test and not sorted by index: EST(1) comes before EST(0), and the
    // swatches are split over several steps.
    const shell::MakeRow runs[] = {
        {6, "ERA", 0, 23},     {7, "ERA", 24, 53},       {8, "ERA", 54, 83},
        {9, "ERA", 84, 113},   {10, "ERA", 114, 119},    {11, "PM1", -1, -1},
        {11, "EST", 1, 1},     {11, "EST", 0, 0},        {11, "EST", 2, 7},
        {11, "STTitle", 1, 1}, {11, "ERA", 120, 121},    {15, "WRA", 0, 0},
        {15, "STTitle", 3, 3}, {15, "SpeakPM1", -1, -1}, {15, "STTitle", 4, 4},
        {15, "ERA", 122, 123}, {16, "ERA", 124, 137},    {16, "STTitle", 5, 5},
    };
    const std::vector<Made> expected = Flatten(runs);
    // 138 swatches, 8 labels, 4 titles, 2 lists and 1 template. Checking the sum first tells a
    // slip in the rows above from a wrong creation order.
    ASSERT_EQ(expected.size(), 153u);

    // Filtering keeps the relative order, so controls of other pages may stand in between without
    // upsetting the comparison.
    std::vector<Made> page;
    for (const Made& m : Flatten(shell::CreationOrder()))
        if (OfThisPage(m)) page.push_back(m);
    EXPECT_EQ(page, expected);
}

// Covers what the filtered comparison leaves out: which controls of other sets stand directly
// beside the page's own at its first and last step.
TEST(JisEnglishCreationOrder, NeighboursOfThePageInItsSteps) {
    const std::vector<Made> all = Flatten(shell::CreationOrder());
    // Gives the position of the first match, or the end of the list when there is none.
    auto at = [&](const char* set, int index) {
        return std::find_if(all.begin(), all.end(),
                            [&](const Made& m) { return m.set == set && m.index == index; });
    };
    const auto era0 = at("ERA", 0);
    ASSERT_NE(era0, all.end());
    // Makes sure that five controls come before ERA(0), so stepping back from it stays inside the
    // list.
    ASSERT_GE(era0 - all.begin(), 5);
    // The five controls before it are CRA(146) to CRA(150), in that order and in the same step.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(*(era0 - 5 + k), (Made{6, "CRA", 146 + k}));
    // JRA(0) is made between ERA(0) and ERA(1), so the run of swatches in step 6 is not unbroken
    // in the full list.
    EXPECT_EQ(*(era0 + 1), (Made{6, "JRA", 0}));
    EXPECT_EQ(*(era0 + 2), (Made{6, "ERA", 1}));
    for (const Made& m : all)
        if (m.step >= 7 && m.step <= 9)
            EXPECT_EQ(m.set, "ERA") << "steps 7 to 9 make swatches only";
    const auto last = at("ERA", 137);
    ASSERT_NE(last + 2, all.end());
    // Two places on, because STTitle(5) comes directly after the last swatch.
    EXPECT_EQ(*(last + 2), (Made{16, "ColorCV", -1}))
        << "the editor's controls follow STTitle(5)";
}

}  // namespace
}  // namespace jisenglish
