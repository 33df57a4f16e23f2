#pragma once
// Shared between the window and its controls.
#include "platform/window/Control.h"
#include "platform/window/Window.h"

namespace platform::detail {

// The area a control stands on, to be painted again.
void InvalidateRect(Window* window, const Rect& r);

}  // namespace platform::detail
