/*
 * Exercises the mixing well MixRA by drops, plain presses, Shift presses and its clear button. Two
 * colours have to be kept apart: the fill of the well, and the drawing colour of MixPicture, which
 * carries a colour from one control to another. A drop mixes the carried colour into the well and
 * writes the result to the well, the current colour and the carrier, so successive drops build on
 * each other. The tests set the well and the carrier to different colours to show which of them
 * was used.
 */
#include "tests/tools/ToolsTest.h"
#include "tools/MixColors.h"

using platform::Clipboard::Text;
using platform::Color;
using shell::MainWindow;
using testing_support::kShift;
using testing_support::LooksPressed;
using testing_support::LooksRaised;
using tools_test::Carrier;

namespace {

using MixerTest = tools_test::ToolsTest;

// Sets the colour a drag would bring along. A drop on the well reads this drawing colour and not
// the pixels of the picture.
void Carry(MainWindow& m, Color c) { m.MixPicture->GetGraphics().SetDrawingColor(c); }

TEST_F(MixerTest, ADropMixesTheCarriedColourIntoTheWellAndMakesItCurrent) {
    MainWindow& m = w();
    const struct {
        Color well, carried, mixed;
    } cases[] = {
        {Color(0xFFFEFE), Color(0x808080), Color(0xFFFFFF)},
        {Color(0xFFFFFF), Color(0x808080), Color(0xBFBFBF)},
        {Color(0xFFFFFF), Color(0x000000), Color(0x7F7F7F)},
        {Color(0x000000), Color(0xFF0000), Color(0x7F0000)},
        {Color(0x808080), Color(0xFF0000), Color(0xFF5555)},
    };
    for (const auto& c : cases) {
        // The previous drop left its mix in the well, so each pass has to set the well again
        // before dropping.
        m.MixRA.SetFillColor(c.well);
        Carry(m, c.carried);
        // The picture is green, a colour that none of the expected mixes shows, so reading its
        // pixels would fail the check.
        Drop(m.MixRA, ForeignPicture(Color(0x00FF00)));
        EXPECT_EQ(m.MixRA.FillColor(), c.mixed) << std::hex << c.well.value << "+" << c.carried.value;
        EXPECT_EQ(m.selectColor, c.mixed);
        EXPECT_EQ(Carrier(m), c.mixed) << "the next drag from the well carries the mix";
        EXPECT_EQ(Sounds(), std::vector<std::string>{"Drip.wav"});
    }
}

TEST_F(MixerTest, ADropTouchesNothingButTheWellTheCurrentColourAndTheCarrier) {
    MainWindow& m = w();
    // Gives the drop something it could disturb: a pressed swatch, a remembered index and a name
    // in the text field. It also fills the well with white.
    Click(m.MRA(3));
    const Color colour2 = m.selectColor2;
    const auto index = m.cIndex;
    platform::Clipboard::SetText("kept");
    const std::string name = m.EF(0).Text();
    Carry(m, Color(0x0000FF));
    Drop(m.MixRA, ForeignPicture(Color(0xFF0000)));
    EXPECT_TRUE(LooksPressed(m.MRA(3))) << "no ResetRA";
    EXPECT_EQ(m.MixRA.TopLeftColor(), Color(0x888888)) << "no bevel change";
    EXPECT_EQ(m.selectColor2, colour2);
    EXPECT_EQ(m.cIndex, index);
    EXPECT_EQ(Text(), "kept");
    EXPECT_EQ(m.EF(0).Text(), name);
    // The mix of white and blue is 7F7FFF, so a palette still at white shows that the drop did not
    // reach it.
    EXPECT_EQ(m.PaletRA.FillColor(), Color(0xFFFFFF));
}

TEST_F(MixerTest, ADropWithoutAPictureChangesNoColourAndStillDrips) {
    MainWindow& m = w();
    m.selectColor = Color(0x123456);
    // Black is chosen because it would show: mixed into FFFEFE it would darken the well to 7F7F7F.
    Carry(m, Color(0x000000));
    Drop(m.MixRA, nullptr);
    EXPECT_EQ(m.MixRA.FillColor(), Color(0xFFFEFE));
    EXPECT_EQ(m.selectColor, Color(0x123456));
    EXPECT_EQ(Carrier(m), Color(0x000000));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Drip.wav"});
}

TEST_F(MixerTest, PlainPressMakesTheWellsColourCurrentAsMixedColorWithoutASound) {
    MainWindow& m = w();
    Click(m.MRA(1));  // remembered, and white current
    m.MixRA.SetFillColor(Color(0x336699));
    const Color colour2 = m.selectColor2;
    Sounds();
    Press(m.MixRA);
    // The well's bevel runs opposite to a swatch's: it is raised while the button is down and
    // looks pressed after the release.
    EXPECT_TRUE(LooksRaised(m.MixRA));
    EXPECT_TRUE(LooksRaised(m.MRA(1))) << "ResetRA";
    EXPECT_EQ(m.selectColor, Color(0x336699));
    EXPECT_EQ(Text(), "336699");
    EXPECT_EQ(m.PaletRA.FillColor(), Color(0x336699));
    EXPECT_EQ(m.EF(0).Text(), "MixedColor");
    EXPECT_EQ(m.HSt(0).Text(), "336699");
    if (auto* apply = m.RGBRA.Find(1)) EXPECT_EQ(apply->FillColor(), Color(0x336699));
    EXPECT_EQ(m.selectColor2, colour2);
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
    Release(m.MixRA);
    EXPECT_TRUE(LooksPressed(m.MixRA));
}

TEST_F(MixerTest, PlainPressWhileTheEyedropperIsOnLeavesTheClipboard) {
    MainWindow& m = w();
    // The flag alone decides this case. With it off, the same press puts the colour's code on the
    // clipboard, as the test above shows.
    m.spoitFlag = true;
    platform::Clipboard::SetText("kept");
    Click(m.MixRA);
    EXPECT_EQ(Text(), "kept");
}

TEST_F(MixerTest, ShiftPressDragsTheCarriersColourNotTheWellsAndTakesNoRelease) {
    MainWindow& m = w();
    m.MRA(2).SetFillColor(Color(0x0000FF));
    Press(m.MRA(2), kShift);  // a drag from a swatch sets the carrier, dropped nowhere
    m.SimulateRelease(0, 0);
    Click(m.MRA(5));  // a recall fills the well with white, not the carrier
    // The rest relies on the well being white while the carrier is still blue. If the two were
    // equal, the checks couldn't tell which one the drag took.
    ASSERT_EQ(m.MixRA.FillColor(), Color(0xFFFFFF));

    m.selectColor = Color(0x123456);
    Press(m.MixRA, kShift);
    EXPECT_EQ(Carrier(m), Color(0x0000FF));
    EXPECT_EQ(m.MixRA.TopLeftColor(), Color(0x888888));
    Release(m.MixRA);
    EXPECT_EQ(m.MixRA.TopLeftColor(), Color(0x888888)) << "no release follows a drag";
    EXPECT_EQ(m.selectColor, Color(0x123456));

    // Dropped on the well itself, it mixes the carrier's colour into the well's.
    Drop(m.MixRA, m.MixPicture);
    // White and blue average to 7F7FFF, which already has full brightness.
    EXPECT_EQ(m.MixRA.FillColor(), tools::MixColors(Color(0xFFFFFF), Color(0x0000FF)));
}

TEST_F(MixerTest, ClearWhitensTheWellTheCurrentColourAndTheCarrierOnly) {
    MainWindow& m = w();
    m.MixRA.SetFillColor(Color(0x336699));
    // Well, carrier and current colour all start away from white, so each one has to be cleared
    // for the checks to pass.
    Carry(m, Color(0x336699));
    m.selectColor = Color(0x336699);
    platform::Clipboard::SetText("kept");
    m.MixedClear.Push();
    EXPECT_EQ(m.MixRA.FillColor(), Color(0xFFFFFF));
    EXPECT_EQ(m.selectColor, Color(0xFFFFFF));
    EXPECT_EQ(Carrier(m), Color(0xFFFFFF));
    EXPECT_EQ(Text(), "kept");
    EXPECT_EQ(m.MixRA.TopLeftColor(), Color(0x888888));
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
    // After "Clear" a grey gives the plain average.
    Carry(m, Color(0x808080));
    Drop(m.MixRA, m.MixPicture);
    // FF and 80 average to BF because the cleared well is a true grey. In a fresh well of FFFEFE
    // the same drop would give FFFFFF.
    EXPECT_EQ(m.MixRA.FillColor(), Color(0xBFBFBF));
}

}  // namespace
