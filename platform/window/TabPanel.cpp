#include "platform/window/TabPanel.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/core/Errors.h"
#include "platform/graphics/Fonts_p.h"
#include "platform/graphics/Painting_p.h"
#include "platform/window/Window.h"

namespace platform {

namespace {
constexpr int kTabHeight = 20;
}

void TabPanel::SetTabDefinition(const std::vector<std::string>& captions) {
    captions_ = captions;
    tabWidths_.clear();
    Invalidate();
}

void TabPanel::SetValue(int v) {
    if (v < 0 || v >= PanelCount() || v == value_) return;
    value_ = v;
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
    int x = Left() + (Width() - total) / 2;
    for (int k = 0; k < i; ++k) x += tabWidths_[size_t(k)];
    return Rect{x, Top(), tabWidths_[size_t(i)], kTabHeight};
}

int TabPanel::TabAt(int x, int y) const {
    for (int i = 0; i < PanelCount(); ++i) {
        const Rect r = TabRect(i);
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
    if (Exposed(p, body.adjusted(-1, -1, 1, 1))) {
        p.fillRect(body.adjusted(1, 1, -1, -1), QColor(0xDC, 0xDC, 0xDC));
        DrawRoundedFrame(p, body, 5, QPen(QColor(0xA8, 0xA8, 0xA8), 1));
    }
    const QFont f = ToQFont(font_);
    p.setFont(f);
    for (int i = 0; i < PanelCount(); ++i) {
        const Rect t = TabRect(i);
        const QRectF tr(t.left + 0.5, t.top + 0.5, t.width - 1, t.height - 1);
        // A tab outside what this paint renews is not laid out: the eyedropper's close-up
        // beside the panel renews a strip of its top edge 33 times a second.
        if (!Exposed(p, tr.adjusted(-1, -1, 1, 1))) continue;
        const bool sel = i == value_;
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(sel ? QColor(0x2F, 0x6F, 0xE4) : QColor(0xFA, 0xFA, 0xFA));
        p.drawRect(tr);
        p.setPen(sel ? Qt::white : QColor(0x22, 0x22, 0x22));
        p.drawText(tr, Qt::AlignCenter, QString::fromStdString(captions_[size_t(i)]));
    }
    p.restore();
}

}  // namespace platform
