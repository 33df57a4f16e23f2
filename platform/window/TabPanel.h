#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Design.h"
#include "platform/window/Control.h"

class QPainter;

namespace platform {

// The tab panel: draws its own tabs; the controls of a page show only while it is
// the selected one.
class TabPanel : public Control {
public:
    TabPanel() = default;
    explicit TabPanel(int index) : Control(index) {}

    void SetTabDefinition(const std::vector<std::string>& captions);
    int PanelCount() const { return int(captions_.size()); }
    int Value() const { return value_; }  // 0-based selected page
    void SetValue(int v);
    void SetFont(const FontSpec& f) { font_ = f; }
    std::function<void()> Change;

    bool HandlesPress() const override { return true; }
    void Paint(QPainter& p) override;
    // Rect of tab i in window coordinates.
    Rect TabRect(int i) const;
    int TabAt(int x, int y) const;  // window coordinates; -1 for none

private:
    std::vector<std::string> captions_;
    int value_ = 0;
    FontSpec font_;
    mutable std::vector<int> tabWidths_;
};

}  // namespace platform
