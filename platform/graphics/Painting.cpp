/*
 * Tells whether a rectangle needs drawing in the current paint, and draws a rounded outline from
 * four lines and four quarter arcs.
 */
#include "platform/graphics/Painting_p.h"

#include <QPaintEngine>
#include <QPainter>

namespace platform {

bool Exposed(const QPainter& p, const QRectF& r) {
    const QPaintEngine* engine = p.paintEngine();
    // The system clip is in device pixels; without one the whole device is renewed.
    const QRegion renewed = engine ? engine->systemClip() : QRegion();
    // toAlignedRect rounds outward, so a rectangle that only partly covers a renewed pixel still
    // counts.
    return renewed.isEmpty() || renewed.intersects(p.deviceTransform().mapRect(r).toAlignedRect());
}

void DrawRoundedFrame(QPainter& p, const QRectF& r, double radius, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double d = 2 * radius;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(QPointF(r.left() + radius, r.top()), QPointF(r.right() - radius, r.top()));
    p.drawLine(QPointF(r.left() + radius, r.bottom()), QPointF(r.right() - radius, r.bottom()));
    p.drawLine(QPointF(r.left(), r.top() + radius), QPointF(r.left(), r.bottom() - radius));
    p.drawLine(QPointF(r.right(), r.top() + radius), QPointF(r.right(), r.bottom() - radius));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Each arc's box is the corner's whole circle: radius 4 gives 8 by 8. Angles are sixteenths of
    // a degree, counter-clockwise from three o'clock, so this one runs from twelve to nine.
    p.drawArc(QRectF(r.left(), r.top(), d, d), 90 * 16, 90 * 16);
    p.drawArc(QRectF(r.right() - d, r.top(), d, d), 0, 90 * 16);
    p.drawArc(QRectF(r.left(), r.bottom() - d, d, d), 180 * 16, 90 * 16);
    p.drawArc(QRectF(r.right() - d, r.bottom() - d, d, d), 270 * 16, 90 * 16);
    p.restore();
}

}  // namespace platform
