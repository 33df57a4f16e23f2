/*
 * Drives the reset button with simulated pointer events on a fresh window and compares the
 * controls and the window's colour state with what ResetCV_MouseDown should leave. The tests first
 * move the state they check away from its reset value, so that a reset that does nothing would
 * fail. The face changes on press, release, enter and exit, while the colours are reset by the
 * press alone.
 */
#include "shell/Resources.h"
#include "tests/tools/ToolsTest.h"

using platform::Clipboard::Text;
using platform::Color;
using shell::MainWindow;
using testing_support::LooksPressed;
using testing_support::LooksRaised;

namespace {

using ResetTest = tools_test::ToolsTest;

TEST_F(ResetTest, OnePressSetsThePreviewMixerAndEditorBackToTheirStart) {
    MainWindow& m = w();
    m.MRA(4).SetFillColor(Color(0x336699));
    // A plain click recalls the swatch: selectColor and selectColor2 become 336699, cIndex[4]
    // becomes 4 and the swatch looks pressed. The checks below rely on all of these.
    Click(m.MRA(4));
    m.RB(0).SetValue(false);
    m.RB(2).SetValue(true);
    m.ApplyToPreviewTarget(Color(0x112233), "line");
    m.RB(2).SetValue(false);
    m.RB(1).SetValue(true);
    m.ApplyToPreviewTarget(Color(0x445566), "text");
    m.SLChenged = 2;
    const Color carrier(0x0A0B0C);
    // Set after the swatch click and different from white, so the later check shows that whitening
    // the well leaves the carrier's drawing colour alone.
    m.MixPicture->GetGraphics().SetDrawingColor(carrier);
    platform::Clipboard::SetText("336699");
    // Reading the log also clears it, which drops the swatch's click sound; the check below then
    // sees only sounds from the reset.
    Sounds();

    // Held down without a release, because the release would replace the ResetB face at once.
    Press(m.ResetCV);
    EXPECT_EQ(m.ResetCV.Backdrop(), resources::ResetB());
    EXPECT_EQ(m.EF(0).Text(), "ホワイト");
    EXPECT_EQ(m.EF(1).Text(), "ブラック");
    EXPECT_EQ(m.EF(2).Text(), "ブラック");
    EXPECT_EQ(m.HSt(0).Text(), "FFFFFF");
    EXPECT_EQ(m.HSt(1).Text(), "000000");
    EXPECT_EQ(m.HSt(2).Text(), "000000");
    EXPECT_EQ(m.PaletRA.FillColor(), Color(0xFFFFFF));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.SST(i).TextColor(), Color(0x000000)) << i;
        EXPECT_EQ(m.Ln(i).FillColor(), Color(0x000000)) << i;
    }
    EXPECT_EQ(m.MixRA.FillColor(), Color(0xFFFFFF));
    EXPECT_EQ(m.CST(26).Text(), "Speak") << "the hint keeps naming the speech button";
    EXPECT_EQ(m.SLChenged, 0);
    EXPECT_EQ(m.cIndex[0], 0);
    // Only cIndex[0] is zeroed; the memory index stays at 4 although its swatch is raised again.
    EXPECT_EQ(m.cIndex[4], 4);
    EXPECT_TRUE(LooksRaised(m.MRA(4))) << "ResetRA";
    if (auto* white = m.CRA.Find(0)) EXPECT_TRUE(LooksPressed(*white));
    for (int i = 0; i < 2; ++i)
        if (auto* swatch = m.RGBRA.Find(i)) EXPECT_EQ(swatch->FillColor(), Color(0xFFFFFF)) << i;
    for (int i = 0; i < 3; ++i)
        if (auto* slider = m.RGBS.Find(i)) EXPECT_EQ(slider->Value(), 255) << i;
    EXPECT_EQ(m.selectColor, Color(0xFFFFFF));

    // What a reset leaves alone.
    EXPECT_EQ(m.selectColor2, Color(0x336699));
    EXPECT_EQ(Text(), "336699");
    EXPECT_EQ(m.MRA(4).FillColor(), Color(0x336699));
    EXPECT_TRUE(m.RB(1).Value());
    EXPECT_FALSE(m.RB(0).Value());
    EXPECT_EQ(m.MixPicture->GetGraphics().DrawingColor(), carrier);
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
    Release(m.ResetCV);
    EXPECT_EQ(m.ResetCV.Backdrop(), resources::Reset0());
}

TEST_F(ResetTest, EndsOnWhiteAlsoWhenTheEditorAlreadyStoodAtWhite) {
    MainWindow& m = w();
    // The editor stands at white, as after a pick of white.
    m.selectColor = Color(0xFFFFFF);
    m.SetColorCV();
    // A mixer drop makes a colour current without pushing it into the editor.
    m.MixRA.SetFillColor(Color(0x000000));
    m.MixPicture->GetGraphics().SetDrawingColor(Color(0xFF0000));
    // Black in the well gives the plain average: (0 + 255) / 2 is 127, hence 7F0000.
    Drop(m.MixRA, m.MixPicture);
    ASSERT_EQ(m.selectColor, Color(0x7F0000));
    // With the sliders already at 255, setting them to 255 raises no change, so only the handler's
    // own assignment can make selectColor white.
    for (int i = 0; i < 3; ++i)
        if (auto* slider = m.RGBS.Find(i)) ASSERT_EQ(slider->Value(), 255);
    m.RGBRA(1).SetFillColor(Color(0x7F0000));  // whatever the swatch showed before
    Click(m.ResetCV);
    EXPECT_EQ(m.selectColor, Color(0xFFFFFF));
    EXPECT_EQ(m.RGBRA(1).FillColor(), Color(0xFFFFFF)) << "the editor's swatch is whitened too";
}

TEST_F(ResetTest, WithNoRadioButtonOnAllThreeTargetsAreStillPainted) {
    MainWindow& m = w();
    // ResetCV_MouseDown writes to the controls directly, without asking which target is chosen.
    for (int i = 0; i < 3; ++i) m.RB(i).SetValue(false);
    m.PaletRA.SetFillColor(Color(0x123456));
    m.EF(0).SetText("x");
    Click(m.ResetCV);
    EXPECT_EQ(m.PaletRA.FillColor(), Color(0xFFFFFF));
    EXPECT_EQ(m.EF(0).Text(), "ホワイト");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(m.RB(i).Value());
}

TEST_F(ResetTest, FacesFollowHoverPressAndRelease) {
    MainWindow& m = w();
    m.ResetCV.MouseEnter();
    EXPECT_EQ(m.ResetCV.Backdrop(), resources::Reset1());
    Press(m.ResetCV);
    EXPECT_EQ(m.ResetCV.Backdrop(), resources::ResetB());
    Release(m.ResetCV);
    EXPECT_EQ(m.ResetCV.Backdrop(), resources::Reset0()) << "even with the pointer still over it";
    m.ResetCV.MouseExit();
    EXPECT_EQ(m.ResetCV.Backdrop(), resources::Reset0());
}

}  // namespace
