/*
 * Checks the table behind the French colours page against its design. Entries carry a swatch's
 * colour, code, names and place; runs group consecutive entries beside a code column and a name
 * column; headings stand above some of the runs. The tests check the entries first, then how runs
 * and headings line up with the swatches they refer to by index. The last one joins the table's
 * tab numbers with the shell's creation order, so a change to either has to keep both in step.
 */
#include "catalogues/french/FrenchTable.h"

#include "shell/CreationOrder.h"
#include "tests/support/PrintedCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace french {
namespace {

// The one entry whose printed code is in lower case, which the code check has to be told about.
constexpr int kLowerCaseCodeEntry = 128;

// Strict comparisons mean that rectangles which only touch don't overlap: one from 0 with width 24
// and one starting at 24 give 24 < 24, which is false.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(FrenchEntries, IndexesRunFromZeroInSwatchOrder) {
    // Stops the test before the loop reads past the end of a shorter table.
    ASSERT_EQ(kEntries.size(), 144u);
    for (int i = 0; i < kEntryCount; ++i) EXPECT_EQ(kEntries[i].index, i);
}

// Six fills once repeated a neighbour's colour; now every swatch, code, clipboard and editor agree.
TEST(FrenchEntries, PrintedCodeNamesTheSwatchColour) {
    for (const CatalogEntry& e : kEntries) {
        SCOPED_TRACE(e.index);
        testing_support::ExpectCodeNamesColour(e.code, e.colour, e.index == kLowerCaseCodeEntry);
    }
    EXPECT_STREQ(kEntries[kLowerCaseCodeEntry].code, "43262f");
}

