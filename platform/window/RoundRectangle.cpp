/*
 * Paints a plain fill inside the border and then a rounded frame over it. Each setter stores its
 * value and asks for a repaint.
 */
#include "platform/window/RoundRectangle.h"

#include <algorithm>

#include <QPainter>

#include "platform/graphics/Painting_p.h"
#include "platform/graphics/QtColor_p.h"

namespace platform {

void RoundRectangle::SetFillColor(Color c) {
    fill_ = c;
    Invalidate();
}
void RoundRectangle::SetBorderColor(Color c) {
    borderColor_ = c;
    Invalidate();
}
void RoundRectangle::SetBorderWidth(int w) {
    border_ = w;
    Invalidate();
}
void RoundRectangle::SetCorner(int w, int h) {
    cornerW_ = w;
    cornerH_ = h;
    Invalidate();
}

void RoundRectangle::Paint(QPainter& p) {
    const Rect& r = Bounds();
    const QColor fill = ToQColor(fill_);
    // A fully transparent fill is skipped.
    if (fill.alpha() > 0)
        p.fillRect(QRect(r.left + border_, r.top + border_, r.width - 2 * border_, r.height - 2 * border_), fill);
    if (border_ <= 0) return;
    // A pen is centred on its path, so the path moves in by half the border. With width 20 and
    // border 3 it starts at 1.5 and is 17 wide, and the stroke spans exactly 0 to 20.
    const double inset = border_ / 2.0;
    DrawRoundedFrame(p, QRectF(r.left + inset, r.top + inset, r.width - border_, r.height - border_),
                     std::min(cornerW_, cornerH_) / 2.0, QPen(ToQColor(borderColor_), border_));
}

}  // namespace platform
