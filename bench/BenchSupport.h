#pragma once
// What the window benchmarks share: waiting for a first painted frame, and a main() that
// runs the benchmarks under one offscreen GUI runtime.
class QWidget;

namespace bench_support {

// Runs events until the widget has painted once.
void WaitForPaint(QWidget* w);

// The yardstick: a bare Qt main window with content of Tintwell's size, shown until its
// first frame is painted, then closed.
void BareWindowFirstPaint();

// Starts the GUI runtime (offscreen unless QT_QPA_PLATFORM says otherwise) with the data
// and runtime folders in a temporary home, runs setUp once it is up, then the benchmarks.
int RunWithRuntime(int argc, char** argv, void (*setUp)() = nullptr);

}  // namespace bench_support
