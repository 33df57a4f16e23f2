#pragma once
// Controls that carry a widget of their own: they take typing, dragging and focus.
#include <QWidget>

#include "platform/window/Control.h"
#include "platform/window/Window.h"

namespace platform {

inline void Place(QWidget* w, const Control& c) {
    if (w) w->setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
}

// A widget not made yet is due once its window has begun to open and its control shows.
inline bool WidgetDue(const QWidget* made, const Control& c) {
    return !made && c.GetWindow() && c.GetWindow()->Opening() && c.Shown();
}

inline void Show(QWidget* w, const Control& c) {
    if (w) w->setVisible(c.Shown());
}

}  // namespace platform
