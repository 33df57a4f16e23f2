/*
 * A rectangle control with a rounded frame, drawn by its own Paint with a fill, a border colour
 * and a border width.
 */
#pragma once
#include "platform/core/Color.h"
#include "platform/window/Control.h"

class QPainter;

namespace platform {

class RoundRectangle : public Control {
public:
    RoundRectangle() = default;
    explicit RoundRectangle(int index) : Control(index) {}

    Color FillColor() const { return fill_; }
    void SetFillColor(Color c);
    Color BorderColor() const { return borderColor_; }
    void SetBorderColor(Color c);
    int BorderWidth() const { return border_; }
    void SetBorderWidth(int w);
    // Paint uses half of the smaller value for both directions: 12 by 8 gives 4, the default 12 by
    // 12 gives 6.
    void SetCorner(int width, int height);

    void Paint(QPainter& p) override;

private:
    Color fill_ = Color(0xFFFFFF);
    Color borderColor_ = Color(0x000000);
    int border_ = 1;
    int cornerW_ = 12, cornerH_ = 12;
};

}  // namespace platform
