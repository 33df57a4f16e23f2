#pragma once
// The read of a screen capture that the capture helper hands over (CaptureRead, Capture.h).
#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include <QImage>

namespace platform::detail {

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

}  // namespace platform::detail
