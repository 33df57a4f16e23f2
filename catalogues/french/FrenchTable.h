#pragma once
// The "JIS(フランス)" page as design data: its 144 French traditional colours, the swatches,
// the code and name columns of its nine runs, the seven headings, the title and the hidden
// list of French names.
#include <array>

#include "catalogues/PageDesign.h"
#include "platform/core/Color.h"
#include "platform/core/Design.h"

namespace french {

// Tab page of TP that holds every control of this page.
inline constexpr int kPage = 4;

inline constexpr int kEntryCount = 144;
inline constexpr int kRunCount = 9;
inline constexpr int kHeadingCount = 7;

struct CatalogEntry {
    int index;               // FRA member, and row of PM3
    platform::Rect rect;     // the swatch, window coordinates
    platform::Color colour;  // the swatch's fill, opaque
    const char* code;        // as printed beside the swatch ("43262f" is printed in lower case)
    const char* name;        // the Japanese name, printed in the name column
    const char* frenchName;  // PM3's row: shown in the preview and spoken, as written
    int tabIndex;
};

// Entry i is kEntries[i].
extern const std::array<CatalogEntry, kEntryCount> kEntries;

inline constexpr platform::Color kSwatchTopLeft{0xE6E6E6};
inline constexpr platform::Color kSwatchBottomRight{0x999999};

// Entry 59's light edge is its own white fill.
constexpr platform::Color DesignTopLeft(int index) {
    return index == 59 ? platform::Color(0xF7F9FC) : kSwatchTopLeft;
}
constexpr bool SwatchTransparent(int index) { return index <= 120; }

// The design of FRA(i), before a pick or ResetRA gives it the platform's bevel colours.
constexpr platform::SwatchDesign SwatchOf(const CatalogEntry& e) {
    return catalogues::SwatchOf(e.index, e.rect, e.colour,
                                {DesignTopLeft(e.index), kSwatchBottomRight});
}

// A run of consecutive entries down one swatch column, with a code column (an EST member)
// left of the swatches and a name column (a JST member) right of them. The columns' texts
// are made from the entries when the window is built.
// A column's line is centred in a band of the column pitch, and stands as far below the first
// line as its swatch below the run's first swatch, so that line k stays level with swatch k.
struct Run {
    int first;
    int count;
    platform::LabelDesign code;
    platform::LabelDesign name;
    int codeTabIndex;
    int nameTabIndex;
    // How wide a name line may run: up to the code column it would print into, less a gap.
    int nameFit;
};

// In page order: column by column, top to bottom.
extern const std::array<Run, kRunCount> kRuns;

// A group heading (an ST member), hidden until the delayed reveal.
struct Heading {
    platform::LabelDesign label;
    const char* tooltip;
    int tabIndex;
};

// In creation order.
extern const std::array<Heading, kHeadingCount> kHeadings;

// STTitle(9), the page title; it says 147 although the page holds 144 entries.
extern const platform::LabelDesign kTitle;
inline constexpr int kTitleTabIndex = 30;

// PM3, the hidden list of French names: its rows are made from the entries. Like every control
// of the page it carries its place in the page's tab order.
struct TabbedNameList : platform::NameListDesign {
    int tabIndex = 0;
};
extern const TabbedNameList kPM3;

}  // namespace french
