// What the window repaints: a canvas only when what it shows changes; a tab panel
// painted a part at a time looks as it does painted whole.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/window/Canvas.h"
#include "platform/window/TabPanel.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

// The area the surface repainted since the last Clear.
class PaintLog : public QObject {
public:
    // The surface has to outlive the log, since the destructor takes the filter off again. The
    // test declares the log after the window, so it goes first.
    explicit PaintLog(QWidget* surface) : surface_(surface) { surface_->installEventFilter(this); }
    ~PaintLog() override { surface_->removeEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Adds up the regions of several paint events, so it does not matter how many passes a
        // repaint takes.
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        // Lets the event go on to the surface, which still paints as usual.
        return false;
    }

private:
    QWidget* surface_;
};

void Settle() {
    // Runs several rounds, because handling one event may post another, such as an update that
    // ends in a paint.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The window at that size with the control at those bounds, open and painted.
void OpenWith(Window& w, int width, int height, const char* name, Control& c, const Rect& bounds) {
    w.SetFixedSize(width, height);
    w.Add(name, c);
    c.SetBounds(bounds);
    w.Open();
    // Gets the first paint over with, so that a log installed afterwards does not count it.
    Settle();
}

PicturePtr Filled(Color c) {
    // A new object on each call, so two calls with one colour give equal pixels at different
    // addresses.
    auto p = std::make_shared<Picture>(40, 40, true);
    p->GetGraphics().SetDrawingColor(c);
    p->GetGraphics().FillRect(0, 0, 40, 40);
    return p;
}

TEST(CanvasTest, RepaintsOnlyWhenWhatItShowsChanges) {
    Window w;
    Canvas c;
    c.SetBackdrop(Filled(Color(0x336699)));
    OpenWith(w, 200, 100, "Canvas", c, {20, 20, 40, 40});
    PaintLog log(w.Surface());
    const QRect area(20, 20, 40, 40);
    const struct {
        const char* what;
        std::function<void()> change;
        bool repaints;
    } steps[] = {
        {"a new picture of the same pixels", [&] { c.SetBackdrop(Filled(Color(0x336699))); }, false},
        {"a picture of another colour", [&] { c.SetBackdrop(Filled(Color(0x993366))); }, true},
        {"the same picture, drawn into",
         [&] {
             c.Backdrop()->SetPixel(5, 5, Color(0xFFFFFF));
             c.SetBackdrop(c.Backdrop());
         },
         true},
        {"the same picture again, unchanged", [&] { c.SetBackdrop(c.Backdrop()); }, true},
        {"no picture", [&] { c.SetBackdrop(nullptr); }, true},
        {"a picture after none", [&] { c.SetBackdrop(Filled(Color(0x993366))); }, true},
    };
    // The steps build on each other: each starts from the backdrop the one before left, so their
    // order matters. The logged area is emptied first so that a step answers for its own repaint
    // only.
    for (const auto& step : steps) {
        log.painted = QRegion();
        step.change();
        Settle();
        EXPECT_EQ(log.painted.intersects(area), step.repaints) << step.what;
    }
}

TEST(TabPanelTest, PaintedAPartAtATimeItLooksAsPaintedWhole) {
    Window w;
    TabPanel tp;
    tp.SetTabDefinition({"ColorName", "JIS(英語)", "JIS(日本)", "JIS(フランス)", "RGB/CMY/HSV"});
    tp.SetFont({"System", 11});
    w.SetTabPanel(&tp);
    OpenWith(w, 700, 300, "TP", tp, {20, 40, 660, 240});
    const QImage whole = w.Surface()->grab().toImage();
    const Rect first = tp.TabRect(0), last = tp.TabRect(4);
    const struct {
        const char* what;
        QRect part;
    } parts[] = {
        {"inside the first tab's caption", QRect(first.left + 10, first.top + 4, 30, 12)},
        {"across two tabs", QRect(first.left + first.width - 8, first.top, 16, first.height)},
        {"the last tab's right edge", QRect(last.left + last.width - 5, last.top - 2, 10, 24)},
        {"the panel's top edge beside the tabs", QRect(last.left + last.width + 10, 36, 40, 10)},
        {"a corner of the page area", QRect(15, 45, 20, 20)},
        {"the middle of the page area", QRect(200, 150, 50, 50)},
    };
    // The part beside the tabs begins 10 past the last tab and is 40 wide, so those 50 must still
    // fit into the window's 700.
    ASSERT_LT(last.left + last.width + 50, 700);
    // A part's grab has to equal the same cut of the whole, down to the pixel.
    for (const auto& p : parts) EXPECT_EQ(w.Surface()->grab(p.part).toImage(), whole.copy(p.part)) << p.what;
}

}  // namespace
