#pragma once
// Builds Tintwell's main window as start-up does, for tests, and helpers to drive it.
#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/graphics/Picture.h"
#include "platform/window/Controls.h"
#include "platform/window/Window.h"

namespace testing_support {

// A new application object and main window, opened as at start-up. The previous
// window, if any, is closed and deleted first.
shell::MainWindow& FreshWindow();

// Lets queued events run for about ms milliseconds.
void Pump(int ms = 0);

// A user's press at the control's centre, with the keys held; Release ends it there.
void Press(platform::Window& w, const platform::Control& c, platform::Modifiers held = {});
void Release(platform::Window& w, const platform::Control& c);
void Click(platform::Window& w, const platform::Control& c, platform::Modifiers held = {});
// Shift alone, the key that turns a press on a swatch into a drag.
inline constexpr platform::Modifiers kShift{.shift = true};
// A picture dragged in and let go over the control's centre.
void Drop(platform::Window& w, const platform::Control& c, platform::PicturePtr picture);

// The platform's bevel looks of a swatch.
bool LooksPressed(const platform::Rectangle& r);
bool LooksRaised(const platform::Rectangle& r);

}  // namespace testing_support
