#pragma once
#include "platform/core/Color.h"
#include "platform/core/Design.h"
#include "platform/window/Control.h"

class QPainter;

namespace platform {

// A bevelled rectangle: the top and left edges in TopLeftColor, the bottom and right
// edges in BottomRightColor, BorderWidth wide, filled with FillColor.
class Rectangle : public Control {
public:
    Rectangle() = default;
    explicit Rectangle(int index) : Control(index) {}

    Color FillColor() const { return fill_; }
    void SetFillColor(Color c);
    Color TopLeftColor() const { return topLeft_; }
    void SetTopLeftColor(Color c);
    Color BottomRightColor() const { return bottomRight_; }
    void SetBottomRightColor(Color c);
    int BorderWidth() const { return border_; }
    void SetBorderWidth(int w);

    void ApplyDesign(const SwatchDesign& d);

    // The fill colour has changed.
    std::function<void()> FillChanged;

    void Paint(QPainter& p) override;

private:
    Color fill_ = Color(0xFFFFFF);
    Color topLeft_ = Color(0xEEEEEE);
    Color bottomRight_ = Color(0x777777);
    int border_ = 1;
};

}  // namespace platform
