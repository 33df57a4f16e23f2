#pragma once
// Design font names to installed fonts; sizes are pixels.
#include <QFont>

#include "platform/Design.h"

namespace platform {
QFont ToQFont(const FontSpec& spec);
}
