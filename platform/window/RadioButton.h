#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Design.h"
#include "platform/window/Control.h"

class QWidget;

namespace platform {

// The sizes of a control, each with its system font: regular 13 points, the others 11.
enum class ControlSize { Regular, Small, Mini };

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

    bool IsNative() const override { return true; }
    QWidget* Widget() override;
    QWidget* MadeWidget() const override;
    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    void UpdateShown() override;
    // The button's size; its caption takes the system font of that size.
    void SetControlSize(ControlSize size);

protected:
    void GeometryChanged() override;

private:
    std::unique_ptr<struct RadioImpl> impl_;
};

}  // namespace platform