TEST(FrenchEntries, KnownEntriesStandAsWritten) {
    struct Case {
        int index;
        uint32_t colour;
        const char* name;
        const char* french;
    };
    // Hand-written samples to catch a shifted or retyped row. Entries 3 and 55 share the same
    // colour and names on purpose here, so a repeated row is not an error in itself.
    const Case cases[] = {
        {0, 0xAB4A20, "コニャック色", "Cognac"},
        {3, 0xCE6009, "レンガ色", "Brique"},
        {10, 0xDD5866, "椿の赤", "Camelia"},
        {12, 0xDA006E, "ラズベリー色", "Framboise"},
        {14, 0xD53E62, "薔薇色", "Barairo"},
        {36, 0xDA1334, "モルヴァルピンク", "Ondine MaurevallePeche"},
        {38, 0xFEC34C, "ブロンド", "BLOND"},
        {47, 0xFFBC00, "トウモロコシ色", "Mais"},
        {48, 0xF7AD2E, "蜂蜜", "Miel"},
        {53, 0xE6BE9F, "ベルヴォワールのベージュ", "Beige belvoire"},
        {55, 0xCE6009, "レンガ色", "Brique"},
        {64, 0xD5B489, "サーブル砂色", "D5B489"},
        {69, 0xC39B66, "フランス軍服", "French MilitaryColor"},
        {80, 0x7E7C73, "ねずみ色", "Souris"},
        {81, 0x7E5324, "胡桃色", "Noix"},
        {89, 0xA6C486, "若葉色", "jeune feuille"},
        {93, 0x89ACD7, "勿忘草色", "Wasurenagusairo"},
        {96, 0x709365, "苔色Lichen", "Lichen"},
        {102, 0x00A8BA, "コートダジュール青", "Bleu de Cote d'Azur"},
        {119, 0x313642, "アルドアーズ石盤石", "石Ardoise"},
        {121, 0x4753A7, "王様のブルー", "Bleu Royal"},
        {128, 0x43262F, "ボルドーワイン赤", "Bordeaux Red"},
        {143, 0xBB262E, "赤い太陽", "Rouge Sang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const CatalogEntry& e = kEntries[c.index];
        EXPECT_EQ(e.colour, platform::Color(c.colour));
        EXPECT_STREQ(e.name, c.name);
        EXPECT_STREQ(e.frenchName, c.french);
    }
}

TEST(FrenchEntries, NamesAreFilledOneLineAndUnaccented) {
    for (const CatalogEntry& e : kEntries) {
        SCOPED_TRACE(e.index);
        EXPECT_GT(std::strlen(e.name), 0u);
        EXPECT_GT(std::strlen(e.frenchName), 0u);
        EXPECT_EQ(std::strpbrk(e.name, "\r\n"), nullptr);
        EXPECT_EQ(std::strpbrk(e.frenchName, "\r\n"), nullptr);
        // Only entry 119's French name holds a non-Latin letter, its leading kanji.
        const std::string_view french = e.frenchName;
        // A kanji is stored in bytes from 0x80 up. Where plain char is signed these would be
        // negative and pass the comparison, hence the cast to unsigned.
        const bool ascii = std::all_of(french.begin(), french.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        EXPECT_EQ(ascii, e.index != 119) << french;
    }
}

TEST(FrenchSwatches, ColumnsLeftEdgesAndTopsFollowTheGrid) {
    for (const CatalogEntry& e : kEntries) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(e.rect.width, 24);
        EXPECT_EQ(e.rect.height, 12);
        const int i = e.index;
        // The left edge depends on the index alone and steps by a single point inside two of the
        // columns: entry 20 stands at 156 and 21 at 157, entry 114 at 684 and 115 at 683.
        const int left = i <= 20 ? 156 : i <= 37 ? 157 : i <= 73 ? 342 : i <= 110 ? 517 : i <= 114 ? 684 : 683;
        EXPECT_EQ(e.rect.left, left);
        EXPECT_EQ(DesignTopLeft(i), platform::Color(i == 59 ? 0xF7F9FC : 0xE6E6E6));
        EXPECT_EQ(SwatchTransparent(i), i <= 120);
    }
    // These entries open the four columns, so they share one top.
    for (int first : {0, 38, 74, 111}) EXPECT_EQ(kEntries[first].rect.top, 183) << first;
}

TEST(FrenchRuns, CoverEveryEntryOnceWithOneLineEach) {
    // The counts add up to 144. Running them up gives the first entries 0, 25, 38, 59, 74, 86,
    // 101, 111 and 124, which other tests here rely on.
    const int counts[kRunCount] = {25, 13, 21, 15, 12, 15, 10, 13, 20};
    int next = 0;
    for (int k = 0; k < kRunCount; ++k) {
        const french::Run& r = kRuns[k];
        SCOPED_TRACE("run " + std::to_string(k));
        EXPECT_EQ(r.first, next) << "runs follow each other without gaps";
        EXPECT_EQ(r.count, counts[k]);
        // Run k owns the code and name labels numbered 8 + k, so the nine runs use 8 to 16.
        EXPECT_EQ(r.code.index, 8 + k);
        EXPECT_EQ(r.name.index, 8 + k);
        EXPECT_STREQ(r.code.text, "") << "the lines are made from the entries";
        EXPECT_STREQ(r.name.text, "");
        next = r.first + r.count;
    }
    EXPECT_EQ(next, kEntryCount);
}

// Each run's swatches stand under each other between its two columns.
TEST(FrenchRuns, SwatchesStepDownBesideTheirColumns) {
    for (const french::Run& r : kRuns) {
        SCOPED_TRACE("EST(" + std::to_string(r.code.index) + ")");
        const platform::Rect& firstSwatch = kEntries[r.first].rect;
        const platform::Rect& code = r.code.rect;
        const platform::Rect& name = r.name.rect;
        EXPECT_EQ(code.width, 38);
        // The code column is 38 wide and ends 2 to 6 points inside the swatch. For a swatch at 156
        // its left edge may therefore lie from 120 to 124.
        const int reach = code.left + code.width - firstSwatch.left;
        EXPECT_GE(reach, 2) << "a code column reaches a few points into its swatches";
        EXPECT_LE(reach, 6);
        // Measured from the swatch's right edge: a swatch at 156 ends at 180, so its names begin
        // between 182 and 185.
        const int gap = name.left - (firstSwatch.left + firstSwatch.width);
        EXPECT_GE(gap, 2);
        EXPECT_LE(gap, 5);
        EXPECT_TRUE(name.width == 100 || name.width == 110 || name.width == 130) << name.width;
        EXPECT_LE(std::abs(code.top - firstSwatch.top), 5);
        for (int i = r.first + 1; i < r.first + r.count; ++i) {
            // Swatches are 12 high, so a step of 12 lets them touch and a smaller one would make
            // them overlap.
            const int step = kEntries[i].rect.top - kEntries[i - 1].rect.top;
            EXPECT_GE(step, 12) << i;
            EXPECT_LE(step, 16) << i;
        }
        EXPECT_TRUE(r.code.multiline && r.name.multiline);
        EXPECT_EQ(r.code.font.size, 10);
        EXPECT_STREQ(r.code.font.name, "Osaka−等幅");
        EXPECT_TRUE(r.code.visible && r.name.visible);
    }
}

TEST(FrenchRuns, NameLinesMayRunUpToTheNextCodeColumn) {
    // Runs in the same column share a limit, apart from the first two, which differ by one point.
    // With the limit 307 and a name column starting at 182, nameFit has to be 307 - 4 - 182 = 121.
    const int right[kRunCount] = {307, 308, 483, 483, 650, 650, 650, 884, 884};
    for (int k = 0; k < kRunCount; ++k)
        EXPECT_EQ(kRuns[k].name.rect.left + kRuns[k].nameFit + 4, right[k]) << "JST(" << 8 + k << ")";
}

TEST(FrenchHeadings, StandAboveTheFirstSwatchOfTheirRunHiddenUntilTheReveal) {
    // Maps a heading's ST number to the first entry of its run. Entries 74 and 111 are missing
    // because runs 4 and 7 have no heading.
    const std::map<int, int> heads = {{15, 0}, {16, 25}, {17, 38}, {18, 59}, {19, 86}, {20, 101}, {9, 124}};
    ASSERT_EQ(kHeadings.size(), heads.size());
    for (const Heading& h : kHeadings) {
        SCOPED_TRACE("ST(" + std::to_string(h.label.index) + ")");
        ASSERT_TRUE(heads.count(h.label.index));
        const platform::Rect& swatch = kEntries[heads.at(h.label.index)].rect;
        EXPECT_EQ(h.label.rect.height, 14);
        EXPECT_LE(h.label.rect.top + h.label.rect.height, swatch.top + 1) << "at most the swatch's top edge";
        // A heading is 14 high, so 13 lets it reach one point into the swatch and 18 leaves a gap
        // of 4.
        EXPECT_GE(swatch.top - h.label.rect.top, 13);
        EXPECT_LE(swatch.top - h.label.rect.top, 18);
        EXPECT_FALSE(h.label.visible);
        EXPECT_FALSE(h.label.multiline);
        EXPECT_EQ(h.label.font.size, 12);
        EXPECT_STREQ(h.tooltip, h.label.index == 19 ? "白/灰色/焦茶" : "");
    }
    EXPECT_STREQ(kTitle.text, "フランス伝統色(147色)");
    EXPECT_TRUE(kTitle.visible);
    EXPECT_TRUE(kTitle.font.bold);
    EXPECT_FALSE(kPM3.visible);
    EXPECT_EQ(kPM3.selectedRow, 0);
}

// Columns 3 and 4 begin without a heading: nothing of the page stands above their first lines.
TEST(FrenchHeadings, TopsOfTheLastTwoColumnsAreBare) {
    for (const Heading& h : kHeadings) {
        for (int run : {4, 7}) {
            const platform::Rect& code = kRuns[run].code.rect;
            // The strip runs from 150 down to the first code line. Its width of 200 spans the code
            // column, the swatch and the name column, which together take at most 195 within the
            // limits checked above.
            const platform::Rect above{code.left, 150, 200, code.top - 150};
            EXPECT_FALSE(Overlap(h.label.rect, above)) << "ST(" << h.label.index << ")";
        }
    }
}

// One made control, flattened out of the creation-order rows.
struct Made {
    std::string set;
    int index;
    bool operator==(const Made&) const = default;
};

// EST, JST, ST and STTitle are shared with other pages, so their indexes decide which controls
// count here. The ranges are open upwards: a control added with a higher index is let in and
// upsets the size check until the table has it too.
bool OfThisPage(const shell::MakeRow& row, int index) {
    const std::string_view set = row.set;
    if (set == "FRA" || set == "PM3") return true;
    if (set == "EST" || set == "JST") return index >= 8;
    if (set == "ST") return index == 9 || index >= 15;
    return set == "STTitle" && index == 9;
}

// The page's tab order is its creation order: the numbers rise along it from FRA(0) to EST(9).
TEST(FrenchCreationOrder, FollowsTheTabOrderOfTheDesign) {
    std::map<std::pair<std::string, int>, int> tab;
    for (const CatalogEntry& e : kEntries) tab[{"FRA", e.index}] = e.tabIndex;
    for (const french::Run& r : kRuns) {
        tab[{"EST", r.code.index}] = r.codeTabIndex;
        tab[{"JST", r.name.index}] = r.nameTabIndex;
    }
    for (const Heading& h : kHeadings) tab[{"ST", h.label.index}] = h.tabIndex;
    tab[{"STTitle", 9}] = kTitleTabIndex;
    // PM3 is a single control, not a member of a numbered set, and goes by index -1. Its creation
    // row has to use the same number for the lookup to succeed.
    tab[{"PM3", -1}] = kPM3.tabIndex;
    ASSERT_EQ(tab.size(), 144u + 18u + 7u + 1u + 1u);

    std::vector<Made> made;
    std::map<int, int> steps;
    // A row stands for all indexes from first to last, both included. Controls of other pages are
    // dropped before they are counted, so steps holds this page's share of each step.
    for (const shell::MakeRow& row : shell::CreationOrder()) {
        for (int i = row.first; i <= row.last; ++i) {
            if (!OfThisPage(row, i)) continue;
            made.push_back({row.set, i});
            ++steps[row.step];
        }
    }
    ASSERT_EQ(made.size(), tab.size());
    // Sorting a copy by tab number and comparing it with the original shows whether the creation
    // order already rises. at() throws for a control that has no tab number instead of quietly
    // adding one with 0.
    std::vector<Made> byTab(made);
    std::sort(byTab.begin(), byTab.end(), [&](const Made& a, const Made& b) {
        return tab.at({a.set, a.index}) < tab.at({b.set, b.index});
    });
    EXPECT_EQ(made, byTab);
    EXPECT_EQ(tab.at({"FRA", 0}), 0);
    EXPECT_EQ(tab.at({"EST", 9}), 178);
    EXPECT_EQ(made.back(), (Made{"EST", 9}));

    // A set drops repeated numbers, so its size matches the map's only if no two controls share
    // one.
    std::set<int> used;
    for (const auto& [control, number] : tab) used.insert(number);
    for (int unused : {42, 44, 83, 84, 86, 170, 171, 172}) EXPECT_EQ(used.count(unused), 0u) << unused;
    EXPECT_EQ(used.size(), tab.size()) << "no number serves two controls";
    // The numbers run from 0 to 178, which is 179 places: 171 controls and the 8 unused numbers
    // listed above.
    EXPECT_EQ(*used.rbegin() - *used.begin() + 1, int(used.size()) + 8);
    // Steps 19 to 24 build the page (step 19 begins with the editor's CST(27)).
    EXPECT_EQ((std::map<int, int>{{19, 29}, {20, 30}, {21, 30}, {22, 30}, {23, 30}, {24, 22}}), steps);
}

}  // namespace
}  // namespace french
