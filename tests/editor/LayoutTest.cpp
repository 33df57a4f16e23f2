/*
 * Checks the colour editor's page as it stands after the window is built, before a colour is
 * changed: slider ranges, field texts, strip pictures, swatch edges and stacking order. The
 * controls are read straight from the fixture's window through w(), so the expected values are
 * those of the design and not ones worked out by slider handlers. Two tests go on to drive the
 * window: one fires the reveal timer and switches tabs, the other sends mouse input to bare spots.
 */
#include <algorithm>
#include <string>

#include "shell/Resources.h"
#include "tests/editor/EditorPageTest.h"

using editor::ColorModel;
using editor::Triple;
using platform::Color;
using shell::MainWindow;

namespace {

using EditorLayout = editor_test::EditorPageTest;

// Gives the stacking order as an index into the window's control list, found by address. A control
// that isn't in the list yields the list's size, so a missing one compares as later than all the
// others.
size_t PlaceOf(const MainWindow& w, const platform::Control& c) {
    const auto& cs = w.Controls();
    return size_t(std::find(cs.begin(), cs.end(), &c) - cs.begin());
}

TEST_F(EditorLayout, SlidersStartAtTheDesignsBlack) {
    struct Case {
        ColorModel model;
        Triple value;
        int min0, max0;
    };
    // CMY black is 255 in all three members because its sliders hold 255 minus the channel. Lab is
    // the odd row: members 0 and 1 start at -127, while member 2 ends at 255 as in the other
    // models.
    const Case cases[] = {
        {ColorModel::RGB, {0, 0, 0}, 0, 255},
        {ColorModel::CMY, {255, 255, 255}, 0, 255},
        {ColorModel::HSV, {0, 0, 0}, 0, 255},
        {ColorModel::Lab, {0, 0, 0}, -127, 128},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Values(c.model), c.value) << int(c.model);
        EXPECT_EQ(Sliders(c.model)(0).Minimum(), c.min0);
        EXPECT_EQ(Sliders(c.model)(0).Maximum(), c.max0);
        EXPECT_EQ(Sliders(c.model)(2).Maximum(), 255);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Sliders(c.model)(i).Page(), 5);
    }
    EXPECT_EQ(w().LABS(1).Minimum(), -127);
    EXPECT_EQ(w().RGBS(0).Left(), 467);
    EXPECT_EQ(w().RGBS(1).Left(), 466);
    EXPECT_EQ(w().LABS(2).Top(), 653) << "L is the top row of the Lab group";
    EXPECT_LT(PlaceOf(w(), w().LABS(2)), PlaceOf(w(), w().LABS(0)));
    EXPECT_EQ(w().SLChenged, 0);
}

TEST_F(EditorLayout, FieldsShowTheirDesignTexts) {
    const char* rgb[] = {"0", "0", "0", "00", "00", "00"};
    const char* cmy[] = {"255", "255", "255", "100％", "100％", "100％"};
    const char* hsv[] = {"0°", "0％", "0％"};
    const char* lab[] = {"0", "0", "50"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w().RGBEF(i).Text(), rgb[i]);
        EXPECT_FALSE(w().RGBEF(i).ReadOnly());
        EXPECT_EQ(w().CMYEF(i).Text(), cmy[i]);
        EXPECT_TRUE(w().CMYEF(i).ReadOnly());
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w().HSVEF(i).Text(), hsv[i]);
        EXPECT_EQ(w().LABEF(i).Text(), lab[i]);
        EXPECT_TRUE(w().HSVEF(i).ReadOnly());
        EXPECT_TRUE(w().LABEF(i).ReadOnly());
    }
    EXPECT_EQ(w().LABEF(2).Top(), 640);
}

