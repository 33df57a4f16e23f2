/*
 * Backs a control with a QRadioButton that Attach creates, and keeps caption, font and value in
 * RadioImpl so that they can be set earlier. StyleRadio carries caption and font to the widget
 * after each change. The value flows both ways: SetValue pushes it to the button, and the toggled
 * signal brings it back.
 */
#include "platform/window/RadioButton.h"

#include <algorithm>

#include <QRadioButton>

#include "platform/core/Errors.h"
#include "platform/graphics/Fonts_p.h"
#include "platform/window/NativeWidget_p.h"

namespace platform {

struct RadioImpl {
    std::string caption;
    FontSpec font;
    bool value = false;
    bool small = false;
    QRadioButton* button = nullptr;
};

RadioButton::RadioButton() : impl_(std::make_unique<RadioImpl>()) {}
RadioButton::RadioButton(int index) : Control(index), impl_(std::make_unique<RadioImpl>()) {}
RadioButton::~RadioButton() { delete impl_->button; }

QWidget* RadioButton::Widget() { return impl_->button; }
QWidget* RadioButton::MadeWidget() const { return impl_->button; }

static void StyleRadio(RadioImpl& r) {
    if (!r.button) return;
    FontSpec f = r.font;
    // A small button caps the font at 11: size 13 becomes 11, size 9 stays 9. The stored font is
    // left as it was given.
    if (r.small) f.size = std::min(f.size, 11);
    r.button->setFont(ToQFont(f));
    r.button->setText(QString::fromStdString(r.caption));
}

void RadioButton::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    auto* b = new QRadioButton(surface);
    impl_->button = b;
    // Set before the signals are connected, so taking over the kept value does not run this
    // button's handlers.
    b->setChecked(impl_->value);
    b->setFocusPolicy(Qt::TabFocus);
    StyleRadio(*impl_);
    // toggled also fires when a sibling's selection switches this button off, which keeps the
    // value right. clicked does not fire for setChecked, so Action is left to clicks.
    QObject::connect(b, &QRadioButton::toggled, [this](bool on) { impl_->value = on; });
    QObject::connect(b, &QRadioButton::clicked, [this] {
        if (Action) Dispatch("Action", Action);
    });
    Place(b, *this);
    Show(b, *this);
}

void RadioButton::SetCaption(const std::string& c) {
    impl_->caption = c;
    StyleRadio(*impl_);
}
void RadioButton::SetFont(const FontSpec& f) {
    impl_->font = f;
    StyleRadio(*impl_);
}
void RadioButton::SetControlSize(ControlSize size) {
    impl_->small = size != ControlSize::Regular;
    StyleRadio(*impl_);
    // Replaces a font set earlier. The small flag stays, so a later SetFont is still capped at 11.
    SetFont({.size = size == ControlSize::Regular ? 13 : 11});
}
bool RadioButton::Value() const { return impl_->value; }

void RadioButton::SetValue(bool on) {
    impl_->value = on;
    if (!impl_->button) return;
    // An exclusive group refuses to turn its checked button off by itself.
    impl_->button->setAutoExclusive(on);
    // With on true the group stays exclusive here, so the sibling that was checked goes off and
    // records that through its own toggled handler.
    impl_->button->setChecked(on);
    impl_->button->setAutoExclusive(true);
    impl_->value = impl_->button->isChecked();
}

void RadioButton::GeometryChanged() { Place(impl_->button, *this); }
void RadioButton::UpdateShown() { Show(impl_->button, *this); }

}  // namespace platform
