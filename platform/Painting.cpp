/*
 * Draws the outline of a rounded rectangle as four straight sides, shortened by the radius at both
 * ends, and four quarter arcs, leaving the painter's state as it was.
 */
#include "platform/Painting.h"

#include <QPainter>

namespace platform {

void DrawRoundedFrame(QPainter& p, const QRectF& r, double radius, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double d = 2 * radius;
    // Upright and level lines stay sharp without antialiasing; the arcs below need it to look
    // smooth.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(QPointF(r.left() + radius, r.top()), QPointF(r.right() - radius, r.top()));
    p.drawLine(QPointF(r.left() + radius, r.bottom()), QPointF(r.right() - radius, r.bottom()));
    p.drawLine(QPointF(r.left(), r.top() + radius), QPointF(r.left(), r.bottom() - radius));
    p.drawLine(QPointF(r.right(), r.top() + radius), QPointF(r.right(), r.bottom() - radius));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock.
    p.drawArc(QRectF(r.left(), r.top(), d, d), 90 * 16, 90 * 16);
    p.drawArc(QRectF(r.right() - d, r.top(), d, d), 0, 90 * 16);
    p.drawArc(QRectF(r.left(), r.bottom() - d, d, d), 180 * 16, 90 * 16);
    p.drawArc(QRectF(r.right() - d, r.bottom() - d, d, d), 270 * 16, 90 * 16);
    p.restore();
}

}  // namespace platform
