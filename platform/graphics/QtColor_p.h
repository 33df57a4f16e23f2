#pragma once
#include <QColor>

#include "platform/core/Color.h"

namespace platform {
// Our alpha counts transparency; Qt's counts opacity.
inline QColor ToQColor(Color c) { return QColor(c.Red(), c.Green(), c.Blue(), 255 - c.Alpha()); }
inline Color FromQColor(const QColor& q) { return Color::RGB(q.red(), q.green(), q.blue(), 255 - q.alpha()); }
}  // namespace platform
