#pragma once
#include "platform/graphics/Picture.h"
#include "platform/window/Control.h"

class QPainter;

namespace platform {

// A canvas shows its Backdrop from its top-left corner, unscaled.
class Canvas : public Control {
public:
    Canvas() = default;
    explicit Canvas(int index) : Control(index) {}

    const PicturePtr& Backdrop() const { return backdrop_; }
    void SetBackdrop(PicturePtr p);
    // Call after drawing into the backdrop picture, so the canvas shows it.
    void Refresh() { Invalidate(); }

    void Paint(QPainter& p) override;

private:
    PicturePtr backdrop_;
};

}  // namespace platform
