/*
 * Backs a control with a QPushButton that Attach creates. Caption and font live in PushImpl as
 * well as in the widget, so they can be set before there is a button, and Attach hands them over.
 * A click and a direct call to Push both end in Dispatch of the Action handler.
 */
#include "platform/window/PushButton.h"

#include <QPushButton>

#include "platform/core/Errors.h"
#include "platform/graphics/Fonts_p.h"
#include "platform/window/NativeWidget_p.h"

namespace platform {

struct PushImpl {
    std::string caption;
    FontSpec font;
    QPushButton* button = nullptr;
};

PushButton::PushButton() : impl_(std::make_unique<PushImpl>()) {}
PushButton::PushButton(int index) : Control(index), impl_(std::make_unique<PushImpl>()) {}
PushButton::~PushButton() { delete impl_->button; }

QWidget* PushButton::Widget() { return impl_->button; }
QWidget* PushButton::MadeWidget() const { return impl_->button; }

void PushButton::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    auto* b = new QPushButton(surface);
    impl_->button = b;
    b->setText(QString::fromStdString(impl_->caption));
    b->setFont(ToQFont(impl_->font));
    // The button takes focus through the Tab key but not from a click, so clicking it leaves the
    // focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    QObject::connect(b, &QPushButton::clicked, [this] { Push(); });
    Place(b, *this);
    Show(b, *this);
}

void PushButton::SetCaption(const std::string& c) {
    impl_->caption = c;
    if (impl_->button) impl_->button->setText(QString::fromStdString(c));
}
void PushButton::SetFont(const FontSpec& f) {
    impl_->font = f;
    if (impl_->button) impl_->button->setFont(ToQFont(f));
}
// With no Action set, a push does nothing.
void PushButton::Push() {
    if (Action) Dispatch("Action", Action);
}

// Place and Show ignore a null widget, so both overrides may run before Attach.
void PushButton::GeometryChanged() { Place(impl_->button, *this); }
void PushButton::UpdateShown() { Show(impl_->button, *this); }

}  // namespace platform
