/*
 * Opens the main window for a test and turns control-level gestures into simulated presses,
 * releases and drops at window coordinates. FreshWindow must come first, since it deletes the
 * previous window and so ends every reference to it. Click is Press followed by Release at the
 * same centre.
 */
#include "tests/support/TestWindow.h"

#include <QApplication>
#include <QThread>

#include "platform/desktop/System.h"

using shell::MainWindow;

namespace testing_support {

MainWindow& FreshWindow() {
    // The old window goes before start-up runs, so that two main windows never exist together.
    if (MainWindow* old = MainWindow::Current()) delete old;
    shell::startup::Main();
    Pump();
    return MainWindow::Shared();
}

void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    // The body runs before the time is tested, so Pump(0) still makes one pass over the queued
    // events.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (ms > 0) QThread::msleep(1);
    } while (t.elapsed() < ms);
}

namespace {

int CentreX(const platform::Control& c) { return c.Left() + c.Width() / 2; }
int CentreY(const platform::Control& c) { return c.Top() + c.Height() / 2; }

}  // namespace

void Press(platform::Window& w, const platform::Control& c, platform::Modifiers held) {
    w.SimulatePress(CentreX(c), CentreY(c), held);
}

void Release(platform::Window& w, const platform::Control& c) { w.SimulateRelease(CentreX(c), CentreY(c)); }

void Click(platform::Window& w, const platform::Control& c, platform::Modifiers held) {
    Press(w, c, held);
    Release(w, c);
}

void Drop(platform::Window& w, const platform::Control& c, platform::PicturePtr picture) {
    w.SimulateDrop(CentreX(c), CentreY(c), std::move(picture));
}

// Both edges must match; a swatch with just one changed bevel counts as neither pressed nor
// raised.
bool LooksPressed(const platform::Rectangle& r) {
    return r.TopLeftColor() == platform::System::DarkBevelColor() &&
           r.BottomRightColor() == platform::System::LightBevelColor();
}

bool LooksRaised(const platform::Rectangle& r) {
    return r.TopLeftColor() == platform::System::LightBevelColor() &&
           r.BottomRightColor() == platform::System::DarkBevelColor();
}

}  // namespace testing_support
