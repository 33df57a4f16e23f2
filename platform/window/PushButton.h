/*
 * A push button control that shows through a Qt widget of its own and reports clicks through the
 * Action callback.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Design.h"
#include "platform/window/Control.h"

class QWidget;

namespace platform {

class PushButton : public Control {
public:
    PushButton();
    explicit PushButton(int index);
    ~PushButton() override;

    void SetCaption(const std::string& c);
    void SetFont(const FontSpec& f);
    std::function<void()> Action;
    void Push();  // as a click would

    bool IsNative() const override { return true; }
    QWidget* Widget() override;
    QWidget* MadeWidget() const override;
    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    void UpdateShown() override;

protected:
    void GeometryChanged() override;

private:
    // PushImpl is incomplete here, which keeps its Qt members out of the header; constructors and
    // destructor must therefore be defined where the struct is complete.
    std::unique_ptr<struct PushImpl> impl_;
};

}  // namespace platform
