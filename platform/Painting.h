#pragma once
// Painting shared by the controls the window draws itself.
class QPainter;
class QPen;
class QRectF;

namespace platform {

// A rounded outline drawn as straight edges and four small antialiased corners: one
// large antialiased path would go through the raster engine's thread pool, which costs
// more than the whole rest of a frame.
void DrawRoundedFrame(QPainter& p, const QRectF& r, double radius, const QPen& pen);

}  // namespace platform
