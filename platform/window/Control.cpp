/*
 * Keeps a control's place, state and parentage, and turns changes of these into repaint requests
 * to its window. Until Attach sets the window, such requests do nothing. Page and visibility are
 * worked out on demand up the parent chain.
 */
#include "platform/window/Control.h"

#include "platform/window/TabPanel.h"
#include "platform/window/Window_p.h"

namespace platform {

// Control.

Control::Control() = default;
Control::Control(int index) : index_(index) {}
// A control that goes leaves its window's list, which the focus handler walks.
Control::~Control() {
    if (window_) window_->Forget(*this);
}

void Control::SetBounds(const Rect& r) {
    // The old and the new rectangle both need repainting, hence a request on each side of the
    // move.
    Invalidate();
    rect_ = r;
    GeometryChanged();
    Invalidate();
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    UpdateShown();
}

void Control::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    EnabledChanged();
    Invalidate();
}

int Control::Page() const {
    if (page_ != 0 || !parent_) return page_;
    return parent_->Page();
}

void Control::SetParent(Control* parent, int page) {
    parent_ = parent;
    page_ = page;
    UpdateShown();
}

bool Control::Shown() const {
    if (!visible_) return false;
    if (parent_ && !parent_->Shown()) return false;
    if (page_ != 0 && window_) {
        // Value counts tabs from 0, pages count from 1: at Value 2 only page 3 shows.
        const TabPanel* tp = window_->GetTabPanel();
        if (tp && tp->Value() + 1 != page_) return false;
    }
    return true;
}

void Control::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = std::move(handler);
}

bool Control::HandleMenu(const std::string& itemName) {
    auto it = menuHandlers_.find(itemName);
    // False also when a handler was found but declined the command.
    return it != menuHandlers_.end() && it->second();
}

void Control::Attach(Window& window, const std::string& name, QWidget*) {
    window_ = &window;
    name_ = name;
}

void Control::Invalidate() {
    if (window_) detail::InvalidateRect(window_, rect_);
}

void Control::UpdateShown() { Invalidate(); }

}  // namespace platform
