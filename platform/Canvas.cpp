/*
 * Paints a backdrop picture at the canvas's top-left corner, clipped to its bounds; without a
 * picture it draws nothing.
 */
#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>

namespace platform {

void Canvas::SetBackdrop(PicturePtr pic) {
    backdrop_ = std::move(pic);
    Invalidate();
}

void Canvas::Paint(QPainter& p) {
    if (!backdrop_) return;
    const Rect& r = Bounds();
    p.save();
    p.setClipRect(r.left, r.top, r.width, r.height);
    p.drawImage(r.left, r.top, backdrop_->Image());
    p.restore();
}

}  // namespace platform
