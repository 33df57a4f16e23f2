#pragma once
// Controls that carry a widget of their own: they take typing, dragging and focus.
#include <QWidget>

#include "platform/Control.h"

namespace platform {

inline void Place(QWidget* w, const Control& c) {
    if (w) w->setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
}

inline void Show(QWidget* w, const Control& c) {
    if (w) w->setVisible(c.Shown());
}

}  // namespace platform
