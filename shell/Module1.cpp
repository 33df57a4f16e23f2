/*
 * Builds on platform::native::Send, which takes a receiver, a selector name and arguments and
 * gives back a result read as .object or .number. Classes are looked up by name first and then
 * used as receivers like any other object.
 */
#include "shell/Module1.h"

using platform::native::Send;

namespace Module1 {

id NSApp() { return Send(NSClassFromString("NSApplication"), "sharedApplication").object; }

// The qualified name matters: a bare call would find this function again and recurse.
id NSClassFromString(const std::string& name) { return platform::native::NSClassFromString(name); }

void SetControlSize(platform::Control& control, NSControlSize size) {
    id view = control.NativeHandle();
    Send(Send(view, "cell").object, "setControlSize:", {int(size)});
    id font = NSClassFromString("NSFont");
    // Mini gets the small font too: anything but Regular takes this branch.
    const double points =
        Send(font, size == Regular ? "systemFontSize" : "smallSystemFontSize").number;
    id f = Send(font, "systemFontOfSize:", {points}).object;
    // Without a font object the view keeps the font it has.
    if (f) Send(view, "setFont:", {f});
}

void SetMovableWindow(id handle) { Send(handle, "setMovableByWindowBackground:", {true}); }

// The 0.2 alpha can show what lies behind only once the window is not opaque; the shadow is
// invalidated last so that it is worked out for the new look.
void MakeWindowTransparent(id handle) {
    id colour = Send(NSClassFromString("NSColor"), "colorWithCalibratedWhite:alpha:", {0.5, 0.2}).object;
    Send(handle, "setBackgroundColor:", {colour});
    Send(handle, "setOpaque:", {false});
    Send(handle, "invalidateShadow");
}

}  // namespace Module1
