// A window's translucent background: blended where a compositor runs, and otherwise shown
// as it would look over a white desktop.
#include <cstdlib>

#include <QGuiApplication>

#include "platform/window/Window.h"

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TW_HAVE_XCB 1
#endif

namespace platform {

namespace {

// True where the display blends translucent windows with what lies below.
bool Compositing() {
#ifdef TW_HAVE_XCB
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    const char name[] = "_NET_WM_CM_S0";
    auto atomReply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
    if (!atomReply) return false;
    auto ownerReply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atomReply->atom), nullptr);
    const bool owned = ownerReply && ownerReply->owner != XCB_NONE;
    free(atomReply);
    free(ownerReply);
    return owned;
#else
    return false;
#endif
}

Color OverWhite(Color c) {
    const int a = 255 - c.Alpha();
    auto mix = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
    return Color::RGB(mix(c.Red()), mix(c.Green()), mix(c.Blue()));
}

}  // namespace

void Window::SetTranslucentBackground(Color c) {
    background_ = c;
    opaque_ = false;
    if (Compositing())
        SetBackgroundColor(c, false);
    else
        SetBackgroundColor(OverWhite(c), true);
}

}  // namespace platform
