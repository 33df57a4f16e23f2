#pragma once
// What every catalogue page's design shares: the swatch size, the look of the code and name
// columns, headings and titles, and the texts a page joins from its entry table when the
// window is built (a column prints one line per entry, a hidden name list holds one row).
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Design.h"

namespace catalogues {

inline constexpr int kSwatchWidth = 24;
inline constexpr int kSwatchHeight = 12;
inline constexpr int kSwatchBorder = 1;
// Swatches are drawn with a transparent background unless their page says otherwise.
inline constexpr bool kSwatchTransparent = true;

// A swatch at its entry's place.
constexpr platform::Rect At(int left, int top) { return {left, top, kSwatchWidth, kSwatchHeight}; }

constexpr platform::Rect Box(int left, int top, int width, int height) {
    return {left, top, width, height};
}

// A swatch's design edges; a pick and ResetRA replace them with the platform's bevel colours.
struct SwatchEdges {
    platform::Color topLeft;
    platform::Color bottomRight;
};

constexpr platform::SwatchDesign SwatchOf(int index, platform::Rect rect, platform::Color fill,
                                          SwatchEdges edges) {
    return {.index = index,
            .rect = rect,
            .fill = fill,
            .topLeft = edges.topLeft,
            .bottomRight = edges.bottomRight,
            .border = kSwatchBorder};
}

// A swatch that stays hidden until something shows it.
constexpr platform::SwatchDesign Hidden(platform::SwatchDesign d) {
    d.visible = false;
    return d;
}

inline constexpr platform::Color kLabelTextColor{0x191919};
inline constexpr platform::FontSpec kColumnFont{platform::kMonoFont, 10};
inline constexpr platform::FontSpec kHeadingFont{platform::kMonoFont, 12};
inline constexpr platform::FontSpec kNameListFont{platform::kMonoFont, 12};
// The columns' lines are laid at this fixed pitch so that line k stays level with swatch k.
inline constexpr int kColumnLinePitch = 14;

// Where one page's columns differ from another's.
struct ColumnStyle {
    platform::Align align = platform::Align::Default;
    bool visible = true;
    int lineShift = 0;
};

// A code or name column without its text, which the page joins from its entries.
constexpr platform::LabelDesign ColumnLabel(int index, platform::Rect rect,
                                            ColumnStyle style = {}) {
    return {.index = index,
            .rect = rect,
            .textColor = kLabelTextColor,
            .font = kColumnFont,
            .align = style.align,
            .multiline = true,
            .visible = style.visible,
            .linePitch = kColumnLinePitch,
            .lineShift = style.lineShift};
}

// A group heading, hidden until the delayed reveal.
constexpr platform::LabelDesign HeadingLabel(int index, platform::Rect rect, const char* text,
                                             platform::Align align = platform::Align::Default) {
    return {.index = index,
            .rect = rect,
            .text = text,
            .textColor = kLabelTextColor,
            .font = kHeadingFont,
            .align = align,
            .visible = false};
}

struct TitleStyle {
    int size = 14;
    platform::Align align = platform::Align::Default;
    bool multiline = false;
};

// A page title or the title of a block of swatches, in the bold system font.
constexpr platform::LabelDesign TitleLabel(int index, platform::Rect rect, const char* text,
                                           TitleStyle style = {}) {
    return {.index = index,
            .rect = rect,
            .text = text,
            .textColor = kLabelTextColor,
            .font = {.name = platform::kSystemFont, .size = style.size, .bold = true},
            .align = style.align,
            .multiline = style.multiline,
            .visible = true};
}

// The field of each entry in order, joined with "\r" (a column's lines, a list's rows).
template <class Range, class Field>
std::string JoinLines(const Range& entries, Field field) {
    std::string text;
    bool first = true;
    for (const auto& e : entries) {
        if (!first) text += '\r';
        text += field(e);
        first = false;
    }
    return text;
}

}  // namespace catalogues
