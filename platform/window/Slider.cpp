/*
 * Backs a control with a horizontal QSlider that is made late: on the first call to Widget, or
 * when UpdateShown finds it due. Until then SliderImpl alone holds range, value and steps, and the
 * control already answers and raises ValueChanged from it. MakeWidget copies that state into the
 * widget and connects its signals, after which value changes come back through valueChanged.
 */
#include "platform/window/Slider.h"

#include <algorithm>
#include <functional>

#include <QMouseEvent>
#include <QSlider>

#include "platform/core/Errors.h"
#include "platform/window/NativeWidget_p.h"

namespace platform {

namespace {

// Raises the press handler before the press moves the thumb.
class SliderWidget : public QSlider {
public:
    explicit SliderWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}
    std::function<void(int, int)> onPress;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The position is relative to the slider widget, not the window. Value still gives the old
        // value while the handler runs.
        if (onPress) onPress(int(e->position().x()), int(e->position().y()));
        QSlider::mousePressEvent(e);
    }
};

}  // namespace

struct SliderImpl {
    int minimum = 0, maximum = 100, value = 0, lineStep = 1, pageStep = 20;
    bool live = true;
    QWidget* surface = nullptr;
    SliderWidget* slider = nullptr;
};

Slider::Slider() : impl_(std::make_unique<SliderImpl>()) {}
Slider::Slider(int index) : Control(index), impl_(std::make_unique<SliderImpl>()) {}
Slider::~Slider() { delete impl_->slider; }

QWidget* Slider::Widget() {
    MakeWidget();
    return impl_->slider;
}
QWidget* Slider::MadeWidget() const { return impl_->slider; }

void Slider::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    impl_->surface = surface;
}

void Slider::MakeWidget() {
    // Repeated calls are harmless, and before Attach there is no surface to build on, so Widget
    // then returns null.
    if (impl_->slider || !impl_->surface) return;
    auto* s = new SliderWidget(impl_->surface);
    impl_->slider = s;
    // The range goes in before the value, because a QSlider starts with 0 to 99 and would cut a
    // kept value of 150 to 99. Both precede the connections, so making the widget raises no
    // ValueChanged.
    s->setRange(impl_->minimum, impl_->maximum);
    s->setValue(impl_->value);
    s->setSingleStep(impl_->lineStep);
    s->setPageStep(impl_->pageStep);
    s->setTracking(impl_->live);
    s->setFocusPolicy(Qt::StrongFocus);
    s->setEnabled(Enabled());
    QObject::connect(s, &QSlider::valueChanged, [this](int v) {
        if (v == impl_->value) return;
        // Stored before the dispatch, so the handler reads the new value from Value.
        impl_->value = v;
        if (ValueChanged) Dispatch("ValueChanged", ValueChanged);
    });
    // The widget names every user action before it sets the value that action gives.
    QObject::connect(s, &QAbstractSlider::actionTriggered, [this](int) {
        if (UserChange) Dispatch("UserChange", UserChange);
    });
    s->onPress = [this](int x, int y) {
        if (MouseDown) Dispatch("MouseDown", [&] { MouseDown(x, y); });
    };
    Place(s, *this);
    GetWindow()->SeatWidget(*this, s);
    Show(s, *this);
}

int Slider::Minimum() const { return impl_->minimum; }
int Slider::Maximum() const { return impl_->maximum; }

void Slider::SetRange(int minimum, int maximum) {
    impl_->minimum = minimum;
    // A maximum below the minimum is raised to it: SetRange(10, 5) gives 10 to 10.
    impl_->maximum = std::max(minimum, maximum);
    if (impl_->slider) impl_->slider->setRange(impl_->minimum, impl_->maximum);
    // A value of 80 under a new range 0 to 50 becomes 50 and raises ValueChanged once. With a
    // widget, setRange has already done this through the signal and SetValue finds nothing to
    // change; without one, SetValue does it.
    SetValue(std::clamp(impl_->value, impl_->minimum, impl_->maximum));
}

int Slider::Value() const { return impl_->value; }

void Slider::SetValue(int v) {
    v = std::clamp(v, impl_->minimum, impl_->maximum);
    if (v == impl_->value) return;
    if (impl_->slider) {
        impl_->slider->setValue(v);  // raises ValueChanged through the widget's signal
    } else {
        impl_->value = v;
        if (ValueChanged) Dispatch("ValueChanged", ValueChanged);
    }
}

void Slider::SetLineStep(int s) {
    impl_->lineStep = s;
    if (impl_->slider) impl_->slider->setSingleStep(s);
}
void Slider::SetPageStep(int s) {
    impl_->pageStep = s;
    if (impl_->slider) impl_->slider->setPageStep(s);
}
void Slider::SetLiveScroll(bool live) {
    impl_->live = live;
    // With tracking off, a drag changes the value only when the thumb is released.
    if (impl_->slider) impl_->slider->setTracking(live);
}

void Slider::GeometryChanged() { Place(impl_->slider, *this); }
void Slider::EnabledChanged() {
    if (impl_->slider) impl_->slider->setEnabled(Enabled());
}
void Slider::UpdateShown() {
    // A slider that has not yet shown in an opening window gets its widget here; Show then has
    // something to act on.
    if (WidgetDue(impl_->slider, *this)) MakeWidget();
    Show(impl_->slider, *this);
}

}  // namespace platform
