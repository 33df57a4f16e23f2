/*
 * A framed panel that keeps Control's defaults, so the window paints it and it makes no native
 * widget.
 */
#pragma once
#include <string>

#include "platform/window/Control.h"

class QPainter;

namespace platform {

class GroupBox : public Control {
public:
    GroupBox() = default;
    explicit GroupBox(int index) : Control(index) {}
    void SetCaption(const std::string& c) { caption_ = c; }
    void Paint(QPainter& p) override;

private:
    std::string caption_;
};

}  // namespace platform
