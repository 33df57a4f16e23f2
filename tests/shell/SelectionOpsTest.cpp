/*
 * Checks the main window's selection helpers by setting its fields directly, calling one method
 * and reading the result from the clipboard, the audio log, the input source or a swatch's bevel
 * colours. The window tests start from FreshWindow, so flags and indexes left by an earlier test
 * do not leak in; the bevel test needs no window because it calls static methods. The ResetRA
 * tests share one scheme: press remembered swatches and a neighbour, reset, then see that the
 * neighbour stayed pressed.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioLog.h"
#include "platform/audio/Speech.h"
#include "platform/desktop/InputSource.h"
#include "platform/desktop/System.h"
#include "tests/support/TestWindow.h"

using platform::Color;
using shell::MainWindow;
using testing_support::FreshWindow;

TEST(SetCripboardTest, CopiesTheSixDigitCodeUnlessTheEyedropperIsOn) {
    MainWindow& w = FreshWindow();
    struct Case {
        Color colour;
        const char* code;
    };
    // The third colour carries FF in its top byte, yet its code is 00000A: the alpha byte is
    // dropped and leading zeros stay.
    const Case cases[] = {{Color::RGB(5, 160, 255), "05A0FF"},
                          {Color(0x000000), "000000"},
                          {Color(0xFF00000A), "00000A"},
                          {Color(0xFFFFFF), "FFFFFF"}};
    for (const Case& c : cases) {
        w.selectColor = c.colour;
        w.SetCripboard();
        EXPECT_EQ(platform::Clipboard::Text(), c.code);
    }
    // Relies on the table above ending with FFFFFF: that text is still on the clipboard, so 123456
    // would show an unwanted write.
    w.spoitFlag = true;
    w.selectColor = Color(0x123456);
    w.SetCripboard();
    EXPECT_EQ(platform::Clipboard::Text(), "FFFFFF") << "left alone while the eyedropper is on";
}

TEST(SpeakColorTest, SpeaksOnlyWhileSpeechIsOn) {
    MainWindow& w = FreshWindow();
    platform::AudioLog::Enable(true);
    w.SpeakColor("Beige");
    // Gives a queued utterance time to reach the log before the log is searched for one.
    testing_support::Pump(50);
    for (const auto& e : platform::AudioLog::Events()) EXPECT_EQ(e.rfind("speech:", 0), std::string::npos) << e;
    w.speaking = true;
    w.SpeakColor("Beige");
    EXPECT_TRUE(platform::Speech::Busy() || !platform::AudioLog::Events().empty());
    // The log belongs to the process, not to the window, so it is switched off again for the tests
    // that follow.
    platform::AudioLog::Enable(false);
}

TEST(KeyScriptTest, ZeroTurnsTheInputMethodOffAnythingElseBackOn) {
    MainWindow& w = FreshWindow();
    w.KeyScript(0);
    EXPECT_FALSE(platform::input::InputMethodSelected());
    // Any nonzero argument will do; 7 stands for them. The second zero below shows that the method
    // can still be switched off after being switched back on.
    w.KeyScript(7);
    EXPECT_TRUE(platform::input::InputMethodSelected());
    w.KeyScript(0);
    EXPECT_FALSE(platform::input::InputMethodSelected());
    EXPECT_EQ(platform::input::CopyInputSourceForLanguage("xx"), nullptr);
}

TEST(BevelTest, PressedIsDarkTopLeftRaisedTheReverse) {
    platform::Rectangle r(0);
    MainWindow::PressedBevel(r);
    EXPECT_EQ(r.TopLeftColor(), platform::System::DarkBevelColor());
    EXPECT_EQ(r.BottomRightColor(), platform::System::LightBevelColor());
    MainWindow::RaisedBevel(r);
    EXPECT_EQ(r.TopLeftColor(), platform::System::LightBevelColor());
    EXPECT_EQ(r.BottomRightColor(), platform::System::DarkBevelColor());
    // If both bevel colours were equal, a pressed and a raised swatch would look alike and the
    // checks above would prove nothing.
    EXPECT_NE(platform::System::DarkBevelColor(), platform::System::LightBevelColor());
}

TEST(ResetRATest, RaisesTheRememberedMembersAndNothingElse) {
    MainWindow& w = FreshWindow();
    if (w.CRA.Bound() == 0 || w.MRA.Bound() == 0 || w.RGBRA.Bound() == 0) GTEST_SKIP() << "pages not built";
    // Slot 0 of cIndex belongs to CRA, slot 4 to MRA and slot 5 to FRA. The two RGBRA members have
    // no slot here and are expected to be raised regardless.
    w.cIndex[0] = 5;
    w.cIndex[4] = 3;
    w.cIndex[5] = 7;
    for (auto* r : {&w.CRA(5), &w.CRA(6), &w.MRA(3), &w.RGBRA(0), &w.RGBRA(1)}) MainWindow::PressedBevel(*r);
    if (w.FRA.Bound() > 0)
        for (auto* r : {&w.FRA(7), &w.FRA(8)}) MainWindow::PressedBevel(*r);
    const Color fill = w.CRA(5).FillColor();
    w.ResetRA();
    for (auto* r : {&w.CRA(5), &w.MRA(3), &w.RGBRA(0), &w.RGBRA(1)})
        EXPECT_EQ(r->TopLeftColor(), platform::System::LightBevelColor());
    EXPECT_EQ(w.CRA(6).TopLeftColor(), platform::System::DarkBevelColor()) << "not remembered";
    if (w.FRA.Bound() > 0) {
        EXPECT_EQ(w.FRA(7).TopLeftColor(), platform::System::LightBevelColor()) << "the French page's last pick";
        EXPECT_EQ(w.FRA(8).TopLeftColor(), platform::System::DarkBevelColor());
    }
    EXPECT_EQ(w.CRA(5).FillColor(), fill);
    // Resetting changes the look alone: the fill and the remembered index survive.
    EXPECT_EQ(w.cIndex[0], 5);
}

TEST(ResetRATest, RaisesTheRememberedJisEnglishSwatchAndWebSafeCell) {
    MainWindow& w = FreshWindow();
    // Member 101 is the unremembered neighbour used below, so a shorter WRA set cannot run this
    // test.
    if (w.ERA.Bound() == 0 || w.WRA.Bound() < 101) GTEST_SKIP() << "JIS English page not built";
    w.cIndex[1] = 7;
    w.cIndex[3] = 100;
    for (auto* r : {&w.ERA(7), &w.ERA(8), &w.WRA(100), &w.WRA(101)}) MainWindow::PressedBevel(*r);
    w.ResetRA();
    EXPECT_EQ(w.ERA(7).TopLeftColor(), platform::System::LightBevelColor());
    EXPECT_EQ(w.WRA(100).TopLeftColor(), platform::System::LightBevelColor());
    EXPECT_EQ(w.ERA(8).TopLeftColor(), platform::System::DarkBevelColor()) << "not remembered";
    EXPECT_EQ(w.WRA(101).TopLeftColor(), platform::System::DarkBevelColor()) << "not remembered";
}

TEST(ResetRATest, AnIndexWithNoMemberIsANilObjectError) {
    MainWindow& w = FreshWindow();
    if (w.CRA.Bound() == 0) GTEST_SKIP() << "ColorName page not built";
    // No bounds check hides a stale index: 999 must surface as an exception.
    w.cIndex[0] = 999;
    EXPECT_THROW(w.ResetRA(), platform::NilObjectException);
}
