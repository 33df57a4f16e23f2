#pragma once
// Shared between the layer's own files.
#include <atomic>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include <QByteArrayView>
#include <QImage>
#include <Qt>

#include "platform/Control.h"
#include "platform/Native.h"
#include "platform/Window.h"

namespace platform {

// Anything a native handle can point at.
struct NativeObject {
    virtual ~NativeObject() = default;
    virtual native::Reply Receive(const std::string& selector, std::initializer_list<native::Arg> args);
};

// The native side of a control or a window (one of the two is set), or a control's cell.
struct NativeView : NativeObject {
    Control* control = nullptr;
    Window* window = nullptr;
    bool isCell = false;
    std::unique_ptr<NativeView> cell;
    // Window state the runtime keeps.
    Color background{0xFFFFFF};
    bool opaque = true;
    bool movable = false;
    native::Reply Receive(const std::string& selector, std::initializer_list<native::Arg> args) override;
};

namespace detail {
void InvalidateRect(Window* window, const Rect& r);
// The modifiers of the press being dispatched, for that press's own handler code only:
// nothing inside an event loop that the handler runs (a modal dialog, a drag) sees them.
std::optional<Qt::KeyboardModifiers> PressModifiers();
// True where the display blends translucent windows with what lies below.
bool Compositing();
// Picture bytes of the clipboard in a named format (as a screen capture comes, PNG), decoded
// into the pixels a Picture keeps. Read by name: left to guess, the reader would load every
// image plugin to ask each whether it knows the data.
QImage DecodeClipboardPicture(QByteArrayView bytes, const char* format);

// The largest screen capture taken, in device pixels, and how many of them make a point.
struct CaptureBounds {
    int width = 0, height = 0;
    double scale = 1.0;
};
// A capture handed over, its pixels over the helper's memory file (one pixel a point), or
// why none was.
struct Received {
    QImage image;
    std::string failure;
};
// The one hand-over of the process `helper` on `socket`, awaited until the deadline, while
// `helperEnded` says no and `stop` is not set.
Received ReceiveCapture(int socket, long long helper, const std::function<bool()>& helperEnded,
                        const CaptureBounds& bounds, std::chrono::steady_clock::time_point deadline,
                        const std::atomic<bool>& stop);

// At quit, under X: what the program holds on the clipboard goes to the desktop's clipboard
// manager, if one runs, waited for `within` at most; then the program holds the clipboard no
// more, so that Qt, as it ends, waits on no manager.
void HandClipboardOver(std::chrono::milliseconds within);
}  // namespace detail

}  // namespace platform
