#pragma once
// The "JIS(英語)" page as design data: the 122 English-named JIS colours in four labelled
// columns, the sixteen standard colours, the web-safe palette's template cell, the titles and
// the two hidden name lists.
#include <array>
#include <span>

#include "catalogues/PageDesign.h"
#include "platform/core/Color.h"
#include "platform/core/Design.h"

namespace jisenglish {

// Tab page of TP that holds every control of this page.
inline constexpr int kPage = 2;

inline constexpr int kNamedCount = 122;    // ERA(0) to ERA(121), printed in the columns
inline constexpr int kStandardCount = 16;  // ERA(122) to ERA(137), the HTML colours
inline constexpr int kEntryCount = kNamedCount + kStandardCount;
inline constexpr int kColumnCount = 4;
inline constexpr int kLabelCount = 2 * kColumnCount;  // EST(0) to EST(7)

struct CatalogEntry {
    int index;               // ERA member, and row of PM1 and SpeakPM1
    platform::Rect rect;     // the swatch, window coordinates
    platform::Color colour;  // the swatch's fill, opaque
    const char* code;        // printed in the column's code label; "" for a standard colour
    const char* name;        // printed in the column's name label; "" for a standard colour
    const char* pickedName;  // katakana, shown in the preview when the entry is picked
    const char* spokenName;  // handed to speech as it stands
};

// Entry i is kEntries[i]. Five pairs share a colour under different names (15/16, 53/55,
// 89/90, 108/109, 120/121); nine standard colours repeat the names of a named entry.
extern const std::array<CatalogEntry, kEntryCount> kEntries;

// The named entries, in the columns' order.
inline std::span<const CatalogEntry> NamedEntries() { return {kEntries.data(), kNamedCount}; }

// A column of swatches with its code label to the left and its name label to the right.
struct Column {
    int codeLabel;  // EST member printing the codes
    int nameLabel;  // EST member printing the names
    int first;      // first entry
    int count;      // entries, and lines of each label
};

inline constexpr std::array<Column, kColumnCount> kColumns = {{
    {0, 4, 0, 30},
    {1, 5, 30, 30},
    {2, 6, 60, 30},
    {3, 7, 90, 32},
}};

inline std::span<const CatalogEntry> ColumnEntries(const Column& c) {
    return {kEntries.data() + c.first, size_t(c.count)};
}

inline constexpr catalogues::SwatchEdges kSwatchEdges{platform::Color(0xEEEEEE),
                                                      platform::Color(0x888888)};

// The design of ERA(i), before a pick or ResetRA gives it the platform's bevel colours.
constexpr platform::SwatchDesign SwatchOf(const CatalogEntry& e) {
    return catalogues::SwatchOf(e.index, e.rect, e.colour, kSwatchEdges);
}

// kEST[i] is the design of EST(i) without its text, which the page joins from the entries.
extern const std::array<platform::LabelDesign, kLabelCount> kEST;

// The page's titles, STTitle(1), (3), (4) and (5); the set's other members are other pages'.
extern const std::array<platform::LabelDesign, 4> kTitles;
const platform::LabelDesign* TitleDesign(int index);

// WRA(0), the hidden template every web-safe cell is copied from.
inline constexpr platform::SwatchDesign kWRATemplate = catalogues::Hidden(
    catalogues::SwatchOf(0, {172, 675, 16, 10}, platform::Color(0xE8BDA5), kSwatchEdges));

// The web-safe palette: 6 rows of 36 cells, one red level a row, six runs of green levels
// a row, blue rising fastest; every channel a multiple of 51.
inline constexpr int kWebRows = 6;
inline constexpr int kWebColumns = 36;
inline constexpr int kWebCellCount = kWebRows * kWebColumns;
inline constexpr int kWebLevels = 6;
inline constexpr int kWebLevelStep = 51;
inline constexpr const char* kWebCellName = "WebColor";

// The hidden name lists; their rows come from the entries.
inline constexpr platform::NameListDesign kPM1Design = {.name = "PM1", .rect = {809, 696, 50, 20}};
inline constexpr platform::NameListDesign kSpeakPM1Design = {.name = "SpeakPM1",
                                                             .rect = {809, 737, 50, 20}};

}  // namespace jisenglish
