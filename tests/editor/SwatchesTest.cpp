/*
 * Presses the two swatches of the editor page and checks what each one changes and what it leaves
 * alone. Swatch 0 pushes selectColor2, the last pick, into all four models; swatch 1 takes the
 * colour it shows to the mixer, the clipboard and the chosen preview target without moving the
 * sliders. Press and Release are separate steps, so the sunken bevel can be checked between them.
 */
#include <string>

#include "platform/core/ColorCode.h"
#include "platform/desktop/System.h"
#include "tests/editor/EditorPageTest.h"

using editor::ColorModel;
using editor::Triple;
using platform::Color;
using shell::MainWindow;
using testing_support::LooksPressed;
using testing_support::LooksRaised;

namespace {

class Swatches : public editor_test::EditorPageTest {
protected:
    void Press(int k) { testing_support::Press(w(), w().RGBRA(k)); }
    // The release comes back to the pressed swatch wherever the pointer is.
    void Release(int x = 10, int y = 10) { w().SimulateRelease(x, y); }
    // The expected slider values are worked out from the colour itself, so a model that kept its
    // old values fails even if the others are right.
    void ExpectAllModelsShow(Color c) {
        const editor::EditorValues v = editor::EditorValuesOf(c);
        EXPECT_EQ(Values(ColorModel::RGB), v.RGBS);
        EXPECT_EQ(Values(ColorModel::CMY), v.CMYS);
        EXPECT_EQ(Values(ColorModel::HSV), v.HSVS);
        EXPECT_EQ(Values(ColorModel::Lab), v.LABS);
    }
    // Counts log entries that begin with the click's name; each match adds 1. The log grows
    // through a test, so a loop has to compare with the count taken before its press.
    int Clicks() {
        int n = 0;
        for (const std::string& e : platform::AudioLog::Events()) n += e.rfind("sound:Click.aiff", 0) == 0;
        return n;
    }
};

constexpr Color kPicked = Color::RGB(200, 150, 40);

TEST_F(Swatches, ResetPutsTheLastPickBackIntoAllFourModels) {
    for (ColorModel source : {ColorModel::RGB, ColorModel::CMY, ColorModel::HSV, ColorModel::Lab}) {
        SCOPED_TRACE(int(source));
        w().selectColor2 = kPicked;
        Push(Color::RGB(10, 20, 30));
        // Makes the source model differ from round to round and moves the colour off the pushed
        // one, so the reset has both to put back.
        Drag(source, 2, 90);
        Press(0);
        EXPECT_TRUE(LooksPressed(w().RGBRA(0)));
        ExpectAllModelsShow(kPicked);
        EXPECT_EQ(w().selectColor, kPicked);
        EXPECT_EQ(w().SLChenged, 0);
        ExpectFieldsShowSliders();
        EXPECT_EQ(w().RGBRA(1).FillColor(), kPicked);
        EXPECT_EQ(w().BackPict->Pixel(250, 150), kPicked);
        Release();
        EXPECT_TRUE(LooksRaised(w().RGBRA(0)));
        // This check comes last because it redraws the picture with the star far outside it.
        ExpectStarAt(editor::MarkerPosition(ColorModel::RGB, 200, 150, 40));
    }
    EXPECT_EQ(Clicks(), 0) << "the Reset swatch is silent";
}

TEST_F(Swatches, ResetBeforeAnyPickRestoresBlack) {
    const std::string clip = "unchanged";
    platform::Clipboard::SetText(clip);
    // Read before the press, because a reset must leave the mixer and the paper as they were.
    const Color mixer = w().MixRA.FillColor(), paper = w().PaletRA.FillColor();
    Push(Color::RGB(90, 10, 200));
    w().selectColor = Color(0xFFFFFF);  // as a tool leaves it without pushing it in
    Press(0);
    Release();
    ExpectAllModelsShow(Color(0x000000));
    EXPECT_EQ(w().selectColor, Color(0x000000));
    EXPECT_EQ(w().RGBRA(1).FillColor(), Color(0x000000));
    EXPECT_EQ(platform::Clipboard::Text(), clip);
    EXPECT_EQ(w().MixRA.FillColor(), mixer);
    EXPECT_EQ(w().PaletRA.FillColor(), paper);
}

TEST_F(Swatches, ApplyMakesTheShownColourCurrentForMixerClipboardAndPreview) {
    struct Case {
        int target;
        const char* name;
    };
    for (const Case c : {Case{0, "RGBColor "}, Case{1, "RGBColor "}, Case{2, "RGBColor"}}) {
        SCOPED_TRACE(c.target);
        // Exactly one of the three buttons is on, the one for this target.
        for (int i = 0; i < 3; ++i) w().RB(i).SetValue(i == c.target);
        Push(Color::RGB(10, 20, 30));
        Drag(ColorModel::HSV, 0, 200);
        const Color shown = w().RGBRA(1).FillColor();
        const Triple rgb = Values(ColorModel::RGB);
        // Both stored colours now differ from the swatch, so the press can only get the right
        // colour from the swatch's own fill.
        w().selectColor = Color(0x123456);
        w().selectColor2 = Color(0x654321);
        const auto cIndex = w().cIndex;
        const int clicks = Clicks();

        Press(1);
        EXPECT_TRUE(LooksPressed(w().RGBRA(1)));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(w().selectColor, shown);
        EXPECT_EQ(w().MixRA.FillColor(), shown);
        EXPECT_EQ(platform::Clipboard::Text(), platform::ColorCode(shown));
        EXPECT_EQ(w().EF(c.target).Text(), c.name);
        EXPECT_EQ(w().HSt(c.target).Text(), platform::ColorCode(shown));
        if (c.target == 0) EXPECT_EQ(w().PaletRA.FillColor(), shown);
        if (c.target == 1) EXPECT_EQ(w().SST(2).TextColor(), shown);
        if (c.target == 2) EXPECT_EQ(w().Ln(1).FillColor(), shown);
        EXPECT_EQ(Values(ColorModel::RGB), rgb) << "nothing is pushed into the editor";
        EXPECT_EQ(w().selectColor2, Color(0x654321));
        EXPECT_EQ(w().cIndex, cIndex);
        Release();
        EXPECT_TRUE(LooksRaised(w().RGBRA(1)));
    }
}

TEST_F(Swatches, ApplyRightAfterStartMakesBlackCurrent) {
    // The stored colour starts white while the swatch shows black, so the black found after the
    // press comes from the swatch.
    EXPECT_EQ(w().selectColor, Color(0xFFFFFF));
    Press(1);
    Release();
    EXPECT_EQ(w().selectColor, Color(0x000000));
    EXPECT_EQ(platform::Clipboard::Text(), "000000");
    EXPECT_EQ(w().PaletRA.FillColor(), Color(0x000000));
}

TEST_F(Swatches, ApplyWithTheEyedropperOnLeavesTheClipboard) {
    Push(Color(0x445566));
    platform::Clipboard::SetText("before");
    w().spoitFlag = true;
    Press(1);
    Release();
    w().spoitFlag = false;
    EXPECT_EQ(platform::Clipboard::Text(), "before");
    EXPECT_EQ(w().MixRA.FillColor(), Color(0x445566));
    EXPECT_EQ(w().PaletRA.FillColor(), Color(0x445566));
}

TEST_F(Swatches, APressRaisesTheLastPickFirst) {
    // Without the ColorName page there is no swatch 7 for the lines below to use.
    if (w().CRA.Bound() == 0) GTEST_SKIP() << "ColorName page not built";
    for (int k : {0, 1}) {
        // Marks swatch 7 as the last pick and draws it and the other editor swatch sunken by hand,
        // so both need raising; 1 - k is the swatch that is not pressed.
        w().cIndex[0] = 7;
        MainWindow::PressedBevel(w().CRA(7));
        MainWindow::PressedBevel(w().RGBRA(1 - k));
        Press(k);
        EXPECT_TRUE(LooksRaised(w().CRA(7))) << k;
        EXPECT_TRUE(LooksRaised(w().RGBRA(1 - k))) << k;
        EXPECT_TRUE(LooksPressed(w().RGBRA(k))) << k;
        Release();
    }
}

}  // namespace
