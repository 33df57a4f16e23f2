#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Design.h"
#include "platform/window/Control.h"

class QWidget;

namespace platform {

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

    // While TextChange runs: true when the user changed the text (typing, pasting), false
    // when code set it.
    bool Typed() const;
    // What a paste does (Ctrl+V, Shift+Insert, the field's menu; a middle click or
    // Ctrl+Shift+Insert for the primary selection): the text, read bounded and off the window's
    // thread (platform/desktop/ClipboardText.h), goes in when it comes, without the blanks around it,
    // as if typed; a read that fails or finds too long a text pastes nothing, as stderr says.
    void Paste(bool selection = false);

    std::function<void()> TextChange;
    std::function<void()> GotFocus;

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
    void RaiseTextChange(bool typed);
    std::unique_ptr<struct TextFieldImpl> impl_;
};

}  // namespace platform
