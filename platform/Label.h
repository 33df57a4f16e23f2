/*
 * Declares a text control that keeps its text, font and line settings apart from a layout derived
 * from them, which is held behind a pointer to a type left incomplete here.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/Design.h"

class QPainter;

namespace platform {

// A label. Multi-line texts split at CR; lines stand at LinePitch and are measured
// once per text change.
class Label : public Control {
public:
    Label();
    explicit Label(int index);
    // Must be defined where LabelLayout is complete, because destroying layout_ deletes one.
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
    void SetLineShift(int points);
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
    int shift_ = 0;
    // Mutable so that the const Relayout can replace it; it is derived data, not part of the
    // label's visible state.
    mutable std::unique_ptr<struct LabelLayout> layout_;
};

}  // namespace platform
