/*
 * Checks the colour panel button: what the panel is opened with, what a choice or a cancel does to
 * the window, and how the button's face follows the pointer. No test waits for a user: a callback
 * given to `SetColorPanelAnswerForTesting` receives the panel's view and returns a colour, or
 * nothing for a cancel. It runs inside the press on `PickerCV`, so its findings are ready once the
 * press returns, and it is also the place to act while the panel is open. The callback stays
 * installed until replaced, so it has to be cleared when a test ends.
 */
#include <optional>

#include <QApplication>

#include "platform/core/ColorCode.h"
#include "platform/desktop/ColorPanel.h"
#include "shell/Resources.h"
#include "tests/tools/ToolsTest.h"

using platform::Clipboard::Text;
using platform::Color;
using shell::MainWindow;
using testing_support::LooksPressed;
using testing_support::LooksRaised;

namespace {

class PickerTest : public tools_test::ToolsTest {
protected:
    // The installed answer holds `this` and calls `w()`, so it is dropped first, while the fixture
    // and its window still exist.
    void TearDown() override {
        platform::SetColorPanelAnswerForTesting(nullptr);
        ToolsTest::TearDown();
    }
    // The panel is answered with `choice` (nothing: cancel); what it showed is kept.
    void Answer(std::optional<Color> choice) {
        // `choice` is captured by value because the callback runs long after `Answer` has
        // returned, and possibly more than once.
        platform::SetColorPanelAnswerForTesting([this, choice](const platform::ColorPanelView& v) {
            seen_ = v;
            // Has to be read in here: after the release the button is back to its resting face.
            faceWhileOpen_ = w().PickerCV.Backdrop();
            return choice;
        });
    }
    // Empty until a panel has been opened, so tests assert it before looking inside.
    std::optional<platform::ColorPanelView> seen_;
    platform::PicturePtr faceWhileOpen_;
};

TEST_F(PickerTest, PanelOpensModallyWithTheCurrentColourAndTheJapanesePrompt) {
    MainWindow& m = w();
    Answer(std::nullopt);
    Press(m.PickerCV);
    ASSERT_TRUE(seen_);
    EXPECT_EQ(seen_->title, "カラーの選択");
    EXPECT_EQ(seen_->shown, Color(0xFFFFFF)) << "white right after start";
    EXPECT_TRUE(seen_->modal);
    EXPECT_EQ(seen_->cancel, "キャンセル") << "Qt's own dialog speaks Japanese";
    EXPECT_EQ(faceWhileOpen_, resources::ColorPikerB());
    Release(m.PickerCV);
    EXPECT_EQ(m.PickerCV.Backdrop(), resources::ColorPiker0());
}

TEST_F(PickerTest, PanelOpensWithTheMixAfterAMixerDrop) {
    MainWindow& m = w();
    // This first drop on the mixer does not change what the panel opens with: it still shows
    // white, not 0x808080.
    m.MixPicture->GetGraphics().SetDrawingColor(Color(0x808080));
    Drop(m.MixRA, m.MixPicture);
    Answer(std::nullopt);
    Click(m.PickerCV);
    ASSERT_TRUE(seen_);
    EXPECT_EQ(seen_->shown, Color(0xFFFFFF));
    m.MixedClear.Push();
    // Red dropped on black gives the mean of each channel, rounded down: (0 + 255) / 2 = 127 =
    // 0x7F for red and 0 for the others, hence 0x7F0000.
    m.MixRA.SetFillColor(Color(0x000000));
    m.MixPicture->GetGraphics().SetDrawingColor(Color(0xFF0000));
    Drop(m.MixRA, m.MixPicture);
    // The answer installed above is still in place, and this click overwrites `seen_` with the
    // second view.
    Click(m.PickerCV);
    EXPECT_EQ(seen_->shown, Color(0x7F0000));
}

TEST_F(PickerTest, CancellingChangesNothing) {
    MainWindow& m = w();
    // A recall first, so that there is a pressed swatch, a name and a code for the cancel to leave
    // alone.
    Click(m.MRA(3));
    const Color current = m.selectColor;
    const std::string name = m.EF(0).Text(), code = m.HSt(0).Text();
    platform::Clipboard::SetText("kept");
    Answer(std::nullopt);
    Press(m.PickerCV);
    // The button must still be the control found at its own place once the panel has shut.
    EXPECT_EQ(m.ControlAt(m.PickerCV.Left() + 5, m.PickerCV.Top() + 5), &m.PickerCV);
    EXPECT_EQ(m.selectColor, current);
    EXPECT_TRUE(LooksPressed(m.MRA(3)));
    EXPECT_EQ(m.EF(0).Text(), name);
    EXPECT_EQ(m.HSt(0).Text(), code);
    EXPECT_EQ(Text(), "kept");
    Release(m.PickerCV);
    EXPECT_EQ(m.PickerCV.Backdrop(), resources::ColorPiker0());
}

TEST_F(PickerTest, AChoiceReachesThePreviewTargetAndTheCurrentColourOnly) {
    MainWindow& m = w();
    Click(m.MRA(3));  // remembered swatch, white current and second colour
    m.MixRA.SetFillColor(Color(0x010203));
    platform::Clipboard::SetText("kept");
    Sounds();
    const struct {
        int radio;
        Color colour;
    } cases[] = {{0, Color(0x3366CC)}, {1, Color(0x44AA22)}, {2, Color(0xCC0011)}};
    for (const auto& c : cases) {
        // Turns on exactly one radio button; its index selects the preview target that the choice
        // goes to.
        for (int i = 0; i < 3; ++i) m.RB(i).SetValue(i == c.radio);
        // The previous round's choice raised this swatch. It is pressed again by hand, or the
        // check for a raised bevel would prove nothing after round one.
        MainWindow::PressedBevel(m.MRA(3));
        Answer(c.colour);
        Click(m.PickerCV);
        EXPECT_EQ(m.selectColor, c.colour);
        EXPECT_EQ(m.EF(c.radio).Text(), "PikerSelectColor") << c.radio;
        EXPECT_EQ(m.HSt(c.radio).Text(), platform::ColorCode(c.colour)) << c.radio;
        if (c.radio == 0) EXPECT_EQ(m.PaletRA.FillColor(), c.colour);
        // Target 1 is the text colour of the three `SST` items, target 2 the fill of the three
        // `Ln` items.
        if (c.radio == 1)
            for (int i = 0; i < 3; ++i) EXPECT_EQ(m.SST(i).TextColor(), c.colour);
        if (c.radio == 2)
            for (int i = 0; i < 3; ++i) EXPECT_EQ(m.Ln(i).FillColor(), c.colour);
        EXPECT_TRUE(LooksRaised(m.MRA(3))) << "ResetRA";
        // Not the editor, the mixer, the clipboard or the second colour.
        EXPECT_EQ(m.MixRA.FillColor(), Color(0x010203));
        EXPECT_EQ(Text(), "kept");
        EXPECT_EQ(m.selectColor2, Color(0xFFFFFF));
        if (auto* apply = m.RGBRA.Find(1)) EXPECT_EQ(apply->FillColor(), Color(0xFFFFFF));
        EXPECT_EQ(m.PickerCV.Backdrop(), resources::ColorPiker0());
    }
    EXPECT_EQ(m.EF(0).Text(), "PikerSelectColor");
    EXPECT_EQ(m.HSt(0).Text(), "3366CC") << "targets not served keep what they showed";
    // The click on the swatch was forgotten before the loop, so this shows that three choices made
    // no sound.
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

// The eyedropper's tick goes on while the panel's modal loop runs inside the press: it reads
// the Alt key as it is now, never the keys the press on the panel button came with.
TEST_F(PickerTest, WhileThePanelIsOpenTheEyedropperReadsTheAltKeyAsItIsNow) {
    MainWindow& m = w();
    constexpr Color kScreen(0x1A2B3C);
    m.screenPicture->SetPixel(300, 200, kScreen);
    PointerAt(300, 200);
    // In both cases the key at the press is the opposite of the key in the panel, so a tick that
    // used the press's keys would fail either way: the first would catch nothing, the second would
    // catch 0x1A2B3C.
    const struct {
        const char* what;
        bool altAtThePress, altInThePanel;
    } cases[] = {
        {"Alt held while the panel is open", false, true},
        {"Alt+click on the button, Alt let go", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the caught 0x1A2B3C behind; the second expects white.
        m.selectColor = Color(0xFFFFFF);
        HoldOption(c.altAtThePress);
        // Stays empty if the panel never asked, which the assertion after the press reports.
        std::optional<Color> caught;
        platform::SetColorPanelAnswerForTesting([&](const platform::ColorPanelView&) {
            HoldOption(c.altInThePanel);
            // Runs the eyedropper's tick by hand at the moment the panel is open.
            m.ColorTimer.Fire();
            caught = m.selectColor;
            return std::optional<Color>();  // cancelled
        });
        Press(m.PickerCV, {.option = c.altAtThePress});
        Release(m.PickerCV);
        HoldOption(false);
        ASSERT_TRUE(caught);
        EXPECT_EQ(*caught, c.altInThePanel ? kScreen : Color(0xFFFFFF));
        EXPECT_EQ(m.selectColor, c.altInThePanel ? kScreen : Color(0xFFFFFF))
            << "a cancelled panel changes the current colour only through a real catch";
    }
}

// The panel takes the pointer from the window, and the release of the press with it: the
// button keeps its pressed face while the panel is open and gets its release once it shuts.
TEST_F(PickerTest, TheButtonLooksPressedWhileThePanelIsOpenAndItsReleaseFollows) {
    MainWindow& m = w();
    int ups = 0;
    // Counts the releases and passes them on to the former handler, which still has to restore the
    // face. The speaker is wrapped too, as the button that opens no panel.
    for (platform::Canvas* c : {&m.PickerCV, &m.Speaker}) {
        auto up = c->MouseUp;
        c->MouseUp = [&ups, up](int x, int y) {
            ++ups;
            up(x, y);
        };
    }
    platform::PicturePtr face;
    platform::SetColorPanelAnswerForTesting([&](const platform::ColorPanelView&) {
        // Imitates what a modal panel does to the window below: the pointer leaves the surface and
        // the button comes up over the panel. The surface itself never sees this release.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m.Surface(), &leave);
        QWidget* panel = QApplication::activeModalWidget();
        EXPECT_NE(panel, nullptr);
        if (panel) QTest::mouseRelease(panel, Qt::LeftButton);
        face = m.PickerCV.Backdrop();
        return std::optional<Color>();
    });
    const QPoint picker(m.PickerCV.Left() + 18, m.PickerCV.Top() + 18);
    // Real mouse events go to the surface here, because the test is about how the window pairs a
    // press with its release.
    QTest::mouseMove(m.Surface(), picker);
    QTest::mousePress(m.Surface(), Qt::LeftButton, {}, picker);
    EXPECT_EQ(face, resources::ColorPikerB()) << "the face while the panel is open";
    EXPECT_EQ(ups, 1) << "the release comes when the panel has shut";
    EXPECT_EQ(m.PickerCV.Backdrop(), resources::ColorPiker0());

    // A press that opens nothing gets its release when the button comes up, once.
    const QPoint speaker(m.Speaker.Left() + 16, m.Speaker.Top() + 16);
    QTest::mousePress(m.Surface(), Qt::LeftButton, {}, speaker);
    // Still 1: a release made up on return from the press is meant for a press that opened a
    // panel, not for this one.
    EXPECT_EQ(ups, 1);
    QTest::mouseRelease(m.Surface(), Qt::LeftButton, {}, speaker);
    EXPECT_EQ(ups, 2);
}

TEST_F(PickerTest, ThePointerChangesTheFace) {
    MainWindow& m = w();
    m.PickerCV.MouseEnter();
    EXPECT_EQ(m.PickerCV.Backdrop(), resources::ColorPiker1());
    m.PickerCV.MouseExit();
    EXPECT_EQ(m.PickerCV.Backdrop(), resources::ColorPiker0());
}

TEST(ColorPanelTest, TheChoiceComesBackOpaqueAndACancelLeavesTheColour) {
    // The top byte is set both here and in the answer: 0x40123456 is shown as 0x123456, and the
    // chosen 0x80ABCDEF comes back as 0xABCDEF.
    Color c(0x40123456u);
    platform::SetColorPanelAnswerForTesting([](const platform::ColorPanelView& v) {
        EXPECT_EQ(v.shown, Color(0x123456)) << "the chooser offers no transparency";
        return std::optional<Color>(Color(0x80ABCDEFu));
    });
    EXPECT_TRUE(platform::SelectColor(c, "p"));
    EXPECT_EQ(c, Color(0xABCDEF));
    platform::SetColorPanelAnswerForTesting([](const platform::ColorPanelView&) { return std::nullopt; });
    EXPECT_FALSE(platform::SelectColor(c, "p"));
    EXPECT_EQ(c, Color(0xABCDEF));
    // This test has no fixture whose TearDown would clear the answer, so it does so itself.
    platform::SetColorPanelAnswerForTesting(nullptr);
}

}  // namespace
