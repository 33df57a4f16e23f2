/*
 * Paints a filled rectangle with a two-coloured bevel. The setters store a value and ask for a
 * repaint; the colour setters do nothing when the colour is unchanged.
 */
#include "platform/window/Rectangle.h"

#include <algorithm>

#include <QPainter>

#include "platform/graphics/QtColor_p.h"

namespace platform {

void Rectangle::SetFillColor(Color c) {
    if (fill_ == c) return;
    fill_ = c;
    Invalidate();
    // Raised after the new colour is stored, so a handler that reads FillColor gets the new one.
    if (FillChanged) FillChanged();
}
void Rectangle::SetTopLeftColor(Color c) {
    if (topLeft_ == c) return;
    topLeft_ = c;
    Invalidate();
}
void Rectangle::SetBottomRightColor(Color c) {
    if (bottomRight_ == c) return;
    bottomRight_ = c;
    Invalidate();
}
void Rectangle::SetBorderWidth(int w) {
    border_ = w;
    Invalidate();
}

void Rectangle::ApplyDesign(const SwatchDesign& d) {
    SetBounds(d.rect);
    SetFillColor(d.fill);
    SetTopLeftColor(d.topLeft);
    SetBottomRightColor(d.bottomRight);
    SetBorderWidth(d.border);
    SetVisible(d.visible);
}

void Rectangle::Paint(QPainter& p) {
    const Rect& r = Bounds();
    p.fillRect(r.left, r.top, r.width, r.height, ToQColor(fill_));
    // The border takes at most half of either side: width 10, height 3 and border 4 give min(4, 5,
    // 1) = 1.
    const int b = std::min({border_, r.width / 2, r.height / 2});
    if (b <= 0) return;
    const QColor tl = ToQColor(topLeft_), br = ToQColor(bottomRight_);
    p.fillRect(r.left, r.top, r.width, b, tl);
    p.fillRect(r.left, r.top, b, r.height, tl);
    // Painted after the top and left strips, so the bottom left and top right corners take this
    // colour.
    p.fillRect(r.left, r.top + r.height - b, r.width, b, br);
    p.fillRect(r.left + r.width - b, r.top, b, r.height, br);
}

}  // namespace platform
