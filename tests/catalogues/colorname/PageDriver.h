#pragma once
// Drives the ColorName page of a freshly built window as a user would.
#include "tests/support/TestWindow.h"

namespace colorname_testing {

// A window as at start, four seconds on: the page's swatches and labels are shown.
inline shell::MainWindow& RevealedWindow() {
    shell::MainWindow& w = testing_support::FreshWindow();
    w.DelayTimer.Fire();
    return w;
}

// A press and release in the middle of swatch i.
inline void PressSwatch(shell::MainWindow& w, int i, platform::Modifiers held = {}) {
    testing_support::Click(w, w.CRA(i), held);
}

}  // namespace colorname_testing
