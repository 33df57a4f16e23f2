// The colour-space picture: the RGB cube in oblique projection, filled with the current
// colour inside the mask, its edges at the black and the white corner, and a star at the
// current colour's place. One picture is made when the view opens and redrawn in place.
#include "editor/EditorPage.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/core/Errors.h"
#include "shell/Resources.h"

namespace editor {

using platform::Color;

namespace {

constexpr int kWidth = 350, kHeight = 300;
constexpr int kPenWidth = 5;
constexpr int64_t kFirstStarX = 96, kFirstStarY = 205;
constexpr const char* kStar = "★";

struct Stroke {
    enum Kind { Line, Dot } kind;
    Color colour;
    int x1, y1, x2, y2;  // a line's ends, or a dot's left, top, width, height
};

// What lies under the star: the three edges of the black corner, the grey diagonal and
// the black corner's dot.
constexpr std::array<Stroke, 5> kBelowStar = {{
    {Stroke::Line, Color(0xFF0000), 100, 200, 300, 200},
    {Stroke::Line, Color(0x00FF00), 100, 200, 100, 0},
    {Stroke::Line, Color(0x000096), 100, 200, 0, 250},
    {Stroke::Line, Color(0xC8C8C8), 100, 200, 200, 50},
    {Stroke::Dot, Color(0x000000), 97, 196, 10, 10},
}};
// What paints over it: the three edges of the white corner and its dot.
constexpr std::array<Stroke, 4> kAboveStar = {{
    {Stroke::Line, Color(0xFFFF00), 200, 50, 300, 0},
    {Stroke::Line, Color(0xFF00FF), 200, 50, 200, 250},
    {Stroke::Line, Color(0x00FFFF), 0, 50, 200, 50},
    {Stroke::Dot, Color(0xF0F0F0), 197, 45, 10, 10},
}};

void Draw(platform::Graphics& g, const Stroke& s) {
    g.SetDrawingColor(s.colour);
    if (s.kind == Stroke::Line)
        g.DrawLine(s.x1, s.y1, s.x2, s.y2);
    else
        g.FillOval(s.x1, s.y1, s.x2, s.y2);
}

// A star far outside the picture draws nothing; keep its origin in drawing range.
int Coordinate(int64_t v) {
    constexpr int64_t kFar = 1 << 20;
    return int(std::clamp<int64_t>(v, -kFar, kFar));
}

}  // namespace

void EditorPage::ColorCV_Open(platform::Canvas& canvas) {
    BackPict = std::make_shared<platform::Picture>(kWidth, kHeight, true);
    if (const platform::PicturePtr& mask = resources::Mask())
        BackPict->ApplyMask(*mask);
    else
        platform::Report("the colour-space picture is drawn without its mask");
    BackPict->GetGraphics().SetPenWidth(kPenWidth);
    canvas.SetBackdrop(BackPict);
    MakePicture(kFirstStarX, kFirstStarY);
}

void EditorPage::MakePicture(int64_t x, int64_t y) {
    if (!BackPict) throw platform::NilObjectException("BackPict does not exist yet");
    platform::Graphics& g = BackPict->GetGraphics();
    g.SetDrawingColor(w.selectColor.Opaque());
    g.FillRect(0, 0, kWidth, kHeight);
    for (const Stroke& s : kBelowStar) Draw(g, s);
    g.SetDrawingColor(Color(0x000000));
    g.DrawString(kStar, Coordinate(x), Coordinate(y));
    for (const Stroke& s : kAboveStar) Draw(g, s);
    ColorCV.SetBackdrop(BackPict);
    RGBRA(1).SetFillColor(w.selectColor);
}

}  // namespace editor
