#pragma once
// The "ColorName" page as design data: its 151 entries, the swatches, label columns, headings
// and title and the two hidden name lists.
#include <array>
#include <string>

#include "catalogues/PageDesign.h"
#include "platform/core/Color.h"
#include "platform/core/Design.h"

namespace colorname {

// Tab page of TP that holds every control of this page.
inline constexpr int kPage = 1;

inline constexpr int kEntryCount = 151;
inline constexpr int kGroupCount = 9;
inline constexpr int kColumnCount = 18;

struct CatalogEntry {
    int index;               // CRA member, and row of PM0 and SpeakPM0
    platform::Rect rect;     // the swatch, window coordinates
    platform::Color colour;  // the swatch's fill, opaque
    const char* code;        // as printed beside the swatch ("8470ff" is printed in lower case)
    const char* name;        // as printed, a trailing "*" included
    const char* pickedName;  // shown in the preview when the entry is picked
    const char* spokenName;  // handed to speech as it stands
    int group;               // position in kGroups
};

// Entry i is kEntries[i].
extern const std::array<CatalogEntry, kEntryCount> kEntries;

// A hue group: its heading above the first swatch and two label columns beside the swatches.
struct Group {
    const char* heading;
    int headingIndex;  // ST member
    int codeColumn;    // CST member printing the codes, left of the swatches
    int nameColumn;    // CST member printing the names, right of the swatches
    int first;         // first entry
    int count;         // entries, and lines of each label column
    int swatchLeft;
};

// In page order: column by column, top to bottom.
extern const std::array<Group, kGroupCount> kGroups;

inline constexpr platform::Color kSwatchTopLeft{0xEEEEEE};
inline constexpr platform::Color kSwatchBottomRight{0x777777};
inline constexpr platform::Color kSwatchBottomRightDark{0x888888};

// The design bottom-right edge; ResetRA and a pick replace it with the platform's bevel colours.
constexpr platform::Color DesignBottomRight(int index) {
    return (index == 21 || (index >= 33 && index <= 72)) ? kSwatchBottomRightDark
                                                         : kSwatchBottomRight;
}

// kCRA[i] is the design of CRA(i): hidden until the delayed reveal.
extern const std::array<platform::SwatchDesign, kEntryCount> kCRA;

// kCST[i] is the design of CST(i), a code or name column, without its text.
extern const std::array<platform::LabelDesign, kColumnCount> kCST;
// The text of CST(column): the codes or the printed names of its group's entries, one line
// per entry, joined with "\r"; empty for a member that is no column of this page.
std::string ColumnText(int column);
// kST[i] is ST(i), a group heading.
extern const std::array<platform::LabelDesign, kGroupCount> kST;
// STTitle(0), the page title; it says 147 although the page holds 151 entries.
extern const platform::LabelDesign kSTTitle;

// The hidden name lists; their rows come from the entries.
extern const platform::NameListDesign kPM0Design;
extern const platform::NameListDesign kSpeakPM0Design;
// PM0's design text: the picked names, each followed by "\r", the last one too, so that
// it has an empty row 151 that no swatch reaches.
inline constexpr int kPM0RowCount = kEntryCount + 1;
std::string PM0Text();
// SpeakPM0's design text: the spoken names joined with "\r".
std::string SpeakPM0Text();

// Control-set classes of this page and the member a no-argument Constructor copies.
struct SetClass {
    const char* set;
    const char* className;
    int templateMember;
    const char* mouseDown;  // handler the class wires, or nullptr
};

inline constexpr std::array<SetClass, 4> kSetClasses = {{
    {"CRA", "MainWindow.CRA", 0, "CRA_MouseDown"},
    {"CST", "MainWindow.CST", 28, nullptr},
    {"ST", "MainWindow.ST", 3, nullptr},
    {"STTitle", "MainWindow.STTitle", 0, nullptr},
}};

}  // namespace colorname
