#pragma once
// The controls of a window. Simple controls (rectangles, labels, canvases, the tab
// panel) are painted by the window itself, so a thousand of them cost no widget each;
// controls that take typing or dragging (text fields, sliders, buttons) carry a native
// widget. Positions are window coordinates, also for controls on a tab page.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Design.h"
#include "platform/graphics/Picture.h"

class QPainter;
class QWidget;

namespace platform {

class Window;
class DragItem;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 for a control that is not in a set

    int Left() const { return rect_.left; }
    int Top() const { return rect_.top; }
    int Width() const { return rect_.width; }
    int Height() const { return rect_.height; }
    const Rect& Bounds() const { return rect_; }
    void SetBounds(const Rect& r);

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t) { transparent_ = t; }
    // Shown beside the pointer when it rests on the control; empty: none.
    const std::string& Tooltip() const { return tooltip_; }
    void SetTooltip(std::string text) { tooltip_ = std::move(text); }

    // The page of the tab panel the control stands on: 0 outside the panel, 1.. a page.
    int Page() const;
    Control* Parent() const { return parent_; }
    void SetParent(Control* parent, int page = 0);

    // True when the control is shown now: visible, its page selected, its parent shown.
    bool Shown() const;

    Window* GetWindow() const { return window_; }

    // Events. Coordinates are relative to the control. A MouseDown that returns true
    // takes the press, and the release and drag come back to the same control.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<void()> Open;

    // Drops of pictures.
    void AcceptPictureDrop() { acceptsPictures_ = true; }
    bool AcceptsPictureDrop() const { return acceptsPictures_; }
    std::function<void(DragItem& item)> DropObject;
    // Drops of files, by file-type name (see FileTypeAdmits). A control without a
    // DropObject handler passes the files it takes on to its window.
    void AcceptFileDrop(const std::string& fileTypeName) { fileTypes_.push_back(fileTypeName); }
    const std::vector<std::string>& FileDropTypes() const { return fileTypes_; }

    // Menu commands for this control: asked first while it has the keyboard focus, and
    // their items are enabled only then.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HandleMenu(const std::string& itemName);  // false if no handler took it
    bool HasMenuHandler(const std::string& itemName) const { return menuHandlers_.count(itemName) > 0; }

    // Layer use.
    virtual bool HandlesPress() const { return bool(MouseDown); }
    virtual void Paint(QPainter&) {}
    // Controls that carry a widget make it when they are first shown once their window
    // opens, or when something asks for it: a page nobody looks at costs no widgets.
    virtual bool IsNative() const { return false; }
    virtual QWidget* Widget() { return nullptr; }              // made now if not yet
    virtual QWidget* MadeWidget() const { return nullptr; }    // null until made
    virtual void Attach(Window& window, const std::string& name, QWidget* surface);
    void Invalidate();
    virtual void UpdateShown();
    uint32_t Order() const { return order_; }

protected:
    Control();
    explicit Control(int index);
    virtual void GeometryChanged() {}
    virtual void EnabledChanged() {}

private:
    friend class Window;
    std::string name_;
    int index_ = -1;
    Rect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    bool transparent_ = false;
    bool acceptsPictures_ = false;
    std::vector<std::string> fileTypes_;
    std::map<std::string, std::function<bool()>> menuHandlers_;
    Control* parent_ = nullptr;
    int page_ = 0;
    Window* window_ = nullptr;
    uint32_t order_ = 0;
    std::string tooltip_;
};

}  // namespace platform
