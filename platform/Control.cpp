/*
 * Keeps the state of a window's controls and paints the simple ones in window coordinates. A
 * typical setter stores its value and invalidates the control's rectangle, and Paint later draws
 * from what is stored. Invalidation does nothing until Attach has set the window, so controls can
 * be set up before that. Whether a control shows is worked out on demand from its own flag, its
 * parents and the selected tab. Label layouts and tab widths are cached and measured when first
 * needed. Timer actions and tab changes run through Dispatch, which catches what they throw.
 */
#include "platform/Control.h"

#include <cmath>

#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>
#include <QTimer>

#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/Private.h"
#include "platform/QtColor.h"

namespace platform {

// Control.

Control::Control() = default;
Control::Control(int index) : index_(index) {}
Control::~Control() = default;

void Control::SetBounds(const Rect& r) {
    // Invalidated at the old rectangle and again at the new one; without this first call a control
    // moved from left 10 to left 200 would leave its old picture at 10. GeometryChanged runs in
    // between and already sees the new bounds.
    Invalidate();
    rect_ = r;
    GeometryChanged();
    Invalidate();
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    UpdateShown();
}

void Control::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    EnabledChanged();
    Invalidate();
}

int Control::Page() const {
    // A control without a page of its own takes its parent's: page 0 inside a group box on page 2
    // gives 2. The result is 0 when no ancestor has a page.
    if (page_ != 0 || !parent_) return page_;
    return parent_->Page();
}

void Control::SetParent(Control* parent, int page) {
    parent_ = parent;
    page_ = page;
    UpdateShown();
}

bool Control::Shown() const {
    if (!visible_) return false;
    // Hiding a parent hides all its descendants while their own visible flags stay as they were.
    if (parent_ && !parent_->Shown()) return false;
    // Only the control's own page is tested here; an inherited one was tested by the parent's
    // Shown() above. Pages count from 1 and Value() from 0, so with Value() 1 page 2 shows and
    // page 3 does not.
    if (page_ != 0 && window_) {
        const TabPanel* tp = window_->GetTabPanel();
        if (tp && tp->Value() + 1 != page_) return false;
    }
    return true;
}

void* Control::NativeHandle() {
    // Created on the first call and owned by the control, so later calls return the same pointer,
    // which ends with the control.
    if (!native_) {
        native_ = std::make_unique<NativeView>();
        native_->control = this;
    }
    return native_.get();
}

void Control::Attach(Window& window, const std::string& name, QWidget*) {
    window_ = &window;
    name_ = name;
}

void Control::Invalidate() {
    if (window_) detail::InvalidateRect(window_, rect_);
}

void Control::UpdateShown() { Invalidate(); }

// Rectangle.

void Rectangle::SetFillColor(Color c) {
    if (fill_ == c) return;
    fill_ = c;
    Invalidate();
}
void Rectangle::SetTopLeftColor(Color c) {
    if (topLeft_ == c) return;
    topLeft_ = c;
    Invalidate();
}
void Rectangle::SetBottomRightColor(Color c) {
    if (bottomRight_ == c) return;
    bottomRight_ = c;
    Invalidate();
}
void Rectangle::SetBorderWidth(int w) {
    border_ = w;
    Invalidate();
}

void Rectangle::ApplyDesign(const SwatchDesign& d) {
    SetBounds(d.rect);
    SetFillColor(d.fill);
    SetTopLeftColor(d.topLeft);
    SetBottomRightColor(d.bottomRight);
    SetBorderWidth(d.border);
    SetVisible(d.visible);
}

void Rectangle::Paint(QPainter& p) {
    const Rect& r = Bounds();
    p.fillRect(r.left, r.top, r.width, r.height, ToQColor(fill_));
    // Limited to half of each side so that opposite edges cannot overlap: a 10 by 6 rectangle with
    // border 5 gets 3.
    const int b = std::min({border_, r.width / 2, r.height / 2});
    if (b <= 0) return;
    const QColor tl = ToQColor(topLeft_), br = ToQColor(bottomRight_);
    p.fillRect(r.left, r.top, r.width, b, tl);
    p.fillRect(r.left, r.top, b, r.height, tl);
    // Drawn after the top and left edges, so this colour takes the top-right and bottom-left
    // corners where the strips cross.
    p.fillRect(r.left, r.top + r.height - b, r.width, b, br);
    p.fillRect(r.left + r.width - b, r.top, b, r.height, br);
}

