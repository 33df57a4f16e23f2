#include "platform/window/Canvas.h"

#include <QImage>
#include <QPainter>

namespace platform {

void Canvas::SetBackdrop(PicturePtr pic) {
    // A new picture that shows what the old one showed needs no repaint: the eyedropper
    // makes a close-up every 30 ms, the same one while the pointer rests. The same picture
    // again may have been drawn into.
    const bool same = pic && backdrop_ && pic != backdrop_ && pic->Image() == backdrop_->Image();
    backdrop_ = std::move(pic);
    if (!same) Invalidate();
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
