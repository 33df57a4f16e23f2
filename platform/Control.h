#pragma once
// The controls of a window. Simple controls (rectangles, labels, canvases, the tab
// panel) are painted by the window itself, so a thousand of them cost no widget each;
// controls that take typing or dragging (text fields, sliders, buttons) carry a native
// widget. Positions are window coordinates, also for controls on a tab page.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Design.h"
#include "platform/Picture.h"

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

    // The native handle the runtime stand-in sends messages to (see Native.h).
    void* NativeHandle();

    // Layer use.
    virtual bool HandlesPress() const { return bool(MouseDown); }
    virtual void Paint(QPainter&) {}
    virtual QWidget* Widget() { return nullptr; }
    virtual void Attach(Window& window, const std::string& name, QWidget* surface);
    void Invalidate();
    virtual void UpdateShown();
    void SetIndex(int index) { index_ = index; }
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
    Control* parent_ = nullptr;
    int page_ = 0;
    Window* window_ = nullptr;
    uint32_t order_ = 0;
    std::unique_ptr<struct NativeView> native_;
};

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
    void Paint(QPainter& p) override;

private:
    Color fill_ = Color(0xFFFFFF);
    Color topLeft_ = Color(0xEEEEEE);
    Color bottomRight_ = Color(0x777777);
    int border_ = 1;
};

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
    void SetCorner(int width, int height);

    void Paint(QPainter& p) override;

private:
    Color fill_ = Color(0xFFFFFF);
    Color borderColor_ = Color(0x000000);
    int border_ = 1;
    int cornerW_ = 12, cornerH_ = 12;
};

// A label. Multi-line texts split at CR; lines stand at LinePitch and are measured
// once per text change.
class Label : public Control {
public:
    Label();
    explicit Label(int index);
    ~Label() override;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& t);
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color c);
    void SetFont(const FontSpec& f);
    const FontSpec& Font() const { return font_; }
    void SetAlignment(Align a);
    void SetMultiline(bool m);
    void SetWrap(bool w);
    void SetLinePitch(int pitch);
    int LinePitch() const;
    int LineCount() const;

    void ApplyDesign(const LabelDesign& d);
    void Paint(QPainter& p) override;

private:
    void Relayout() const;
    std::string text_;
    Color textColor_ = Color(0x000000);
    FontSpec font_;
    Align align_ = Align::Default;
    bool multiline_ = false;
    bool wrap_ = false;
    int pitch_ = 0;
    mutable std::unique_ptr<struct LabelLayout> layout_;
};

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

// A string table: hidden pop-up menus keep one row per catalogue entry.
class PopupMenu : public Control {
public:
    PopupMenu() = default;
    explicit PopupMenu(int index) : Control(index) {}

    void SetRows(const std::string& crSeparated);
    void AddRow(const std::string& row) { rows_.push_back(row); }
    int ListCount() const { return int(rows_.size()); }
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int i);
    std::string Text() const;  // the selected row
    const std::string& List(int i) const;

private:
    std::vector<std::string> rows_;
    int listIndex_ = -1;
};

class GroupBox : public Control {
public:
    GroupBox() = default;
    explicit GroupBox(int index) : Control(index) {}
    void SetCaption(const std::string& c) { caption_ = c; }
    void Paint(QPainter& p) override;

private:
    std::string caption_;
};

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

// A timer; RunMode 0 off, 1 fires once, 2 fires repeatedly. It counts from the moment
// its mode or period is set.
class Timer : public Control {
public:
    enum Mode { Off = 0, Single = 1, Multiple = 2 };
    Timer();
    explicit Timer(int index);
    ~Timer() override;

    int Period() const { return period_; }
    void SetPeriod(int ms);
    int RunMode() const { return mode_; }
    void SetRunMode(int mode);
    std::function<void()> Action;

    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    // Layer and test use: run the action now as the event loop would.
    void Fire();

private:
    void Restart();
    int period_ = 1000;
    int mode_ = Off;
    std::unique_ptr<struct TimerImpl> impl_;
};

// Controls with a native widget.

class TextField : public Control {
public:
    TextField();
    explicit TextField(int index);
    ~TextField() override;

    std::string Text() const;
    void SetText(const std::string& t);
    void SetTextColor(Color c);
    void SetBackgroundColor(Color c);
    void SetFont(const FontSpec& f);
    void SetAlignment(Align a);
    void SetReadOnly(bool r);
    bool ReadOnly() const;
    void SetHasBorder(bool b);
    void SetAllowFocusRing(bool b);
    void SetAllowTabs(bool b);
    int SelStart() const;
    void SetSelStart(int pos);
    // The text's length in the units SelStart counts.
    int TextLength() const;
    void SetFocus();
    bool HasFocus() const;
    // Layer use: typing goes through the system input method or not.
    void SetInputMethodEnabled(bool on);

    std::function<void()> TextChange;
    std::function<void()> GotFocus;

    QWidget* Widget() override;
    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    void UpdateShown() override;

protected:
    void GeometryChanged() override;
    void EnabledChanged() override;

private:
    std::unique_ptr<struct TextFieldImpl> impl_;
};

class Slider : public Control {
public:
    Slider();
    explicit Slider(int index);
    ~Slider() override;

    int Minimum() const;
    int Maximum() const;
    void SetRange(int minimum, int maximum);
    int Value() const;
    // Raises ValueChanged at once, and only when the value changes.
    void SetValue(int v);
    void SetLineStep(int s);
    void SetPageStep(int s);
    void SetLiveScroll(bool live);
    void SetTabIndex(int i) { tabIndex_ = i; }
    int TabIndex() const { return tabIndex_; }

    std::function<void()> ValueChanged;

    bool HandlesPress() const override { return true; }
    QWidget* Widget() override;
    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    void UpdateShown() override;

protected:
    void GeometryChanged() override;
    void EnabledChanged() override;

private:
    int tabIndex_ = 0;
    std::unique_ptr<struct SliderImpl> impl_;
};

class RadioButton : public Control {
public:
    RadioButton();
    explicit RadioButton(int index);
    ~RadioButton() override;

    void SetCaption(const std::string& c);
    void SetFont(const FontSpec& f);
    bool Value() const;
    void SetValue(bool on);  // raises no Action
    std::function<void()> Action;

    QWidget* Widget() override;
    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    void UpdateShown() override;
    // Layer use: the small control size.
    void SetSmall(bool small);

protected:
    void GeometryChanged() override;

private:
    std::unique_ptr<struct RadioImpl> impl_;
};

class PushButton : public Control {
public:
    PushButton();
    explicit PushButton(int index);
    ~PushButton() override;

    void SetCaption(const std::string& c);
    void SetFont(const FontSpec& f);
    std::function<void()> Action;
    void Push();  // as a click would

    QWidget* Widget() override;
    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    void UpdateShown() override;

protected:
    void GeometryChanged() override;

private:
    std::unique_ptr<struct PushImpl> impl_;
};

}  // namespace platform
