#pragma once
// Builds Tintwell's main window as start-up does, for tests, and helpers to drive it.
#include <QCoreApplication>
#include <QElapsedTimer>

#include "shell/App.h"
#include "shell/MainWindow.h"

namespace testing_support {

// A new application object and main window, opened as at start-up. The previous
// window, if any, is closed and deleted first.
MainWindow& FreshWindow();

// Lets queued events run for about ms milliseconds.
void Pump(int ms = 0);

}  // namespace testing_support
