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

// Whether any part of r (in the painter's coordinates) lies in the area this paint
// renews: drawing outside it is thrown away, but text is still laid out first.
bool Exposed(const QPainter& p, const QRectF& r);

}  // namespace platform
