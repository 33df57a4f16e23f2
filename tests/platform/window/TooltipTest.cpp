// Tooltips of the controls the window paints itself: shown once the pointer has rested on
// the control for the style's delay, gone when it leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QToolTip>
#include <QtTest/QTest>

#include "platform/core/ControlSet.h"
#include "platform/window/Window.h"
#include "tests/support/TestWindow.h"

using namespace platform;

namespace {

// A tip that is told to go fades out within this time.
constexpr int kHideMs = 500;

struct TooltipFixture : ::testing::Test {
    Window w;
    ControlSet<Label> labels{"Label"};
    ControlSet<Rectangle> boxes{"Box"};

    void SetUp() override {
        w.SetFixedSize(300, 200);
        w.Show();
        QApplication::setActiveWindow(w.TopLevel());
        QToolTip::hideText();
        testing_support::Pump(50);
    }
    void TearDown() override {
        QToolTip::hideText();
        w.Close();
    }

    Label& MakeLabel(int i, Rect r, const char* tip) {
        auto& l = labels.Make(i);
        w.Add("Label", l);
        l.SetBounds(r);
        l.SetText("label");
        l.SetTooltip(tip);
        return l;
    }

    static int Delay() { return qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay); }

    // Moves the pointer there and waits as long as the caller asks.
    void RestAt(int x, int y, int ms) {
        QTest::mouseMove(w.Surface(), QPoint(x, y));
        testing_support::Pump(ms);
    }

    static bool TipShows(const char* text) { return QToolTip::isVisible() && QToolTip::text() == text; }
};

TEST_F(TooltipFixture, ShowsAfterTheDelayAndGoesWhenThePointerLeaves) {
    MakeLabel(0, {20, 20, 80, 14}, "heading tip");
    RestAt(30, 25, Delay() / 3);
    EXPECT_FALSE(QToolTip::isVisible()) << "not before the pointer has rested";
    RestAt(31, 26, Delay() + 400);
    EXPECT_TRUE(TipShows("heading tip"));
    RestAt(200, 150, kHideMs);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(TooltipFixture, OnlyTheTopmostReactingControlUnderThePointerCounts) {
    MakeLabel(0, {20, 20, 200, 40}, "below");
    auto& box = boxes.Make(0);
    w.Add("Box", box);
    box.SetBounds({20, 20, 40, 40});
    box.MouseDown = [](int, int) { return true; };
    MakeLabel(1, {120, 20, 60, 40}, "");  // a plain label above lets the pointer through
    auto& hidden = MakeLabel(2, {20, 100, 60, 20}, "hidden");
    hidden.SetVisible(false);

    const struct {
        int x, y;
        const char* tip;  // nullptr: none shows
    } cases[] = {{30, 30, nullptr}, {90, 30, "below"}, {130, 30, "below"}, {30, 110, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        RestAt(250, 180, kHideMs);
        RestAt(c.x, c.y, Delay() + 400);
        if (c.tip)
            EXPECT_TRUE(TipShows(c.tip)) << QToolTip::text().toStdString();
        else
            EXPECT_FALSE(QToolTip::isVisible());
    }
}

}  // namespace
