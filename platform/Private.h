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
#include "platform/Window.h"

namespace platform {

namespace detail {
void InvalidateRect(Window* window, const Rect& r);
// The modifiers of the press being dispatched, for that press's own handler code only:
// nothing inside an event loop that the handler runs (a modal dialog, a drag) sees them.
std::optional<Qt::KeyboardModifiers> PressModifiers();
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
