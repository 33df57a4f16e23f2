#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWidget>

#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/desktop/System.h"
#include "platform/graphics/Fonts_p.h"
#include "tests/support/TestWindow.h"

using platform::Color;
using shell::MainWindow;
using testing_support::FreshWindow;

TEST(MainWindowTest, OpensTitledFixedAndWithItsStartState) {
    MainWindow& w = FreshWindow();
    EXPECT_EQ(w.Title(), "Tintwell(ColorName&Code)");
    EXPECT_EQ(w.Width(), 920);
    EXPECT_EQ(w.Height(), 870);
    EXPECT_EQ(w.Surface()->minimumSize(), w.Surface()->maximumSize());
    EXPECT_EQ(w.selectColor, Color(0xFFFFFF));
    EXPECT_FALSE(w.speaking);
    EXPECT_FALSE(w.spoitFlag);
    EXPECT_EQ(w.cIndex[0], 141);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(w.cIndex[size_t(i)], 0) << i;
    ASSERT_TRUE(w.screenPicture);
    EXPECT_EQ(w.screenPicture->Width(), platform::System::ScreenWidth(0));
    EXPECT_EQ(w.TP.Value(), 0);
    EXPECT_EQ(w.TP.PanelCount(), 5);
}

TEST(MainWindowTest, FrameIsALightGreyEdgeThreePixelsWide) {
    MainWindow& w = FreshWindow();
    ASSERT_TRUE(w.windowBPicture);
    const auto& pic = *w.windowBPicture;
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(pic.Pixel(d, 400), Color(0xCCCCCC)) << d;
        EXPECT_EQ(pic.Pixel(919 - d, 400), Color(0xCCCCCC)) << d;
        EXPECT_EQ(pic.Pixel(400, 869 - d), Color(0xCCCCCC)) << d;
    }
    EXPECT_EQ(pic.Pixel(3, 400).Alpha(), 255) << "inside the frame stays clear";
}

// The window's own look and its controls' native ones, as they open.
TEST(MainWindowTest, NativeWindowIsTranslucentGreyAndThePreviewsRadioButtonsSmall) {
    MainWindow& w = FreshWindow();
    EXPECT_FALSE(w.Opaque());
    // White 0.5 at 20 percent opacity.
    EXPECT_EQ(w.BackgroundColor(), Color::RGB(128, 128, 128, 204));
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(w.RB(k).Widget(), nullptr) << k;
        EXPECT_EQ(w.RB(k).Widget()->font(), platform::ToQFont({.size = 11})) << k;
    }
}

TEST(MainWindowTest, BackgroundPressStoresThePointAndADragMovesTheWindowByTheDisplacement) {
    MainWindow& w = FreshWindow();
    w.spoitFlag = false;
    // A spot of the window outside every control: left of the tab panel.
    w.SimulatePress(10, 500);
    EXPECT_EQ(w.XX, 10);
    EXPECT_EQ(w.YY, 500);
    const int left = w.Left(), top = w.Top();
    w.SimulateDrag(25, 480);
    testing_support::Pump(50);
    EXPECT_EQ(w.Left() - left, 15);
    EXPECT_EQ(w.Top() - top, -20);
    w.SimulateRelease(25, 480);
}

TEST(MainWindowTest, DelayedRevealShowsTheHiddenControlsOnce) {
    MainWindow& w = FreshWindow();
    EXPECT_EQ(w.DelayTimer.Period(), 4000);
    EXPECT_EQ(w.DelayTimer.RunMode(), platform::Timer::Single);
    if (auto* hint = w.CST.Find(26)) EXPECT_FALSE(hint->Visible());
    w.DelayTimer.Fire();
    EXPECT_EQ(w.DelayTimer.RunMode(), platform::Timer::Off);
    for (int i = 0; i <= 150; ++i)
        if (auto* c = w.CRA.Find(i)) EXPECT_TRUE(c->Visible()) << "CRA " << i;
    for (int j = 0; j <= 28; ++j)
        if (auto* c = w.CST.Find(j)) EXPECT_TRUE(c->Visible()) << "CST " << j;
    for (int k = 0; k <= 20; ++k)
        if (auto* c = w.ST.Find(k)) EXPECT_TRUE(c->Visible()) << "ST " << k;
}

// With every page built the reveal finds each member it shows; a missing one is the nil-object
// error, which ends the reveal there.
TEST(MainWindowTest, RevealLooksItsMembersUpStrictly) {
    MainWindow& w = FreshWindow();
    EXPECT_NO_THROW(w.DelayTimer_Action());
    for (int k = 0; k <= 20; ++k) EXPECT_TRUE(w.ST(k).Visible()) << "ST " << k;

    // A window whose French heading ST(9) was never made.
    MainWindow::Set<platform::Label> standIn("ST");
    for (int k = 0; k <= 20; ++k)
        if (k != 9) standIn.Make(k).SetVisible(false);
    std::swap(w.ST, standIn);
    EXPECT_THROW(w.DelayTimer_Action(), platform::NilObjectException);
    for (int k = 0; k <= 20; ++k)
        if (k != 9) EXPECT_EQ(w.ST(k).Visible(), k < 9) << "ST " << k;
    std::swap(w.ST, standIn);
}

TEST(MainWindowTest, SwitchingPagesChangesNoSharedState) {
    MainWindow& w = FreshWindow();
    const auto before = w.cIndex;
    const Color colour = w.selectColor;
    for (int p = 4; p >= 0; --p) w.TP.SetValue(p);
    EXPECT_EQ(w.cIndex, before);
    EXPECT_EQ(w.selectColor, colour);
}

TEST(MainWindowTest, ControlsStackInCreationOrder) {
    MainWindow& w = FreshWindow();
    const auto& cs = w.Controls();
    // The close-up frame and view come first, then the tab panel.
    const size_t before = (w.MouseCVRA.GetWindow() ? 1 : 0) + (w.MouseCV.GetWindow() ? 1 : 0);
    ASSERT_GT(cs.size(), before);
    EXPECT_EQ(cs[before], &w.TP);
    for (size_t i = 1; i < cs.size(); ++i) EXPECT_LT(cs[i - 1]->Order(), cs[i]->Order());
}

// Every control is made by the one folder that lists its name; a name or member that no folder
// makes is an error, not a control quietly left out of the window.
TEST(MainWindowTest, MakingAControlNoFolderMakesIsAnError) {
    MainWindow& w = FreshWindow();
    const size_t before = w.Controls().size();
    const std::pair<const char*, int> strangers[] = {
        {"NoSuchSet", 0}, {"NoSuchControl", -1}, {"CRA", 151}, {"CST", 31}, {"ST", 21}, {"MRA", 20},
        {"WRA", 1},       {"RGBS", 3},           {"SST", 3},   {"EF", -1},
    };
    for (const auto& [set, index] : strangers) {
        SCOPED_TRACE(std::string(set) + "(" + std::to_string(index) + ")");
        try {
            w.MakeControl(set, index);
            ADD_FAILURE() << "made";
        } catch (const platform::NilObjectException& e) {
            EXPECT_NE(std::string(e.what()).find(set), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(w.Controls().size(), before);
}
