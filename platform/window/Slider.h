#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/window/Control.h"

class QWidget;

namespace platform {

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
    // A change the user makes (mouse, wheel or keys), raised before its ValueChanged.
    std::function<void()> UserChange;

    bool HandlesPress() const override { return true; }
    bool IsNative() const override { return true; }
    QWidget* Widget() override;
    QWidget* MadeWidget() const override;
    void Attach(Window& window, const std::string& name, QWidget* surface) override;
    void UpdateShown() override;

protected:
    void GeometryChanged() override;
    void EnabledChanged() override;

private:
    void MakeWidget();
    int tabIndex_ = 0;
    std::unique_ptr<struct SliderImpl> impl_;
};

}  // namespace platform
