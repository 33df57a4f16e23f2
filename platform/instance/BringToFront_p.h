#pragma once
// Layer use: raising another start's window as the desktop's launcher does.
class QWidget;

namespace platform::detail {

// Shows a minimised window again, raises it and gives it the keyboard. On X11 the
// request is made as a pager's, at the current time: a window manager refuses a plain
// activation from a program that has had no input for a while.
void BringToFront(QWidget* window);

}  // namespace platform::detail