namespace {

// A rounded outline drawn as straight edges and four small antialiased corners: one
// large antialiased path would go through the raster engine's thread pool, which costs
// more than the whole rest of a frame.
void DrawRoundedFrame(QPainter& p, const QRectF& r, double radius, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double d = 2 * radius;
    p.setRenderHint(QPainter::Antialiasing, false);
    // Each straight edge stops one radius short of the corners, where the arcs take over.
    p.drawLine(QPointF(r.left() + radius, r.top()), QPointF(r.right() - radius, r.top()));
    p.drawLine(QPointF(r.left() + radius, r.bottom()), QPointF(r.right() - radius, r.bottom()));
    p.drawLine(QPointF(r.left(), r.top() + radius), QPointF(r.left(), r.bottom() - radius));
    p.drawLine(QPointF(r.right(), r.top() + radius), QPointF(r.right(), r.bottom() - radius));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this start and span cover the top-left quarter.
    p.drawArc(QRectF(r.left(), r.top(), d, d), 90 * 16, 90 * 16);
    p.drawArc(QRectF(r.right() - d, r.top(), d, d), 0, 90 * 16);
    p.drawArc(QRectF(r.left(), r.bottom() - d, d, d), 180 * 16, 90 * 16);
    p.drawArc(QRectF(r.right() - d, r.bottom() - d, d, d), 270 * 16, 90 * 16);
    p.restore();
}

}  // namespace

// RoundRectangle.

void RoundRectangle::SetFillColor(Color c) {
    fill_ = c;
    Invalidate();
}
void RoundRectangle::SetBorderColor(Color c) {
    borderColor_ = c;
    Invalidate();
}
void RoundRectangle::SetBorderWidth(int w) {
    border_ = w;
    Invalidate();
}
void RoundRectangle::SetCorner(int w, int h) {
    cornerW_ = w;
    cornerH_ = h;
    Invalidate();
}

void RoundRectangle::Paint(QPainter& p) {
    const Rect& r = Bounds();
    const QColor fill = ToQColor(fill_);
    if (fill.alpha() > 0)
        p.fillRect(QRect(r.left + border_, r.top + border_, r.width - 2 * border_, r.height - 2 * border_), fill);
    if (border_ <= 0) return;
    // A pen straddles its path, so the path runs half a border inside the bounds: with border 2 it
    // is inset by 1 and the stroke covers pixels 0 to 2.
    const double inset = border_ / 2.0;
    DrawRoundedFrame(p, QRectF(r.left + inset, r.top + inset, r.width - border_, r.height - border_),
                     std::min(cornerW_, cornerH_) / 2.0, QPen(ToQColor(borderColor_), border_));
}

// Label.

struct LabelLayout {
    QFont font;
    std::vector<QStaticText> lines;
    int pitch = 0;
    int ascent = 0;
    int lineOffset = 0;  // from the top of a line's pitch to the top of its text
};

Label::Label() = default;
Label::Label(int index) : Control(index) {}
// Defined here, where LabelLayout is complete, because unique_ptr needs the full type to delete
// it.
Label::~Label() = default;

void Label::SetText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    // A null layout means stale; the next Relayout builds it again. Colour and alignment changes
    // keep the layout, since Paint applies them while drawing.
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

int Label::LinePitch() const {
    Relayout();
    return layout_->pitch;
}

int Label::LineCount() const {
    // Measures if needed, so the count is available before the first paint. An empty text counts
    // as one line.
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
    SetText(d.text);
    SetVisible(d.visible);
}

