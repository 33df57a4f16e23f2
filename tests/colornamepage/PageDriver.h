#pragma once
// Drives the ColorName page of a freshly built window as a user would.
#include "platform/System.h"
#include "tests/support/TestWindow.h"

namespace colorname_testing {

// A window as at start, four seconds on: the page's swatches and labels are shown.
inline MainWindow& RevealedWindow() {
    MainWindow& w = testing_support::FreshWindow();
    w.DelayTimer.Fire();
    return w;
}

// A press and release in the middle of swatch i.
inline void PressSwatch(MainWindow& w, int i, bool shift = false, bool command = false,
                        bool option = false) {
    const platform::Rectangle& r = w.CRA(i);
    const int x = r.Left() + r.Width() / 2, y = r.Top() + r.Height() / 2;
    w.SimulatePress(x, y, shift, command, option);
    w.SimulateRelease(x, y);
}

inline bool LooksPressed(const platform::Rectangle& r) {
    return r.TopLeftColor() == platform::System::DarkBevelColor() &&
           r.BottomRightColor() == platform::System::LightBevelColor();
}

inline bool LooksRaised(const platform::Rectangle& r) {
    return r.TopLeftColor() == platform::System::LightBevelColor() &&
           r.BottomRightColor() == platform::System::DarkBevelColor();
}

}  // namespace colorname_testing
