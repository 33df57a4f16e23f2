/*
 * Fills a grey panel and draws a thin rounded frame around it.
 */
#include "platform/window/GroupBox.h"

#include <QPainter>

#include "platform/graphics/Painting_p.h"

namespace platform {

void GroupBox::Paint(QPainter& p) {
    const Rect& r = Bounds();
    p.fillRect(r.left + 1, r.top + 1, r.width - 2, r.height - 2, QColor(0xDE, 0xDE, 0xDE));
    // Half a pixel in, the 1-wide pen covers whole pixels within the bounds.
    DrawRoundedFrame(p, QRectF(r.left + 0.5, r.top + 0.5, r.width - 1, r.height - 1), 4,
                     QPen(QColor(0xAA, 0xAA, 0xAA), 1));
}

}  // namespace platform