void Label::Relayout() const {
    if (layout_) return;
    layout_ = std::make_unique<LabelLayout>();
    layout_->font = ToQFont(font_);
    QFontMetrics fm(layout_->font);
    // A pitch of 0 or less selects the font's own line spacing, and lineOffset then stays 0.
    layout_->pitch = pitch_ > 0 ? pitch_ : fm.lineSpacing();
    layout_->ascent = fm.ascent();
    // At a fixed pitch a line's capitals stand a little below the middle of its band, as
    // the design's own labels drew them, so that a column's lines sit level with the rows
    // laid out beside them.
    constexpr double kBelowMiddle = 2;
    // With pitch 20, ascent 12 and capital height 9 this is 10 + 2 - 12 + 4.5 = 4.5, rounded to 5.
    // The floor of 0 keeps a tight pitch from lifting text above its band.
    if (pitch_ > 0)
        layout_->lineOffset = std::max(
            0, int(std::lround(pitch_ / 2.0 + kBelowMiddle - fm.ascent() + fm.capHeight() / 2.0)));

    QStringList lines;
    const QString all = QString::fromStdString(text_);
    if (multiline_) {
        QString norm = all;
        // CR LF must become one CR before lone LFs are converted; the other order would turn each
        // CR LF into two breaks with an empty line between.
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
                // The isEmpty test lets a character wider than the label stand alone instead of
                // pushing an empty line before it. With 10-pixel characters and width 25, "abcde"
                // becomes "ab", "cd" and "e".
                if (!cur.isEmpty() && fm.horizontalAdvance(cur + ch) > width) {
                    wrapped << cur;
                    cur.clear();
                }
                cur += ch;
            }
            // Pushed even when empty, so blank lines keep their place in the text.
            wrapped << cur;
        }
        lines = wrapped;
    }
    for (const QString& line : lines) {
        QStaticText st(line);
        // Without this Qt guesses the format, and text that looks like markup would be drawn as
        // rich text.
        st.setTextFormat(Qt::PlainText);
        // Laid out with the same font that Paint sets, so size() gives widths in that font and
        // drawing need not lay the line out again.
        st.prepare(QTransform(), layout_->font);
        layout_->lines.push_back(st);
    }
}

void Label::Paint(QPainter& p) {
    if (text_.empty()) return;
    Relayout();
    const Rect& r = Bounds();
    p.setFont(layout_->font);
    p.setPen(ToQColor(textColor_));
    // drawStaticText takes the top left of the text, not its baseline, so the ascent is not added
    // here.
    int y = r.top + layout_->lineOffset;
    for (const QStaticText& line : layout_->lines) {
        int x = r.left;
        if (align_ == Align::Center || align_ == Align::Right) {
            const int w = int(line.size().width());
            // A 40-pixel line centred in a 100-pixel label starts 30 from its left. A line wider
            // than the label gives a negative offset and spills over both sides.
            x = align_ == Align::Center ? r.left + (r.width - w) / 2 : r.left + r.width - w;
        }
        p.drawStaticText(x, y, line);
        y += layout_->pitch;
    }
}

// Canvas.

void Canvas::SetBackdrop(PicturePtr pic) {
    backdrop_ = std::move(pic);
    Invalidate();
}

void Canvas::Paint(QPainter& p) {
    if (!backdrop_) return;
    const Rect& r = Bounds();
    p.save();
    // The picture is drawn unscaled, so the clip keeps one larger than the canvas off its
    // neighbours.
    p.setClipRect(r.left, r.top, r.width, r.height);
    p.drawImage(r.left, r.top, backdrop_->Image());
    p.restore();
}

// PopupMenu.

