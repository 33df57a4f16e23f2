#pragma once
// Helpers that reach the native runtime by class and selector name, for what the
// controls and windows do not offer themselves.
#include <string>

#include "platform/Control.h"
#include "platform/Native.h"

namespace Module1 {

using platform::native::id;

enum NSControlSize { Regular = 0, Small = 1, Mini = 2 };

id NSApp();
id NSClassFromString(const std::string& name);
void SetControlSize(platform::Control& control, NSControlSize size);
void SetMovableWindow(id handle);
void MakeWindowTransparent(id handle);

}  // namespace Module1
