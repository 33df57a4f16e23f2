#include "platform/window/Label.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>

#include "platform/graphics/Fonts_p.h"
#include "platform/graphics/QtColor_p.h"

namespace platform {

struct LabelLayout {
    QFont font;
    std::vector<QStaticText> lines;
    std::vector<QFont> fonts;  // per line: the label's font, or a condensed one where it must fit
    int pitch = 0;
    int ascent = 0;
    int lineOffset = 0;  // from the top of a line's pitch to the top of its text
    // A static text underlines only its first run of one script (the katakana before a
    // kanji): the label draws the underline itself, under the whole line.
    bool underline = false;
    int underlineTop = 0;  // below the top of the text
    int underlineWidth = 1;
};

Label::Label() = default;
Label::Label(int index) : Control(index) {}
Label::~Label() = default;

void Label::SetText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    layout_.reset();
    Invalidate();
}
void Label::SetTextColor(Color c) {
    if (c == textColor_) return;
    textColor_ = c;
    Invalidate();
}
void Label::SetFont(const FontSpec& f) {
    font_ = f;
    layout_.reset();
    Invalidate();
}
void Label::SetAlignment(Align a) {
    align_ = a;
    Invalidate();
}
void Label::SetMultiline(bool m) {
    multiline_ = m;
    layout_.reset();
    Invalidate();
}
void Label::SetWrap(bool w) {
    wrap_ = w;
    layout_.reset();
    Invalidate();
}
void Label::SetLinePitch(int pitch) {
    pitch_ = pitch;
    layout_.reset();
    Invalidate();
}

void Label::SetLineTops(std::vector<int> tops) {
    lineTops_ = std::move(tops);
    Invalidate();
}

int Label::LineTop(size_t i) const {
    return layout_->lineOffset + (i < lineTops_.size() ? lineTops_[i] : int(i) * layout_->pitch);
}

void Label::SetLineFit(int width) {
    fit_ = width;
    layout_.reset();
    Invalidate();
}

void Label::SetLineShift(int points) {
    shift_ = points;
    layout_.reset();
    Invalidate();
}

Rect Label::LineBox(int i) const {
    Relayout();
    const QSizeF size = layout_->lines.at(size_t(i)).size();
    const Rect& r = Bounds();
    const int w = int(size.width());
    int x = r.left;
    if (align_ == Align::Center) x = r.left + (r.width - w) / 2;
    if (align_ == Align::Right) x = r.left + r.width - w;
    return {x, r.top + LineTop(size_t(i)), int(std::ceil(size.width())),
            int(std::ceil(size.height()))};
}

int Label::LinePitch() const {
    Relayout();
    return layout_->pitch;
}

int Label::LineCount() const {
    Relayout();
    return int(layout_->lines.size());
}

void Label::ApplyDesign(const LabelDesign& d) {
    SetBounds(d.rect);
    SetFont(d.font);
    SetTextColor(d.textColor);
    SetAlignment(d.align);
    SetMultiline(d.multiline);
    SetWrap(d.wrap);
    SetLinePitch(d.linePitch);
    SetLineShift(d.lineShift);
    SetText(d.text);
    SetVisible(d.visible);
}

void Label::Relayout() const {
    if (layout_) return;
    layout_ = std::make_unique<LabelLayout>();
    layout_->font = ToQFont(font_);
    QFontMetrics fm(layout_->font);
    layout_->underline = layout_->font.underline();
    if (layout_->underline) {
        layout_->underlineTop = fm.ascent() + fm.underlinePos();
        layout_->underlineWidth = std::max(1, fm.lineWidth());
        layout_->font.setUnderline(false);
    }
    layout_->pitch = pitch_ > 0 ? pitch_ : fm.lineSpacing();
    layout_->ascent = fm.ascent();
    // At a fixed pitch a line's capitals stand a little below the middle of its band, as
    // the design's own labels drew them, so that a column's lines sit level with the rows
    // laid out beside them.
    constexpr double kBelowMiddle = 2;
    if (pitch_ > 0)
        layout_->lineOffset = std::max(
            0, int(std::lround(pitch_ / 2.0 + kBelowMiddle + shift_ - fm.ascent() +
                               fm.capHeight() / 2.0)));

    QStringList lines;
    const QString all = QString::fromStdString(text_);
    if (multiline_) {
        QString norm = all;
        norm.replace("\r\n", "\r").replace('\n', '\r');
        lines = norm.split('\r');
    } else {
        QString one = all;
        one.replace('\r', ' ').replace('\n', ' ');
        lines << one;
    }
    if (wrap_) {
        // Break wherever a line is wider than the label, at characters if need be.
        QStringList wrapped;
        const int width = std::max(Width(), 1);
        for (const QString& line : lines) {
            QString cur;
            for (QChar ch : line) {
                if (!cur.isEmpty() && fm.horizontalAdvance(cur + ch) > width) {
                    wrapped << cur;
                    cur.clear();
                }
                cur += ch;
            }
            wrapped << cur;
        }
        lines = wrapped;
    }
    for (const QString& line : lines) {
        QFont font = layout_->font;
        if (fit_ > 0) {
            const int natural = fm.horizontalAdvance(line);
            if (natural > fit_) font.setStretch(std::max(1, fit_ * 100 / natural));
        }
        QStaticText st(line);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), font);
        layout_->lines.push_back(st);
        layout_->fonts.push_back(font);
    }
}

void Label::Paint(QPainter& p) {
    if (text_.empty()) return;
    Relayout();
    const Rect& r = Bounds();
    p.setFont(layout_->font);
    p.setPen(ToQColor(textColor_));
    for (size_t i = 0; i < layout_->lines.size(); ++i) {
        const QStaticText& line = layout_->lines[i];
        if (fit_ > 0) p.setFont(layout_->fonts[i]);
        int x = r.left;
        if (align_ == Align::Center || align_ == Align::Right) {
            const int w = int(line.size().width());
            x = align_ == Align::Center ? r.left + (r.width - w) / 2 : r.left + r.width - w;
        }
        const int y = r.top + LineTop(i);
        p.drawStaticText(x, y, line);
        if (layout_->underline)
            p.fillRect(x, y + layout_->underlineTop, int(std::ceil(line.size().width())),
                       layout_->underlineWidth, ToQColor(textColor_));
    }
}

}  // namespace platform