void PopupMenu::SetRows(const std::string& crSeparated) {
    rows_.clear();
    std::string cur;
    for (char ch : crSeparated) {
        if (ch == '\r') {
            rows_.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // The last row has no CR after it, so "a\rb" gives two rows, "a\r" gives "a" and an empty row,
    // and an empty string gives one empty row.
    rows_.push_back(cur);
}

void PopupMenu::SetListIndex(int i) {
    // -1 means no selection, for which Text() returns an empty string. Other values outside the
    // rows throw before the index changes.
    if (i < -1 || i >= ListCount())
        throw NilObjectException(Name() + ": no row " + std::to_string(i));
    listIndex_ = i;
}

std::string PopupMenu::Text() const { return listIndex_ >= 0 ? rows_[size_t(listIndex_)] : ""; }

const std::string& PopupMenu::List(int i) const {
    if (i < 0 || i >= ListCount()) throw NilObjectException(Name() + ": no row " + std::to_string(i));
    return rows_[size_t(i)];
}

// GroupBox.

void GroupBox::Paint(QPainter& p) {
    const Rect& r = Bounds();
    p.fillRect(r.left + 1, r.top + 1, r.width - 2, r.height - 2, QColor(0xDE, 0xDE, 0xDE));
    // The half-pixel offset centres the one-pixel pen on the outermost pixels of the bounds.
    DrawRoundedFrame(p, QRectF(r.left + 0.5, r.top + 0.5, r.width - 1, r.height - 1), 4,
                     QPen(QColor(0xAA, 0xAA, 0xAA), 1));
}

// TabPanel.

namespace {
constexpr int kTabHeight = 20;
}

void TabPanel::SetTabDefinition(const std::vector<std::string>& captions) {
    captions_ = captions;
    // Emptied so that TabRect measures the new captions.
    tabWidths_.clear();
    Invalidate();
}

void TabPanel::SetValue(int v) {
    // An index out of range or already selected is ignored, so Change is raised only by a real
    // change.
    if (v < 0 || v >= PanelCount() || v == value_) return;
    value_ = v;
    // The new value is stored and the window told before Change runs, so the handler finds the new
    // page already selected.
    if (GetWindow()) GetWindow()->PageChanged();
    if (Change) Dispatch("TP_Change", Change);
}

Rect TabPanel::TabRect(int i) const {
    if (tabWidths_.size() != captions_.size()) {
        QFontMetrics fm(ToQFont(font_));
        tabWidths_.clear();
        for (const auto& c : captions_)
            tabWidths_.push_back(fm.horizontalAdvance(QString::fromStdString(c)) + 24);
    }
    int total = 0;
    for (int w : tabWidths_) total += w;
    // The row of tabs is centred: widths 60, 80 and 70 in a panel 300 wide at left 0 start at 45,
    // and tab 1 at 105. The index must be that of an existing tab.
    int x = Left() + (Width() - total) / 2;
    for (int k = 0; k < i; ++k) x += tabWidths_[size_t(k)];
    return Rect{x, Top(), tabWidths_[size_t(i)], kTabHeight};
}

int TabPanel::TabAt(int x, int y) const {
    for (int i = 0; i < PanelCount(); ++i) {
        const Rect r = TabRect(i);
        // Right and bottom edges are exclusive, so the border between two tabs belongs to the
        // right one. Paint uses the same TabRect, so hits match what is drawn.
        if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height) return i;
    }
    return -1;
}

void TabPanel::Paint(QPainter& p) {
    const Rect& r = Bounds();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The page area: a recessed box under the row of tabs.
    // Opaque: a large blended fill would go through the raster engine's thread pool.
    const QRectF body(r.left + 0.5, r.top + kTabHeight / 2 + 0.5, r.width - 1,
                      r.height - kTabHeight / 2 - 1);
    p.fillRect(body.adjusted(1, 1, -1, -1), QColor(0xDC, 0xDC, 0xDC));
    DrawRoundedFrame(p, body, 5, QPen(QColor(0xA8, 0xA8, 0xA8), 1));
    const QFont f = ToQFont(font_);
    p.setFont(f);
    // Tabs are drawn last because the box's top edge lies half a tab height down and passes behind
    // them.
    for (int i = 0; i < PanelCount(); ++i) {
        const Rect t = TabRect(i);
        const QRectF tr(t.left + 0.5, t.top + 0.5, t.width - 1, t.height - 1);
        const bool sel = i == value_;
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(sel ? QColor(0x2F, 0x6F, 0xE4) : QColor(0xFA, 0xFA, 0xFA));
        p.drawRect(tr);
        p.setPen(sel ? Qt::white : QColor(0x22, 0x22, 0x22));
        p.drawText(tr, Qt::AlignCenter, QString::fromStdString(captions_[size_t(i)]));
    }
    p.restore();
}

// Timer.

struct TimerImpl {
    QTimer timer;
};

Timer::Timer() = default;
Timer::Timer(int index) : Control(index) {}
Timer::~Timer() = default;

void Timer::SetPeriod(int ms) {
    period_ = std::max(ms, 0);
    Restart();
}

void Timer::SetRunMode(int mode) {
    mode_ = mode;
    Restart();
}

void Timer::Attach(Window& window, const std::string& name, QWidget* surface) {
    Control::Attach(window, name, surface);
    SetVisible(false);
}

void Timer::Restart() {
    if (!impl_) {
        // No QTimer is made until the timer is first switched on.
        if (mode_ == Off) return;
        impl_ = std::make_unique<TimerImpl>();
        // The connection ends with the QTimer, which this object owns, so the captured pointer
        // cannot outlive it.
        QObject::connect(&impl_->timer, &QTimer::timeout, [this] { Fire(); });
    }
    // Starting afresh makes a change of mode or period count the full period from now.
    impl_->timer.stop();
    if (mode_ == Off) return;
    impl_->timer.setSingleShot(mode_ == Single);
    impl_->timer.start(period_);
}

void Timer::Fire() {
    if (mode_ == Single) {
        // Switched off before the action runs, so a handler may set Single again and have it last;
        // clearing the mode afterwards would undo that.
        mode_ = Off;
        // Matters when Fire is called directly: the pending timeout would otherwise run the action
        // a second time.
        if (impl_) impl_->timer.stop();
    }
    if (Action) Dispatch(Name().empty() ? "Timer" : Name().c_str(), Action);
}

}  // namespace platform
