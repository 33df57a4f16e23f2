#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Design.h"
#include "platform/window/Control.h"

class QPainter;

namespace platform {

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
    // Line i stands tops[i] below line 0 instead of i pitches, so that a column's lines can
    // follow rows that step unevenly; lines past the list keep the pitch.
    void SetLineTops(std::vector<int> tops);
    // A line wider than this is drawn condensed to this width; 0: every line as it is.
    void SetLineFit(int width);
    // Where line i's text is drawn: from its left end to its advance, top to bottom of its line.
    Rect LineBox(int i) const;
    void SetLineShift(int points);
    int LineCount() const;

    void ApplyDesign(const LabelDesign& d);
    void Paint(QPainter& p) override;

private:
    void Relayout() const;
    int LineTop(size_t i) const;  // below the label's top; after Relayout
    std::string text_;
    Color textColor_ = Color(0x000000);
    FontSpec font_;
    Align align_ = Align::Default;
    bool multiline_ = false;
    bool wrap_ = false;
    int pitch_ = 0;
    int fit_ = 0;
    std::vector<int> lineTops_;
    int shift_ = 0;
    mutable std::unique_ptr<struct LabelLayout> layout_;
};

}  // namespace platform
