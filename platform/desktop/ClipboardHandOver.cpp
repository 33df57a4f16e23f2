// What the program holds on the clipboard, handed to the desktop's clipboard manager as the
// program quits, so that it outlives the program. Qt's X plugin does the same as it ends, and
// waits up to 5 s for a manager that does not finish: here the manager is waited for a bounded
// time, and then whatever the program still holds is let go, so that Qt has nothing left to
// hand over.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include "platform/desktop/ClipboardHandOver_p.h"
#include "platform/desktop/XcbAtom_p.h"

namespace platform::detail {

namespace {

using Clock = std::chrono::steady_clock;

// A window made over this connection: one of Qt's, such as the one that owns its selections.
bool Ours(xcb_connection_t* c, xcb_window_t w) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    return w != XCB_NONE && (w & ~setup->resource_id_mask) == setup->resource_id_base;
}

// Ends `loop` when the manager answers the request sent for `window`.
class Answered : public QAbstractNativeEventFilter {
public:
    Answered(xcb_window_t window, QEventLoop& loop) : window_(window), loop_(loop) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* ev = static_cast<xcb_generic_event_t*>(message);
        if ((ev->response_type & 0x7F) != XCB_SELECTION_NOTIFY ||
            reinterpret_cast<const xcb_selection_notify_event_t*>(ev)->requestor != window_)
            return false;
        loop_.quit();
        return true;
    }

private:
    xcb_window_t window_;
    QEventLoop& loop_;
};

// Runs the event loop, without the user's input, until `loop` ends or the time is up: the
// program goes on serving the manager's requests for the clipboard meanwhile.
void Serve(QEventLoop& loop, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return;
    QTimer::singleShot(left, &loop, [&loop] { loop.quit(); });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void HandClipboardOver(std::chrono::milliseconds within) {
    if (QGuiApplication::platformName() != "xcb") return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard() && !clipboard->ownsSelection()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const Clock::time_point deadline = Clock::now() + within;
    const xcb_atom_t manager = XcbAtom(c, "CLIPBOARD_MANAGER");
    if (clipboard->ownsClipboard() && SelectionOwner(c, manager) != XCB_NONE) {
        const xcb_window_t window = xcb_generate_id(c);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_convert_selection(c, window, manager, XcbAtom(c, "SAVE_TARGETS"), XcbAtom(c, "TW_SAVED"),
                              XCB_CURRENT_TIME);
        xcb_flush(c);
        QEventLoop loop;
        Answered answered(window, loop);
        QCoreApplication::instance()->installNativeEventFilter(&answered);
        Serve(loop, deadline);
        QCoreApplication::instance()->removeNativeEventFilter(&answered);
        xcb_destroy_window(c, window);
        xcb_flush(c);
    }
    // What the program still holds is let go. A manager that took the clipboard owns it now:
    // Qt learns so from the server, and is given the rest of the time to.
    const xcb_atom_t atoms[] = {XcbAtom(c, "CLIPBOARD"), XCB_ATOM_PRIMARY};
    const QClipboard::Mode modes[] = {QClipboard::Clipboard, QClipboard::Selection};
    for (int i = 0; i < 2; ++i) {
        const bool owns = modes[i] == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
        if (owns && Ours(c, SelectionOwner(c, atoms[i]))) clipboard->clear(modes[i]);
    }
    while (clipboard->ownsClipboard() || clipboard->ownsSelection()) {
        QEventLoop loop;
        Serve(loop, std::min(deadline, Clock::now() + std::chrono::milliseconds(20)));
        if (Clock::now() >= deadline) break;
    }
}

}  // namespace platform::detail