TEST_F(EditorLayout, HeadingsStayHiddenUntilTheReveal) {
    const int headings[] = {18, 19, 21, 22, 23, 27, 28};
    for (int i : headings) {
        EXPECT_FALSE(w().CST(i).Visible()) << i;
        EXPECT_EQ(w().CST(i).Page(), 5) << i;
    }
    EXPECT_EQ(w().CST(28).Parent(), &w().PPBack);
    EXPECT_EQ(w().CST(28).Text(), "決定");
    EXPECT_EQ(w().CST(27).Text(), "Reset");
    EXPECT_GT(w().CST(18).LineCount(), 1) << "a narrow heading wraps into a column";
    // Firing the timer by hand runs the reveal at once instead of waiting for it. Setting the tab
    // to 0 must then hide the headings again, so Shown() depends on the page as well as on the
    // reveal.
    w().DelayTimer.Fire();
    for (int i : headings) EXPECT_TRUE(w().CST(i).Shown()) << i;
    w().TP.SetValue(0);
    for (int i : headings) EXPECT_FALSE(w().CST(i).Shown()) << i;
}

TEST_F(EditorLayout, StripsShowTheirPictures) {
    const platform::PicturePtr pictures[] = {
        resources::RScale0(), resources::GScale0(), resources::BScale0(), resources::CScale0(),
        resources::MScale0(), resources::YScale0(), resources::HScale0(), resources::SScale0(),
        resources::VScale0(), resources::VScale0(), resources::GMScale0(), resources::BYScale0()};
    // The pictures stand in ScaleCV order: 8 and 9 share one picture, and strip 10 alone is
    // disabled.
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(pictures[i], nullptr) << i;
        EXPECT_EQ(w().ScaleCV(i).Backdrop(), pictures[i]) << i;
        EXPECT_EQ(w().ScaleCV(i).Enabled(), i != 10) << i;
        EXPECT_EQ(w().ScaleCV(i).Width(), 255);
        EXPECT_EQ(w().ScaleCV(i).Left(), 466);
    }
    EXPECT_FALSE(w().ScaleCV(3).HandlesPress());
}

TEST_F(EditorLayout, SwatchButtonsStartWithTheirDesignEdges) {
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(w().RGBRA(k).TopLeftColor(), Color(0xEEEEEE));
        EXPECT_EQ(w().RGBRA(k).BottomRightColor(), Color(0x777777));
        EXPECT_EQ(w().RGBRA(k).Left(), 763);
    }
    EXPECT_EQ(w().RGBRA(0).FillColor(), Color(0xFFFFFF));
}

TEST_F(EditorLayout, ThePageBackgroundLiesBeneathThePageAndShowsOnlyItsBorder) {
    const auto& cs = w().Controls();
    const size_t back = PlaceOf(w(), w().PPBack);
    // The background directly follows the tab panel and precedes the other controls of page 5; a
    // later place would lay it over them.
    EXPECT_EQ(back, PlaceOf(w(), w().TP) + 1);
    EXPECT_EQ(PlaceOf(w(), w().CST(28)), back + 1);
    for (size_t i = 0; i < cs.size(); ++i)
        if (cs[i]->Page() == 5 && cs[i] != &w().PPBack) EXPECT_GT(i, back) << cs[i]->Name();
    EXPECT_EQ(w().PPBack.FillColor().Alpha(), 255);
    EXPECT_EQ(w().PPBack.BorderColor(), Color(0x000000));
}

TEST_F(EditorLayout, APressOnAnEmptySpotOfThePageGoesNoFurther) {
    const int left = w().Left(), top = w().Top();
    w().spoitFlag = true;  // a background press would start Snapgrab and record the point
    // No press below can record -1, so finding it afterwards shows that the page took the press.
    w().XX = w().YY = -1;
    w().SimulatePress(600, 760);
    w().SimulateDrag(650, 790);
    w().SimulateRelease(650, 790);
    w().spoitFlag = false;
    EXPECT_EQ(w().XX, -1);
    EXPECT_EQ(w().YY, -1);
    EXPECT_EQ(w().Left(), left);
    EXPECT_EQ(w().Top(), top);

    // With the tab at 0, a press on the bare window does arrive and records 890. That shows the
    // recording works, so the -1 above is not the result of a dead handler.
    w().TP.SetValue(0);
    w().SimulatePress(890, 760);  // beside the tab panel: the window's own background
    w().SimulateRelease(890, 760);
    EXPECT_EQ(w().XX, 890);
}

}  // namespace
