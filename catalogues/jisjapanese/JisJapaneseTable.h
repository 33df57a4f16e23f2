#pragma once
// The "JIS(日本)" page as design data: its 171 entries (the 147 Japanese-named JIS colours in
// four labelled columns, then the rainbow, Olympic and cap-rank rows), the label columns, the
// titles and the hidden name list. The columns' lines and the list's rows are made from the
// entries when the window is built.
#include <array>

#include "catalogues/PageDesign.h"
#include "platform/core/Color.h"
#include "platform/core/Design.h"

namespace jisjapanese {

// Tab page of TP that holds every control of this page.
inline constexpr int kPage = 3;

inline constexpr int kEntryCount = 171;
// Entries 0 to 146 have a printed code and reading; the special rows after them have none.
inline constexpr int kJisCount = 147;
inline constexpr int kColumnCount = 4;

struct CatalogEntry {
    int index;               // JRA member and PM2 row
    platform::Rect rect;     // the swatch, window coordinates
    platform::Color colour;  // the swatch's fill, opaque
    const char* code;        // printed left of the swatch; "" in the special rows
    const char* reading;     // printed right of the swatch, in hiragana; "" in the special rows
    const char* name;        // PM2 row: the name a pick shows and speaks
    // What speech must make of the name where the printed reading is not its reading
    // (a misprint, or a shortened form); nullptr: the printed reading.
    const char* spokenReading = nullptr;
};

// Entry i is kEntries[i].
extern const std::array<CatalogEntry, kEntryCount> kEntries;

// The reading a listener should hear for entry i: "" for the special rows.
constexpr const char* ExpectedReading(const CatalogEntry& e) {
    return e.spokenReading ? e.spokenReading : e.reading;
}

// One of the four columns: its code label left of the swatches, its reading label right.
struct Column {
    int first, count;  // entries, and lines of each label
    int swatchLeft;
    int codeLabel;     // JST member
    platform::Rect codeRect;
    bool codeEndsWithBreak;  // one more CR after the last line, which adds no line
    int readingLabel;  // JST member
    platform::Rect readingRect;
    bool readingEndsWithBreak;
};

extern const std::array<Column, kColumnCount> kColumns;

inline constexpr catalogues::SwatchEdges kSwatchEdges{platform::Color(0xEEEEEE),
                                                      platform::Color(0x888888)};

constexpr platform::SwatchDesign SwatchDesignOf(const CatalogEntry& e) {
    return catalogues::SwatchOf(e.index, e.rect, e.colour, kSwatchEdges);
}

// The swatches stand 2 to 8 points below the start of their lines (8 in the foot of column 4),
// so the lines stand 2 points lower than usual to stay within 3 of their swatches' middles.
inline constexpr int kColumnLineShift = 2;

// The design of a JST member without its text, which the maker joins from the entries.
constexpr platform::LabelDesign ColumnDesign(int index, platform::Rect rect) {
    return catalogues::ColumnLabel(index, rect, {.lineShift = kColumnLineShift});
}

// STTitle(2), (6), (7) and (8): the page title and the titles of the three special rows.
inline constexpr int kTitleCount = 4;
extern const std::array<platform::LabelDesign, kTitleCount> kTitles;

// PM2, the hidden string table: row i names entry i.
extern const platform::NameListDesign kPM2;

}  // namespace jisjapanese
