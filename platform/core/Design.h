#pragma once
// Design values of controls as plain data, so that pages can keep their layout in tables.
#include "platform/core/Color.h"

namespace platform {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The design's font names.
inline constexpr const char* kSystemFont = "System";
inline constexpr const char* kOsakaFont = "Osaka";
inline constexpr const char* kMonoFont = "Osaka−等幅";  // U+2212, not a hyphen

struct FontSpec {
    const char* name = kSystemFont;
    int size = 12;                // pixels of a 72-dpi design
    bool bold = false, italic = false, underline = false;
};

enum class Align { Default = 0, Left = 1, Center = 2, Right = 3 };

// A label's design: texts split into lines at CR ("\r").
struct LabelDesign {
    int index = 0;
    Rect rect;
    const char* text = "";
    Color textColor = Color(0x191919);
    FontSpec font;
    Align align = Align::Default;
    bool multiline = false;
    bool visible = true;
    int linePitch = 0;  // 0: the font's own line spacing
    bool wrap = false;  // break lines that are wider than the label
    int lineShift = 0;  // at a fixed pitch: points by which the lines stand lower than usual
};

// A bevelled rectangle (swatch) design.
struct SwatchDesign {
    int index = 0;
    Rect rect;
    Color fill = Color(0xFFFFFF);
    Color topLeft = Color(0xEEEEEE);
    Color bottomRight = Color(0x777777);
    int border = 1;
    bool visible = true;
};

// A hidden pop-up menu that serves as a string table: its rows are one text split at CR.
struct NameListDesign {
    const char* name = "";
    Rect rect;
    const char* rows = "";
    FontSpec font;
    bool visible = false;
    bool enabled = true;
    bool transparent = false;
    int selectedRow = 0;  // at start
};

}  // namespace platform
