/*
 * Raises and activates a window through Qt and then, where the xcb headers were found and the
 * application runs on X11, asks once more over the X connection: through the window manager if one
 * runs, else by setting the input focus itself.
 */
#include "platform/instance/BringToFront_p.h"

#include <cstdlib>

#include <QGuiApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include "platform/desktop/XcbAtom_p.h"
#define TW_HAVE_XCB 1
#endif

namespace platform::detail {

#ifdef TW_HAVE_XCB
namespace {

bool WindowManagerRuns(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t check = XcbAtom(c, "_NET_SUPPORTING_WM_CHECK");
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    // A window id is one 32-bit value, so 4 bytes mean that the property is set; a missing one
    // gives length 0.
    const bool runs = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return runs;
}

void ActivateOnX11(xcb_connection_t* c, xcb_window_t window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (WindowManagerRuns(c, root)) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = XcbAtom(c, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2;  // a pager's request
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
    } else {
        // With no window manager, nobody would act on the message above.
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    }
    // xcb buffers requests; unflushed, this one could wait until something else is sent.
    xcb_flush(c);
}

}  // namespace
#endif

void BringToFront(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
#ifdef TW_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) ActivateOnX11(x11->connection(), xcb_window_t(window->winId()));
#endif
}

}  // namespace platform::detail
