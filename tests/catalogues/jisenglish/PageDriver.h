#pragma once
// Drives the "JIS(英語)" page of a freshly built window as a user would.
#include "tests/support/TestWindow.h"

namespace jisenglish_testing {

// A window as at start, with the page's tab chosen.
inline shell::MainWindow& PageWindow() {
    shell::MainWindow& w = testing_support::FreshWindow();
    w.TP.SetValue(1);
    return w;
}

// A press and release in the middle of swatch ERA(i) or web-safe cell WRA(n).
inline void PressSwatch(shell::MainWindow& w, int i, platform::Modifiers held = {}) {
    testing_support::Click(w, w.ERA(i), held);
}
inline void PressCell(shell::MainWindow& w, int n, platform::Modifiers held = {}) {
    testing_support::Click(w, w.WRA(n), held);
}

}  // namespace jisenglish_testing
