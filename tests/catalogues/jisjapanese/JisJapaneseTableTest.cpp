/*
 * Checks the constant tables behind the "JIS(日本)" page, and the window's creation order, without
 * building a window. The entries come first: other tests look them up by position, which is sound
 * only while each entry's index equals its place in kEntries. Columns refer to runs of entries by
 * first and count, so their tests step through both tables together and compare swatches with the
 * labels beside them. Expected values are mostly written out here, so a changed table entry shows
 * as a failure. The tests share constants and helpers but no changing state, so they can run in
 * any order.
 */
#include "catalogues/jisjapanese/JisJapaneseTable.h"

#include "platform/core/ColorCode.h"
#include "shell/CreationOrder.h"
#include "tests/support/DesignChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jisjapanese {
namespace {

// Given as left, top, width and height, so the panel runs from 34 to 884 across and from 120 to
// 800 down. Swatches, labels, titles and the name list must all lie inside it.
constexpr platform::Rect kTabPanel{34, 120, 850, 680};
// This swatch is 7 points high; the others are 12.
constexpr int kShortSwatch = 79;

using testing_support::Inside;
using testing_support::Overlap;

// Hiragana, and the long-vowel mark, only.
bool IsHiragana(std::string_view utf8) {
    // The accepted letters each take three bytes in UTF-8 and begin with E3, so the text is read
    // in threes. A cut-off last letter or another first byte fails.
    for (size_t i = 0; i < utf8.size(); i += 3) {
        if (i + 3 > utf8.size() || uint8_t(utf8[i]) != 0xE3) return false;
        // Joins four bits of the first byte with six of each of the others: E3 81 82 gives 0x3042,
        // あ.
        const unsigned cp = ((uint8_t(utf8[i]) & 0x0F) << 12) | ((uint8_t(utf8[i + 1]) & 0x3F) << 6) |
                            (uint8_t(utf8[i + 2]) & 0x3F);
        // The long-vowel mark, 0x30FC, lies in the katakana block, outside the hiragana range, and
        // so needs its own test.
        if (!(cp >= 0x3041 && cp <= 0x3096) && cp != 0x30FC) return false;
    }
    // An empty text skips the loop and is refused here, so a JIS entry without a reading fails.
    return !utf8.empty();
}

// Title numbers are 2, 6, 7 and 8, not positions in kTitles, so the title has to be searched for.
// An unknown number records a failure and returns the first title, which keeps the reference valid
// while the test goes on.
const platform::LabelDesign& TitleOf(int index) {
    for (const platform::LabelDesign& t : kTitles)
        if (t.index == index) return t;
    ADD_FAILURE() << "no title " << index;
    return kTitles[0];
}

TEST(JisJapaneseEntries, IndexesRunFromZeroAndOnlyTheJisEntriesArePrinted) {
    for (int i = 0; i < kEntryCount; ++i) {
        SCOPED_TRACE(i);
        const CatalogEntry& e = kEntries[size_t(i)];
        EXPECT_EQ(e.index, i);
        EXPECT_GT(std::strlen(e.name), 0u);
        EXPECT_EQ(std::strchr(e.name, '\r'), nullptr);
        // Alpha counts transparency here: zero, as in a plain 0xRRGGBB value, is a solid colour.
        EXPECT_EQ(e.colour.Alpha(), 0) << "opaque";
        // The first 147 entries are printed in the columns and need a code and a hiragana reading.
        // The code is worked out again from the colour, so the two can't drift apart.
        if (i < kJisCount) {
            EXPECT_EQ(e.code, platform::ColorCode(e.colour)) << "the printed code is the swatch's colour";
            EXPECT_TRUE(IsHiragana(e.reading)) << e.reading;
        } else {
            // The string comparison tells null from empty, so entries of the special rows must
            // hold real empty strings. Their spokenReading, in contrast, must be null.
            EXPECT_STREQ(e.code, "");
            EXPECT_STREQ(e.reading, "");
            EXPECT_EQ(e.spokenReading, nullptr);
        }
    }
}

TEST(JisJapaneseEntries, KnownEntriesAndTheirQuirks) {
    struct Case {
        int index;
        uint32_t colour;
        const char* reading;
        const char* name;
    };
    // The cases stand on both sides of the table's borders: 146 is the last entry with a printed
    // reading and 147 the first without. They also include neighbours that share a colour, such as
    // 60 and 61, or 143 and 144.
    const Case cases[] = {
        {0, 0xFA9CB8, "ときいろ", "鴇色"},         {13, 0xBE0032, "あか", "赤"},
        {60, 0xE3C700, "きいろ", "黄色"},          {61, 0xE3C700, "たんぽぽいろ", "蒲公英色"},
        {79, 0x007B50, "ときわいろ", "常磐色"},    {95, 0x7EB1C1, "きかめのぞき", "甕覗き"},
        {104, 0x2B618F, "はなだいろ", "縹色F"},    {121, 0x744B98, "しょうぶいろ", "菖蒲色"},
        {127, 0xC573B2, "あやめいろ", "菖蒲色"},   {132, 0xEAE0D5, "きなりいろ", "生成り色"},
        {143, 0x2A2A2A, "くろ", "黒"},             {144, 0x2A2A2A, "てつぐろ", "鉄黒"},
        {145, 0xFFD700, "きん", "金色"},           {146, 0xC0C0C0, "ぎん", "銀色"},
        {147, 0x800080, "", "紫"},                 {153, 0xFF0000, "", "赤"},
        {154, 0x0000FF, "", "青"},                 {156, 0x000000, "", "黒"},
        {163, 0xA40421, "", "濃赤"},               {165, 0xA40421, "", "濃黄"},
        {166, 0xEDEE6C, "", "薄黄"},               {170, 0x7F8084, "", "薄黒"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const CatalogEntry& e = kEntries[size_t(c.index)];
        EXPECT_EQ(e.colour, platform::Color(c.colour));
        EXPECT_STREQ(e.reading, c.reading);
        EXPECT_STREQ(e.name, c.name);
    }
}

// Where speech must not say the printed reading, the table says what it must say; the other
// printed readings are the names' readings.
TEST(JisJapaneseEntries, SpokenReadingsOnlyWherePrintedReadingsAreNotTheNames) {
    // A null spokenReading means that the printed reading serves for speech too, so just the
    // exceptions are gathered.
    std::map<int, std::string> spoken;
    for (const CatalogEntry& e : kEntries)
        if (e.spokenReading) spoken[e.index] = e.spokenReading;
    // Comparing the whole map catches an added exception as well as a lost or changed one.
    EXPECT_EQ(spoken, (std::map<int, std::string>{{95, "かめのぞき"}, {145, "きんいろ"}, {146, "ぎんいろ"}}));
    for (const auto& [i, reading] : spoken) {
        EXPECT_TRUE(IsHiragana(reading)) << i;
        // An exception equal to the printed reading would say nothing new; null is the way to
        // write that case.
        EXPECT_STRNE(kEntries[size_t(i)].reading, reading.c_str()) << i;
    }
    // The three cases of ExpectedReading: entry 0 has no exception and gives its printed reading,
    // 95 gives its exception instead of the printed one, and 150 has neither and gives an empty
    // text, not null.
    EXPECT_STREQ(ExpectedReading(kEntries[0]), "ときいろ");
    EXPECT_STREQ(ExpectedReading(kEntries[95]), "かめのぞき");
    EXPECT_STREQ(ExpectedReading(kEntries[150]), "");
}

TEST(JisJapaneseEntries, RepeatedNamesAndColours) {
    // Groups the indexes by name and by colour. The entries are walked in order, so each list
    // comes out ascending, as the expected lists are written.
    std::map<std::string, std::vector<int>> byName;
    std::map<uint32_t, std::vector<int>> byColour;
    for (const CatalogEntry& e : kEntries) {
        byName[e.name].push_back(e.index);
        byColour[e.colour.value].push_back(e.index);
    }
    std::map<std::string, std::vector<int>> repeatedNames;
    for (const auto& [name, at] : byName)
        if (at.size() > 1) repeatedNames[name] = at;
    // Names are not unique: 青 stands at 99, 149 and 154. Code that has to find an entry again must
    // therefore keep its index and not its name.
    EXPECT_EQ(repeatedNames, (std::map<std::string, std::vector<int>>{
                                 {"菖蒲色", {121, 127}},
                                 {"紫", {123, 147}},
                                 {"青", {99, 149, 154}},
                                 {"緑", {78, 150, 157}},
                                 {"黄", {151, 155}},
                                 {"赤", {13, 153, 158}},
                                 {"黒", {143, 156}},
                             }));
    std::map<uint32_t, std::vector<int>> repeatedColours;
    for (const auto& [colour, at] : byColour)
        if (at.size() > 1) repeatedColours[colour] = at;
    // Colours repeat as well, and not for the same entries: 163 and 165 share A40421 under two
    // names, while the two entries named 菖蒲色 differ in colour.
    EXPECT_EQ(repeatedColours, (std::map<uint32_t, std::vector<int>>{
                                   {0xE3C700, {60, 61}},
                                   {0x2A2A2A, {143, 144}},
                                   {0xA40421, {163, 165}},
                                   {0x0000FF, {149, 154}},
                                   {0xFFFF00, {151, 155}},
                                   {0x00FF00, {150, 157}},
                                   {0xFF0000, {153, 158}},
                               }));
}

TEST(JisJapaneseSwatches, DesignFollowsTheEntries) {
    for (const CatalogEntry& e : kEntries) {
        SCOPED_TRACE(e.index);
        // The table holds a swatch's place and colour; SwatchDesignOf adds the edges, border and
        // visibility that are the same for all of them.
        const platform::SwatchDesign d = SwatchDesignOf(e);
        EXPECT_EQ(d.index, e.index);
        EXPECT_EQ(d.rect.left, e.rect.left);
        EXPECT_EQ(d.rect.top, e.rect.top);
        EXPECT_EQ(d.rect.width, 24);
        EXPECT_EQ(d.rect.height, e.index == kShortSwatch ? 7 : 12);
        EXPECT_EQ(d.fill, e.colour);
        EXPECT_EQ(d.topLeft, platform::Color(0xEEEEEE));
        EXPECT_EQ(d.bottomRight, platform::Color(0x888888));
        EXPECT_EQ(d.border, 1);
        EXPECT_TRUE(d.visible);
        EXPECT_TRUE(Inside(e.rect, kTabPanel));
    }
}

TEST(JisJapaneseSwatches, NoTwoSwatchesOverlap) {
    // The inner loop starts after i, so each pair is compared once. Were two swatches to overlap,
    // a press in the shared part could reach just one of them.
    for (int i = 0; i < kEntryCount; ++i)
        for (int j = i + 1; j < kEntryCount; ++j)
            EXPECT_FALSE(Overlap(kEntries[size_t(i)].rect, kEntries[size_t(j)].rect)) << i << " and " << j;
}

TEST(JisJapaneseColumns, HoldTheJisEntriesInOrder) {
    struct Expected {
        int first, count, left, lastTop;
    };
    const Expected expected[kColumnCount] = {
        {0, 36, 156, 671}, {36, 36, 326, 671}, {72, 36, 496, 672}, {108, 39, 666, 715}};
    // Carries the index at which the next column must begin: 0, 36, 72, 108 and at last 147.
    // Together with the check after the loop this shows that the columns cover the JIS entries
    // with no gap and no repeat.
    int next = 0;
    for (int c = 0; c < kColumnCount; ++c) {
        SCOPED_TRACE("column " + std::to_string(c + 1));
        const Column& col = kColumns[size_t(c)];
        EXPECT_EQ(col.first, expected[c].first);
        EXPECT_EQ(col.count, expected[c].count);
        EXPECT_EQ(col.swatchLeft, expected[c].left);
        EXPECT_EQ(col.first, next);
        next = col.first + col.count;
        EXPECT_EQ(kEntries[size_t(col.first)].rect.top, 183);
        // By now next points past this column, so next - 1 is its last entry.
        EXPECT_EQ(kEntries[size_t(next - 1)].rect.top, expected[c].lastTop);
        for (int i = col.first; i < next; ++i) {
            EXPECT_EQ(kEntries[size_t(i)].rect.left, col.swatchLeft) << i;
            // The first entry has no neighbour above it. Entry i - 1 would belong to the column
            // before, or for entry 0 lie outside the table.
            if (i == col.first) continue;
            // The steps vary from 13 to 16 points, so a swatch's top can't be worked out from its
            // line number and has to come from the table. A step of 13 still clears a swatch 12
            // points high.
            const int step = kEntries[size_t(i)].rect.top - kEntries[size_t(i - 1)].rect.top;
            EXPECT_GE(step, 13) << i;
            EXPECT_LE(step, 16) << i;
        }
    }
    EXPECT_EQ(next, kJisCount);
}

TEST(JisJapaneseColumns, LabelsStandBesideTheirSwatches) {
    std::set<int> members;
    for (const Column& col : kColumns) {
        SCOPED_TRACE("column from " + std::to_string(col.first));
        EXPECT_EQ(col.codeLabel % 2, 0) << "codes are the even members";
        EXPECT_EQ(col.readingLabel, col.codeLabel + 1);
        members.insert({col.codeLabel, col.readingLabel});
        const platform::Rect& code = col.codeRect;
        const platform::Rect& reading = col.readingRect;
        EXPECT_EQ(code.width, 38);
        EXPECT_EQ(reading.width, 85);
        // The long column needs 39 × 14 = 546 points and gets 550; the others need 36 × 14 = 504
        // and get 520. A further line would not fit in either.
        const int height = col.count == 39 ? 550 : 520;
        for (const platform::Rect* r : {&code, &reading}) {
            EXPECT_EQ(r->top, 179);
            EXPECT_EQ(r->height, height);
            EXPECT_TRUE(Inside(*r, kTabPanel));
            EXPECT_GE(r->height, col.count * catalogues::kColumnLinePitch) << "every line fits";
        }
        // The code label ends at the swatch's left edge or reaches one point over it: for swatches
        // at 156 it ends at 156 or 157.
        const int codeEnd = code.left + code.width;
        EXPECT_TRUE(codeEnd == col.swatchLeft || codeEnd == col.swatchLeft + 1) << codeEnd;
        // Measured from the swatch's right edge: a swatch at 496 ends at 520, so its reading
        // starts at 527 or 528.
        const int gap = reading.left - (col.swatchLeft + catalogues::kSwatchWidth);
        EXPECT_TRUE(gap == 7 || gap == 8) << gap;
    }
    // Eight numbers put in and eight different ones found: no two columns share a label.
    EXPECT_EQ(members, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Indexed by label number, not by column. The flag decides whether the last piece of the
    // label's text is taken for a closing break or for an entry.
    const bool breaks[8] = {true, false, false, true, true, true, false, false};
    for (const Column& col : kColumns) {
        EXPECT_EQ(col.codeEndsWithBreak, breaks[col.codeLabel]) << col.codeLabel;
        EXPECT_EQ(col.readingEndsWithBreak, breaks[col.readingLabel]) << col.readingLabel;
    }
}

// Line k of a column starts at the label's top plus k pitches; its swatch stands 2 to 8 points
// lower, which the line shift splits evenly.
TEST(JisJapaneseColumns, SwatchesFollowTheLinePitch) {
    // Both start far beyond the expected range, so the first swatch replaces them.
    int lowest = 100, highest = -100;
    for (const Column& col : kColumns) {
        for (int k = 0; k < col.count; ++k) {
            const platform::Rect& swatch = kEntries[size_t(col.first + k)].rect;
            const int below = swatch.top - (col.codeRect.top + k * catalogues::kColumnLinePitch);
            lowest = std::min(lowest, below);
            highest = std::max(highest, below);
        }
    }
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(highest, 8);
    EXPECT_EQ(catalogues::kColumnLinePitch, 14);
    EXPECT_EQ(kColumnLineShift, 2);
    // The caller gives just the number and the rectangle; font, colour, pitch and shift are the
    // same for each column label.
    const platform::LabelDesign d = ColumnDesign(5, {528, 179, 85, 520});
    EXPECT_EQ(d.index, 5);
    EXPECT_STREQ(d.font.name, "Osaka\u2212等幅");
    EXPECT_EQ(d.font.size, 10);
    EXPECT_FALSE(d.font.bold);
    EXPECT_TRUE(d.multiline);
    EXPECT_TRUE(d.visible);
    EXPECT_EQ(d.align, platform::Align::Default);
    EXPECT_EQ(d.textColor, platform::Color(0x191919));
    EXPECT_EQ(d.linePitch, catalogues::kColumnLinePitch);
    EXPECT_EQ(d.lineShift, kColumnLineShift);
}

TEST(JisJapaneseSpecialRows, RowsAndTheirTitles) {
    struct Row {
        int first, last, top, titleIndex;
        const char* title;
        int titleLeft, titleTop;
    };
    // The rows take over where the columns end, at 147, and run without a gap to 170. The second
    // row stands one point lower than the first, so each row has its own top.
    const Row rows[] = {
        {147, 153, 744, 6, "虹の七色", 202, 739},
        {154, 158, 745, 7, "五輪カラー", 452, 740},
        {159, 170, 769, 8, "十二官位色", 189, 764},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        for (int i = r.first; i <= r.last; ++i) {
            EXPECT_EQ(kEntries[size_t(i)].rect.top, r.top) << i;
            // Indexes rise from left to right within a row.
            if (i > r.first) EXPECT_GT(kEntries[size_t(i)].rect.left, kEntries[size_t(i - 1)].rect.left);
        }
        const platform::LabelDesign& t = TitleOf(r.titleIndex);
        EXPECT_STREQ(t.text, r.title);
        EXPECT_EQ(t.rect.left, r.titleLeft);
        EXPECT_EQ(t.rect.top, r.titleTop);
        EXPECT_EQ(t.rect.width, 60);
        EXPECT_EQ(t.rect.height, 20);
        // A title 20 points high that starts 5 points above a 12-point swatch has its middle
        // almost level with it: 749 against 750 in the first row.
        EXPECT_EQ(t.rect.top, r.top - 5);
        EXPECT_EQ(t.font.size, 12);
    }
    EXPECT_EQ(kEntries[147].rect.left, 257);
    EXPECT_EQ(kEntries[158].rect.left + 24, 638);
    EXPECT_EQ(kEntries[170].rect.left + 24, 558);
    // The rainbow title reaches five points into the first rainbow swatch; the others stay clear.
    const platform::Rect& rainbow = TitleOf(6).rect;
    // 202 + 60 - 257 = 5. This is the strip where the page test presses at 259 and expects the
    // swatch to win, so moving either one means looking at that test too.
    EXPECT_EQ(rainbow.left + rainbow.width - kEntries[147].rect.left, 5);
    for (const CatalogEntry& e : kEntries)
        for (int t : {7, 8}) EXPECT_FALSE(Overlap(TitleOf(t).rect, e.rect)) << t << " over " << e.index;
}

TEST(JisJapaneseTitles, LookAndPageTitleCountsTheJisEntries) {
    const platform::LabelDesign& page = TitleOf(2);
    // The number in the title is built from kJisCount, so adding a JIS entry without changing the
    // title fails here.
    EXPECT_STREQ(page.text, ("和名JIS慣用色(" + std::to_string(kJisCount) + "色)").c_str());
    EXPECT_EQ(page.rect.left, 143);
    EXPECT_EQ(page.rect.top, 156);
    EXPECT_EQ(page.rect.width, 200);
    EXPECT_EQ(page.rect.height, 20);
    EXPECT_EQ(page.font.size, 14);
    std::set<int> indexes;
    for (const platform::LabelDesign& t : kTitles) {
        SCOPED_TRACE(t.index);
        indexes.insert(t.index);
        EXPECT_STREQ(t.font.name, "System");
        EXPECT_TRUE(t.font.bold);
        EXPECT_FALSE(t.multiline);
        EXPECT_TRUE(t.visible);
        EXPECT_EQ(t.textColor, platform::Color(0x191919));
        EXPECT_EQ(t.align, platform::Align::Default);
        EXPECT_TRUE(Inside(t.rect, kTabPanel));
    }
    EXPECT_EQ(indexes, (std::set<int>{2, 6, 7, 8}));
}

TEST(JisJapaneseNameList, IsAHiddenTableAtRowZero) {
    EXPECT_EQ(kPM2.rect.left, 770);
    EXPECT_EQ(kPM2.rect.top, 759);
    EXPECT_EQ(kPM2.rect.width, 50);
    EXPECT_EQ(kPM2.rect.height, 20);
    EXPECT_FALSE(kPM2.visible);
    EXPECT_TRUE(kPM2.enabled);
    // Row 0 agrees with the window's remembered index for this page, which also starts at 0, so
    // the two match before the first pick.
    EXPECT_EQ(kPM2.selectedRow, 0);
    EXPECT_STREQ(kPM2.font.name, "Osaka\u2212等幅");
    EXPECT_EQ(kPM2.font.size, 12);
    EXPECT_TRUE(Inside(kPM2.rect, kTabPanel));
}

// One control of the window's creation order: a set member, or a single control (index -1).
struct Made {
    std::string set;
    int index;
    bool operator==(const Made&) const = default;
};

// JRA and PM2 count whole, and PM2 arrives with index -1. Of JST and STTitle just the listed
// members count; others that the creation order holds are passed over. A new label or title on the
// page has to be added here and in TabIndex.
bool OfThisPage(const std::string& set, int index) {
    if (set == "JRA" || set == "PM2") return true;
    if (set == "JST") return index >= 0 && index <= 7;
    if (set == "STTitle") return index == 2 || (index >= 6 && index <= 8);
    return false;
}

// The page's TabIndex numbers its controls in their order of creation.
int TabIndex(const Made& m) {
    // Works out a control's place from its number. Title 2 comes at 36, but titles 6 to 8 come
    // much later, at 169 to 171.
    if (m.set == "STTitle") return m.index == 2 ? 36 : 163 + m.index;
    // Labels 0 and 1 take places 37 and 38, and labels 2 to 7 take 148 to 153.
    if (m.set == "JST") return m.index < 2 ? 37 + m.index : 146 + m.index;
    if (m.set == "PM2") return 39;
    // What is left is a swatch. Its place runs ahead of its index by the number of other controls
    // made before it: 4 from swatch 36, 10 from 144 after six more labels, and 13 from 159 after
    // three more titles. Swatch 170 so lands at 183, the last place.
    if (m.index <= 35) return m.index;
    if (m.index <= 143) return m.index + 4;
    if (m.index <= 158) return m.index + 10;
    return m.index + 13;
}

TEST(JisJapaneseCreationOrder, MakesThe184ControlsInTheirTabOrderInTheirSteps) {
    std::vector<Made> page;
    std::map<int, std::vector<int>> swatchesPerStep;
    std::set<int> steps;
    for (const shell::MakeRow& r : shell::CreationOrder()) {
        // A negative first marks a single control. Both ends become -1, so the loop runs once with
        // that index; for a set it runs from first to last, both included.
        const int first = r.first < 0 ? -1 : r.first, last = r.first < 0 ? -1 : r.last;
        for (int i = first; i <= last; ++i) {
            if (!OfThisPage(r.set, i)) continue;
            page.push_back({r.set, i});
            steps.insert(r.step);
            if (std::string_view(r.set) == "JRA") swatchesPerStep[r.step].push_back(i);
        }
    }
    ASSERT_EQ(page.size(), 184u);
    // With exactly 184 controls and each at the place worked out for it, none can be missing,
    // doubled or out of order.
    for (size_t k = 0; k < page.size(); ++k)
        EXPECT_EQ(TabIndex(page[k]), int(k)) << page[k].set << "(" << page[k].index << ")";
    // No control of this page is made in steps 7 to 9 or in step 16.
    EXPECT_EQ(steps, (std::set<int>{6, 10, 11, 12, 13, 14, 15, 17, 18}));
    // The first and last swatch of each step. The ranges join up from 0 to 170, so moving a swatch
    // to another step changes two of them.
    const std::map<int, std::pair<int, int>> ranges = {
        {6, {0, 0}},      {10, {1, 24}},    {11, {25, 38}},   {12, {39, 68}}, {13, {69, 98}},
        {14, {99, 128}},  {15, {129, 146}}, {17, {147, 155}}, {18, {156, 170}}};
    for (const auto& [step, range] : ranges) {
        // Looking up a step that made no swatch adds an empty list to the map, and front on an
        // empty list is undefined, so the test has to stop here.
        ASSERT_FALSE(swatchesPerStep[step].empty()) << step;
        EXPECT_EQ(swatchesPerStep[step].front(), range.first) << step;
        EXPECT_EQ(swatchesPerStep[step].back(), range.second) << step;
    }
}

}  // namespace
}  // namespace jisjapanese
