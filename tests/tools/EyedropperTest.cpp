/*
 * Tests the eyedropper from its switch to the caught colour. Switching on starts a capture and
 * arms ColorTimer1; when that fires, the marked picture on the clipboard is drawn into
 * screenPicture and ColorTimer begins to repeat. Its ticks sample the pixel under the pointer,
 * fill the read-outs and build the close-up, and with Alt held they also catch the colour. Most
 * tests fire the timers by hand and put their own pictures in place, so neither real waiting nor a
 * real screen is involved. A fake capture has to be offered after the start whose token it
 * carries.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <cstdlib>

#include "platform/core/ColorCode.h"
#include "platform/desktop/CaptureMark.h"
#include "platform/desktop/System.h"
#include "shell/Resources.h"
#include "tests/tools/ToolsTest.h"

using platform::Clipboard::Text;
using platform::Color;
using platform::Picture;
using shell::MainWindow;
using testing_support::LooksPressed;
using testing_support::LooksRaised;

namespace {

// Supplies the fake screen, the fake captures and short readers for the window's read-outs. The
// helpers fetch the window through w() at every call, so they keep working after a test has
// replaced it.
class EyedropperTest : public tools_test::ToolsTest {
protected:
    void SetUp() override {
        // The capture program the switch starts then fails at once, instead of serving
        // a picture that no test reads.
        setenv("QT_QPA_PLATFORM", "minimal", 1);
        // Comes after the variable is set, so that a program started from here on inherits it.
        ToolsTest::SetUp();
    }
    void TearDown() override {
        ToolsTest::TearDown();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    // Fills the screen picture with a grey and gives each point its own colour around (cx, cy).
    void PaintScreen(int cx, int cy) {
        // The painted patch reaches 40 pixels each way from the centre. A close-up spans 33 pixels
        // before the pointer to 26 after it, so one taken at or near the centre shows patch pixels
        // alone.
        auto& g = w().screenPicture->GetGraphics();
        g.SetDrawingColor(Color(0x404040));
        g.FillRect(0, 0, w().screenPicture->Width(), w().screenPicture->Height());
        for (int y = cy - 40; y <= cy + 40; ++y)
            for (int x = cx - 40; x <= cx + 40; ++x) w().screenPicture->SetPixel(x, y, Probe(x, y));
    }
    // Coordinates wrap at 256 but the patch is 81 pixels wide, so no two of its pixels share a
    // colour. Point (300, 200) gives 2C, C8, 80. The fixed blue of 80 also keeps these pixels from
    // being counted as the red mark.
    static Color Probe(int x, int y) { return Color::RGB(x & 0xFF, y & 0xFF, 0x80); }

    // The picture on the clipboard as a Snapgrab leaves it, marked with the token it was given:
    // by default that of the one the window started last.
    void Capture(const QImage& shot, const std::string& token) {
        // Not deleted here: the clipboard takes ownership in setMimeData.
        auto* offer = new QMimeData;
        offer->setImageData(shot);
        offer->setData(platform::capture::kTokenType, QByteArray::fromStdString(token));
        QGuiApplication::clipboard()->setMimeData(offer);
    }
    // The token is read at the time of the call, so call this after the click or background press
    // that starts Snapgrab; a capture offered earlier would carry an outdated token.
    void Capture(const QImage& shot) { Capture(shot, w().snapgrabToken); }
    static QImage Filled(int width, int height, QColor c) {
        QImage shot(width, height, QImage::Format_RGB32);
        shot.fill(c);
        return shot;
    }

    // Runs one sampling at once, whatever the timer's mode, so a test can sample without switching
    // the eyedropper on.
    void Tick() { w().ColorTimer.Fire(); }
    // Needs a backdrop to be set. Ticks replace the picture, so don't keep this reference across
    // one.
    const Picture& CloseUp() { return *w().MouseCV.Backdrop(); }

    // Red, green and blue as two-digit texts: Row(0) is the colour under the pointer, Row(3) the
    // caught one.
    std::array<std::string, 3> Row(int first) {
        return {w().CEF(first).Text(), w().CEF(first + 1).Text(), w().CEF(first + 2).Text()};
    }
    using Texts = std::array<std::string, 3>;
};

TEST_F(EyedropperTest, SwitchOnShowsItsFaceAndArmsTheCaptureOnce) {
    MainWindow& m = w();
    Press(m.SpoitCV);
    EXPECT_TRUE(m.spoitFlag);
    EXPECT_EQ(m.SpoitCV.Backdrop(), resources::Spoit01());
    // Mode 1 fires once, 2 repeats and 0 is stopped. Sampling stays stopped here because the
    // capture has yet to be read.
    EXPECT_EQ(m.ColorTimer1.RunMode(), 1);
    EXPECT_EQ(m.ColorTimer.RunMode(), 0);
    // Placed between press and release so that a copy made on the release would be noticed.
    platform::Clipboard::SetText("kept");
    Release(m.SpoitCV);
    EXPECT_EQ(m.SpoitCV.Backdrop(), resources::Spoit01());
    EXPECT_EQ(Text(), "kept") << "switching on leaves the clipboard alone";
    // While on, the face is Spoit01 under the pointer and Spoit0 away from it; the switch-off test
    // expects Spoit11 and Spoit1 for the same two situations.
    m.SpoitCV.MouseExit();
    EXPECT_EQ(m.SpoitCV.Backdrop(), resources::Spoit0());
    m.SpoitCV.MouseEnter();
    EXPECT_EQ(m.SpoitCV.Backdrop(), resources::Spoit01());
}

TEST_F(EyedropperTest, SwitchOffStopsBothTimersBlanksTheCloseUpAndHandsBackTheCode) {
    MainWindow& m = w();
    Click(m.SpoitCV);
    // Firing by hand replaces the wait. No capture is on offer, yet sampling starts.
    m.ColorTimer1.Fire();
    ASSERT_EQ(m.ColorTimer.RunMode(), 2);
    Tick();
    // Set after the tick, so the code expected on the clipboard below comes from selectColor and
    // not from the sampled pixel.
    m.selectColor = Color(0x123456);
    Press(m.SpoitCV);
    EXPECT_FALSE(m.spoitFlag);
    EXPECT_EQ(m.SpoitCV.Backdrop(), resources::Spoit11());
    EXPECT_EQ(m.ColorTimer.RunMode(), 0);
    EXPECT_EQ(m.ColorTimer1.RunMode(), 0);
    Release(m.SpoitCV);
    EXPECT_EQ(m.SpoitCV.Backdrop(), resources::Spoit11());
    EXPECT_EQ(Text(), "123456");
    ASSERT_TRUE(m.MouseCV.Backdrop());
    // A sampled close-up is 60 wide, so 50 shows that a separate blank picture replaced it.
    EXPECT_EQ(CloseUp().Width(), 50);
    // Alpha 255 is fully transparent here, 0 opaque. Steps of 7 run from 0 to 49 and so include
    // the outer rows and columns.
    for (int y = 0; y < 50; y += 7)
        for (int x = 0; x < 50; x += 7) EXPECT_EQ(CloseUp().Pixel(x, y).Alpha(), 255) << x << "," << y;
    m.SpoitCV.MouseExit();
    EXPECT_EQ(m.SpoitCV.Backdrop(), resources::Spoit1());
    m.SpoitCV.MouseEnter();
    EXPECT_EQ(m.SpoitCV.Backdrop(), resources::Spoit11());
}

TEST_F(EyedropperTest, SwitchingOffWithinTheWaitNeverStartsSampling) {
    MainWindow& m = w();
    Click(m.SpoitCV);
    Click(m.SpoitCV);
    // Both timers must be stopped: if ColorTimer1 stayed armed, it would start the sampling after
    // the switch had gone off.
    EXPECT_EQ(m.ColorTimer1.RunMode(), 0);
    EXPECT_EQ(m.ColorTimer.RunMode(), 0);
}

TEST_F(EyedropperTest, TheCaptureIsDrawnOverTheScreenPictureFromItsTopLeft) {
    MainWindow& m = w();
    // Gives the area outside the capture known colours, so the checks below can tell untouched
    // pixels from overwritten ones.
    PaintScreen(400, 400);
    Click(m.SpoitCV);
    Capture(Filled(100, 50, QColor(0x12, 0x34, 0x56)));
    m.ColorTimer1.Fire();
    EXPECT_EQ(m.screenPicture->Pixel(0, 0), Color(0x123456));
    // The last pixel of a 100 by 50 capture is (99, 49); x = 100 is the first column beyond it.
    EXPECT_EQ(m.screenPicture->Pixel(99, 49), Color(0x123456));
    EXPECT_EQ(m.screenPicture->Pixel(100, 10), Color(0x404040)) << "a smaller capture covers only the top left";
    EXPECT_EQ(m.screenPicture->Pixel(400, 400), Probe(400, 400));
    EXPECT_EQ(m.ColorTimer.RunMode(), 2);
}

// A press on the window background while the eyedropper is on starts Snapgrab again, and
// 1.6 s later its new capture is what the tick samples.
TEST_F(EyedropperTest, APressOnTheBackgroundWhileOnReadsTheNewCapture) {
    MainWindow& m = w();
    const auto Shot = [this](QColor c) { Capture(Filled(200, 200, c)); };
    Click(m.SpoitCV);
    Shot(QColor(0x11, 0x11, 0x11));
    m.ColorTimer1.Fire();
    ASSERT_EQ(m.screenPicture->Pixel(50, 50), Color(0x111111));
    constexpr int kBackgroundX = 12, kBackgroundY = 500;  // left of the tab panel
    // With no control at this point, the press goes to the window itself.
    ASSERT_EQ(m.ControlAt(kBackgroundX, kBackgroundY), nullptr);
    m.SimulatePress(kBackgroundX, kBackgroundY);
    m.SimulateRelease(kBackgroundX, kBackgroundY);
    EXPECT_EQ(m.ColorTimer1.RunMode(), 1) << "the new capture is read once more";
    EXPECT_EQ(m.ColorTimer.RunMode(), 2) << "sampling goes on meanwhile";
    // Has to follow the background press, which issued a new token; the first capture's token
    // would now be refused.
    Shot(QColor(0x22, 0x33, 0x44));
    m.ColorTimer1.Fire();
    EXPECT_EQ(m.screenPicture->Pixel(50, 50), Color(0x223344));
    PointerAt(50, 50);
    Tick();
    EXPECT_EQ(m.SystemColor, Color(0x223344));

    Click(m.SpoitCV);  // off: a background press then only moves the window
    m.SimulatePress(kBackgroundX, kBackgroundY);
    m.SimulateRelease(kBackgroundX, kBackgroundY);
    EXPECT_EQ(m.ColorTimer1.RunMode(), 0);
}

TEST_F(EyedropperTest, NoPictureOnTheClipboardIsReportedAndSamplingGoesOnWithWhatIsThere) {
    MainWindow& m = w();
    PaintScreen(200, 200);
    platform::Clipboard::SetText("no picture here");
    Click(m.SpoitCV);
    ::testing::internal::CaptureStderr();
    m.ColorTimer1.Fire();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no picture"), std::string::npos) << err;
    EXPECT_EQ(m.ColorTimer.RunMode(), 2);
    PointerAt(200, 200);
    Tick();
    // The failed read leaves screenPicture as it was, so the sample is the colour painted at the
    // start.
    EXPECT_EQ(m.SystemColor, Probe(200, 200));
}

// Only the Snapgrab that the window started last made the capture it reads: the user's own
// picture, or one an earlier Snapgrab left, is no picture of the screen now.
TEST_F(EyedropperTest, OnlyTheCaptureOfTheSnapgrabStartedLastIsRead) {
    const struct {
        const char* what;
        bool marked, earlierToken;
    } cases[] = {
        {"the user's own picture", false, false},
        {"an earlier Snapgrab's capture", true, true},
    };
    for (const auto& c : cases) {
        // Replaces the window for each case, which is why the reference is taken again on the next
        // line and not once before the loop.
        testing_support::FreshWindow();
        MainWindow& m = w();
        Click(m.SpoitCV);
        // A copy, because the background press below overwrites the window's token.
        const std::string earlier = m.snapgrabToken;
        constexpr int kBackgroundX = 12, kBackgroundY = 500;
        m.SimulatePress(kBackgroundX, kBackgroundY);
        m.SimulateRelease(kBackgroundX, kBackgroundY);
        ASSERT_NE(m.snapgrabToken, earlier) << "each start has its own token";
        const QImage red = Filled(200, 200, QColor(0xFF, 0, 0));
        if (c.marked)
            Capture(red, c.earlierToken ? earlier : m.snapgrabToken);
        else
            QGuiApplication::clipboard()->setImage(red);
        ::testing::internal::CaptureStderr();
        m.ColorTimer1.Fire();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("no picture of the screen"), std::string::npos) << c.what << ": " << err;
        // Red is the refused picture's colour; finding it here or in the sample would mean the
        // picture had been drawn in.
        EXPECT_NE(m.screenPicture->Pixel(50, 50), Color(0xFF0000)) << c.what;
        PointerAt(50, 50);
        Tick();
        EXPECT_NE(m.SystemColor, Color(0xFF0000)) << c.what;
    }
}

// Where no capture has reached, the screen was never read: the read-outs, the swatch and an
// Alt catch keep the last colour read instead of showing black.
TEST_F(EyedropperTest, ASamplingWithNoCaptureKeepsTheLastGoodReading) {
    MainWindow& m = w();
    Click(m.SpoitCV);
    // Snapshots are compared instead of fixed values, so the test holds whatever the read-outs
    // show at first.
    const Texts before = Row(0), caughtBefore = Row(3);
    const Color swatch = m.MouseRA.FillColor(), caught = m.MouseRA1.FillColor(), selected = m.selectColor;
    platform::Clipboard::SetText("no capture");
    ::testing::internal::CaptureStderr();
    m.ColorTimer1.Fire();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no picture of the screen from Snapgrab"), std::string::npos) << err;
    PointerAt(300, 300);
    HoldOption(true);
    Tick();
    HoldOption(false);
    EXPECT_EQ(Row(0), before) << "nothing read before any capture";
    EXPECT_EQ(m.MouseRA.FillColor(), swatch);
    EXPECT_EQ(Row(3), caughtBefore);
    EXPECT_EQ(m.MouseRA1.FillColor(), caught);
    EXPECT_EQ(m.selectColor, selected);
    EXPECT_EQ(Text(), "no capture") << "Alt copies no colour it did not read";

    // A capture that covers only the top left: read there, and kept beyond it.
    Click(m.SpoitCV);
    // Off and on again starts another Snapgrab, so the capture offered next carries a current
    // token.
    Click(m.SpoitCV);
    Capture(Filled(100, 50, QColor(0x12, 0x34, 0x56)));
    m.ColorTimer1.Fire();
    PointerAt(10, 10);
    HoldOption(true);
    Tick();
    HoldOption(false);
    // Shows that Alt does copy where the capture reached; otherwise the unchanged clipboard below
    // would say nothing.
    ASSERT_EQ(Text(), "123456");
    platform::Clipboard::SetText("kept");
    // One point far outside the 100 by 50 capture, then the first column past its right edge and
    // the first row below it.
    for (auto [x, y] : {std::pair{400, 400}, {100, 10}, {10, 50}}) {
        PointerAt(x, y);
        HoldOption(true);
        Tick();
        HoldOption(false);
        EXPECT_EQ(m.SystemColor, Color(0x123456)) << x << "," << y;
        EXPECT_EQ(Row(0), (Texts{"12", "34", "56"})) << x << "," << y;
        EXPECT_EQ(m.MouseRA.FillColor(), Color(0x123456)) << x << "," << y;
        EXPECT_EQ(Text(), "kept") << x << "," << y;
    }
}

TEST_F(EyedropperTest, TickShowsThePixelUnderThePointerOneToOneWithTheMark) {
    MainWindow& m = w();
    PaintScreen(300, 200);
    m.screenPicture->SetPixel(300, 200, Color(0x1A2B3C));
    // White differs from the pixel about to be sampled, so a catch made without Alt would show.
    m.selectColor = Color(0xFFFFFF);
    platform::Clipboard::SetText("before");
    PointerAt(300, 200);
    Tick();
    EXPECT_EQ(m.SystemColor, Color(0x1A2B3C));
    EXPECT_EQ(Row(0), (Texts{"1A", "2B", "3C"}));
    EXPECT_EQ(m.MouseRA.FillColor(), Color(0x1A2B3C));
    // Without Alt nothing is caught.
    EXPECT_EQ(Row(3), (Texts{"FF", "FF", "FF"}));
    EXPECT_EQ(m.MouseRA1.FillColor(), Color(0xFFFFFF));
    EXPECT_EQ(m.selectColor, Color(0xFFFFFF));
    EXPECT_EQ(Text(), "before");

    ASSERT_TRUE(m.MouseCV.Backdrop());
    ASSERT_EQ(CloseUp().Width(), 60);
    ASSERT_EQ(CloseUp().Height(), 60);
    // Away from the mark every pixel is the screen's, shifted so the pointer lands at 33,33.
    for (auto [x, y] : {std::pair{0, 0}, {59, 59}, {5, 50}, {50, 5}, {59, 0}, {10, 33}})
        EXPECT_EQ(CloseUp().Pixel(x, y), Probe(300 - 33 + x, 200 - 33 + y)) << x << "," << y;
    int red = 0, strayRed = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            // The thresholds leave room for softened edges of the drawn text. Neither the grey
            // ground nor the probe colours pass them.
            const Color c = CloseUp().Pixel(x, y);
            const bool isRed = c.Red() > 200 && c.Green() < 80 && c.Blue() < 80;
            // The box allows some slack around a glyph that starts at x = 25 and stands on y = 35,
            // since its exact size depends on the font.
            const bool inMark = x >= 25 && x < 45 && y >= 20 && y <= 37;
            red += isRed && inMark;
            strayRed += isRed && !inMark;
        }
    EXPECT_GT(red, 10) << "the red square stands at 25 with its baseline at 35";
    EXPECT_EQ(strayRed, 0);
}

// The mark is the red "□" at 25 with its baseline at 35, drawn over the screen's pixels
// in the picture's own font, also where the close-up shows no screen.
TEST_F(EyedropperTest, TheMarkIsTheTextDrawnOverTheCloseUp) {
    MainWindow& m = w();
    PaintScreen(300, 200);
    // The last two pointers are near an edge: at (0, 0) the source starts at (-33, -33), so the
    // mark is partly drawn where there is no screen.
    for (auto [x, y] : {std::pair{300, 200}, {0, 0}, {301, 2}}) {
        PointerAt(x, y);
        Tick();
        // The expected picture is built with the same drawing calls, so the comparison can be
        // exact whichever font is installed.
        Picture want(60, 60, true);
        want.GetGraphics().DrawPicture(*m.screenPicture, 0, 0, 60, 60, x - 33, y - 33, 60, 60);
        want.GetGraphics().SetDrawingColor(Color(0xFF0000));
        want.GetGraphics().DrawString("□", 25, 35);
        ASSERT_TRUE(m.MouseCV.Backdrop());
        int differ = 0;
        for (int py = 0; py < 60; ++py)
            for (int px = 0; px < 60; ++px) differ += CloseUp().Pixel(px, py) != want.Pixel(px, py);
        EXPECT_EQ(differ, 0) << "pointer at " << x << "," << y;
    }
}

TEST_F(EyedropperTest, EachTickMakesANewCloseUp) {
    MainWindow& m = w();
    PaintScreen(300, 300);
    PointerAt(300, 300);
    Tick();
    const platform::PicturePtr first = m.MouseCV.Backdrop();
    PointerAt(310, 300);
    Tick();
    EXPECT_NE(m.MouseCV.Backdrop(), first);
    // The pointer's pixel sits at (33, 33), so (33, 20) is 13 rows above it: 300 - 13 = 287.
    EXPECT_EQ(CloseUp().Pixel(33, 20), Probe(310, 287));
}

TEST_F(EyedropperTest, BytesBelowSixteenKeepTheirLeadingZero) {
    MainWindow& m = w();
    // A pixel written straight into the screen picture is sampled like a captured one; no capture
    // is needed first.
    m.screenPicture->SetPixel(50, 60, Color(0x0A0B00));
    PointerAt(50, 60);
    Tick();
    EXPECT_EQ(Row(0), (Texts{"0A", "0B", "00"}));
}

TEST_F(EyedropperTest, AltCatchesTheColourIntoTheSecondRowTheSwatchAndTheClipboardOnly) {
    MainWindow& m = w();
    Click(m.SpoitCV);
    ASSERT_TRUE(m.spoitFlag);
    // Painted after the click and with no capture read in between, so these pixels are what the
    // tick finds.
    PaintScreen(300, 200);
    m.screenPicture->SetPixel(300, 200, Color(0x1A2B3C));
    // Remembers what the catch must leave alone, to compare after the tick.
    const Color paper = m.PaletRA.FillColor();
    const std::string name = m.EF(0).Text(), code = m.HSt(0).Text();
    const Color well = m.MixRA.FillColor(), colour2 = m.selectColor2;
    PointerAt(300, 200);
    HoldOption(true);
    ASSERT_TRUE(platform::Keyboard::OptionKey());
    Tick();
    EXPECT_EQ(m.selectColor, Color(0x1A2B3C));
    EXPECT_EQ(Row(3), (Texts{"1A", "2B", "3C"}));
    EXPECT_EQ(m.MouseRA1.FillColor(), Color(0x1A2B3C));
    // Unlike SetCripboard, which writes nothing while the eyedropper is on, the catch does reach
    // the clipboard.
    EXPECT_EQ(Text(), "1A2B3C") << "written also while the eyedropper is on";
    // The editor, the preview and the mixer wait for a press on the caught swatch.
    EXPECT_EQ(m.PaletRA.FillColor(), paper);
    EXPECT_EQ(m.EF(0).Text(), name);
    EXPECT_EQ(m.HSt(0).Text(), code);
    EXPECT_EQ(m.MixRA.FillColor(), well);
    EXPECT_EQ(m.selectColor2, colour2);

    // While Alt stays down the catch follows the pointer; letting go keeps the last one.
    PointerAt(301, 200);
    Tick();
    EXPECT_EQ(m.selectColor, Probe(301, 200));
    HoldOption(false);
    PointerAt(302, 200);
    Tick();
    // The tick at 302 ran without Alt: the sampled swatch moves on to that pixel while the caught
    // colour stays at 301.
    EXPECT_EQ(m.selectColor, Probe(301, 200));
    EXPECT_EQ(m.MouseRA1.FillColor(), Probe(301, 200));
    EXPECT_EQ(m.MouseRA.FillColor(), Probe(302, 200));
}

TEST_F(EyedropperTest, APointerAtOrPastAnEdgeReadsOnlyInsideTheScreenPicture) {
    MainWindow& m = w();
    const int W = m.screenPicture->Width(), H = m.screenPicture->Height();
    auto& g = m.screenPicture->GetGraphics();
    g.SetDrawingColor(Color(0x336699));
    g.FillRect(0, 0, W, H);
    m.screenPicture->SetPixel(0, 0, Color(0x010203));
    m.screenPicture->SetPixel(W - 1, H - 1, Color(0xA0B0C0));
    // Samples are clamped to the nearest pixel inside: (W, H) reads (W - 1, H - 1), and (-400, 10)
    // reads (0, 10). The close-up isn't clamped, so far outside it shows no screen at all.
    const struct {
        int x, y;
        Color sample;
        bool closeUpHasScreen;
    } cases[] = {
        {0, 0, Color(0x010203), true},           {W - 1, H - 1, Color(0xA0B0C0), true},
        {W, H, Color(0xA0B0C0), true},           {W + 500, H + 500, Color(0xA0B0C0), false},
        {-1, -1, Color(0x010203), true},         {-400, 10, Color(0x336699), false},
    };
    for (const auto& c : cases) {
        PointerAt(c.x, c.y);
        // Skips a position that the platform did not let the pointer take.
        if (platform::System::MouseX() != c.x || platform::System::MouseY() != c.y) continue;
        HoldOption(true);
        Tick();
        HoldOption(false);
        EXPECT_EQ(m.SystemColor, c.sample) << c.x << "," << c.y;
        EXPECT_EQ(m.selectColor, c.sample) << c.x << "," << c.y;
        ASSERT_TRUE(m.MouseCV.Backdrop());
        // Counts opaque pixels that are not red. The mark is opaque too, so without the red limit
        // a close-up with no screen would still score.
        int screen = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) screen += CloseUp().Pixel(x, y).Alpha() == 0 && CloseUp().Pixel(x, y).Red() < 200;
        EXPECT_EQ(screen > 0, c.closeUpHasScreen) << c.x << "," << c.y;
    }
    // Top-left corner: the pointer's pixel is at 33,33 and nothing lies left of or above it.
    PointerAt(0, 0);
    Tick();
    EXPECT_EQ(CloseUp().Pixel(33, 33), Color(0x010203));
    // Column 32 would be x = -1 on the screen, so it stays transparent, while (59, 59) shows
    // screen pixel (26, 26).
    EXPECT_EQ(CloseUp().Pixel(32, 33).Alpha(), 255);
    EXPECT_EQ(CloseUp().Pixel(33, 10).Alpha(), 255);
    EXPECT_EQ(CloseUp().Pixel(59, 59), Color(0x336699));
}

TEST_F(EyedropperTest, CaughtSwatchAppliesTheCurrentColourByItsNameAndCode) {
    MainWindow& m = w();
    PaintScreen(300, 200);
    m.screenPicture->SetPixel(300, 200, Color(0x1A2B3C));
    PointerAt(300, 200);
    HoldOption(true);
    Tick();
    HoldOption(false);
    Sounds();

    platform::Clipboard::SetText("x");
    Press(m.MouseRA1);
    // The bevel runs the other way round from a button's: raised while held, pressed once
    // released. The colour is applied on the press, so everything up to the release is checked
    // first.
    EXPECT_TRUE(LooksRaised(m.MouseRA1));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Click.aiff"});
    EXPECT_EQ(Text(), "1A2B3C") << "the eyedropper is off";
    EXPECT_EQ(m.PaletRA.FillColor(), Color(0x1A2B3C));
    EXPECT_EQ(m.HSt(0).Text(), "1A2B3C");
    // This name is used while selectColor still equals the caught colour; after another pick, as
    // below, the code serves as the name.
    EXPECT_EQ(m.EF(0).Text(), "SpoitColor");
    Release(m.MouseRA1);
    EXPECT_TRUE(LooksPressed(m.MouseRA1));

    // A pick after the catch: the press applies that colour, named by its code.
    m.selectColor = Color(0x00FF80);
    Click(m.MouseRA1);
    EXPECT_EQ(m.PaletRA.FillColor(), Color(0x00FF80));
    EXPECT_EQ(m.HSt(0).Text(), "00FF80");
    EXPECT_EQ(m.EF(0).Text(), "00FF80");
    // The swatch goes on showing the catch even though its press applied a different colour.
    EXPECT_EQ(m.MouseRA1.FillColor(), Color(0x1A2B3C));
}

TEST_F(EyedropperTest, CaughtSwatchLeavesTheClipboardToTheCatchWhileTheEyedropperIsOn) {
    MainWindow& m = w();
    Click(m.SpoitCV);
    m.selectColor = Color(0x445566);
    // Stands in for the code an Alt catch would have left; the press must not replace it with
    // 445566.
    platform::Clipboard::SetText("caught");
    Click(m.MouseRA1);
    EXPECT_EQ(Text(), "caught");
    EXPECT_EQ(m.PaletRA.FillColor(), Color(0x445566));
}

TEST_F(EyedropperTest, CaughtSwatchStaysRaisedWhenThePressLeavesItAndRaisesNoOtherSwatch) {
    MainWindow& m = w();
    Click(m.MRA(2));  // a recall leaves memory swatch 2 pressed
    // Without a swatch that is pressed beforehand, the last check could not tell whether ResetRA
    // had run.
    ASSERT_TRUE(LooksPressed(m.MRA(2)));
    Press(m.MouseRA1);
    m.SimulateDrag(500, 500);
    m.MouseRA1.MouseExit();
    EXPECT_TRUE(LooksRaised(m.MouseRA1));
    m.SimulateRelease(500, 500);
    // The release restores the pressed look even though it happens away from the swatch.
    EXPECT_TRUE(LooksPressed(m.MouseRA1));
    EXPECT_TRUE(LooksPressed(m.MRA(2))) << "no ResetRA";
}

TEST_F(EyedropperTest, APressOnTheSampledSwatchIsTakenAndChangesNothing) {
    MainWindow& m = w();
    m.selectColor = Color(0x102030);
    platform::Clipboard::SetText("same");
    Press(m.MouseRA);
    // Shows that the swatch itself takes the press, so it does not fall through to the window
    // background.
    EXPECT_EQ(m.ControlAt(m.MouseRA.Left() + 2, m.MouseRA.Top() + 2), &m.MouseRA);
    Release(m.MouseRA);
    EXPECT_EQ(m.selectColor, Color(0x102030));
    EXPECT_EQ(Text(), "same");
    // No tick has run, so the swatch still has its white starting fill; the press must not give it
    // the selected colour.
    EXPECT_EQ(m.MouseRA.FillColor(), Color(0xFFFFFF));
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

TEST_F(EyedropperTest, OnePointSixSecondsAfterSwitchingOnTheCloseUpFollowsThePointer) {
    MainWindow& m = w();
    PointerAt(120, 130);
    Click(m.SpoitCV);
    // As large as the screen picture, so the pointer's pixel is covered wherever it lies inside.
    Capture(Filled(m.screenPicture->Width(), m.screenPicture->Height(), QColor(0x55, 0x66, 0x77)));
    // Real time passes here: 1400 ms is short of the 1.6 s wait and 1900 ms is past it. The last
    // 100 ms leave room for a repeating tick.
    testing_support::Pump(1400);
    EXPECT_EQ(m.ColorTimer.RunMode(), 0) << "still waiting for the capture";
    testing_support::Pump(500);
    EXPECT_EQ(m.ColorTimer.RunMode(), 2);
    testing_support::Pump(100);
    EXPECT_EQ(Row(0), (Texts{"55", "66", "77"}));
    ASSERT_TRUE(m.MouseCV.Backdrop());
    EXPECT_EQ(CloseUp().Pixel(5, 5), Color(0x556677));
}

}  // namespace
