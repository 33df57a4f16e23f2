/*
 * Checks the preview, the speech button and the shared resources, the first two on a fresh main
 * window. The preview has three targets, background, sample text and lines, chosen by three radio
 * buttons; a pick colours the chosen one and writes its name field and code field. Several tests
 * take a snapshot before and after an action and compare the two, so they also see what must not
 * change. Some handlers are called directly instead of through simulated presses.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/desktop/System.h"
#include "shell/Resources.h"
#include "tests/support/TestWindow.h"

using platform::Color;
using shell::MainWindow;
using testing_support::FreshWindow;

namespace {

// Holds copies, so a snapshot stays as it was while the window goes on changing.
struct Preview {
    Color back, text, line;
    std::string names[3], codes[3];
};

// Takes the text and line colours from element 0 and expects the other elements to agree, so each
// snapshot also checks that the three move together.
Preview Read(MainWindow& w) {
    Preview p{w.PaletRA.FillColor(), w.SST(0).TextColor(), w.Ln(0).FillColor(), {}, {}};
    for (int k = 0; k < 3; ++k) {
        p.names[k] = w.EF(k).Text();
        p.codes[k] = w.HSt(k).Text();
        EXPECT_EQ(w.SST(k).TextColor(), p.text);
        EXPECT_EQ(w.Ln(k).FillColor(), p.line);
    }
    return p;
}

}  // namespace

TEST(PreviewTest, StartState) {
    MainWindow& w = FreshWindow();
    const Preview p = Read(w);
    EXPECT_EQ(p.back, Color(0xFFFFFF));
    EXPECT_EQ(p.text, Color(0x191919));
    EXPECT_EQ(p.line, Color(0x191919));
    EXPECT_EQ(p.names[0], "ホワイト");
    EXPECT_EQ(p.names[1], "ブラック");
    EXPECT_EQ(p.codes[0], "FFFFFF");
    EXPECT_EQ(p.codes[2], "000000");
    EXPECT_TRUE(w.RB(0).Value());
    EXPECT_FALSE(w.RB(1).Value());
    EXPECT_TRUE(w.EF(0).ReadOnly());
}

TEST(PreviewTest, EachTargetPaintsOnlyItsElementNameAndCode) {
    MainWindow& w = FreshWindow();
    // The components 0, 10 and 255 become 00, 0A and FF, so the expected "000AFF" covers leading
    // zeros and capital letters.
    const Color c = Color::RGB(0, 10, 255);
    for (int target = 0; target < 3; ++target) {
        // A new start state for each target, so that an earlier round's paint cannot hide a stray
        // one.
        FreshWindow();
        MainWindow& v = MainWindow::Shared();
        for (int k = 0; k < 3; ++k) v.RB(k).SetValue(k == target);
        const Preview before = Read(v);
        v.ApplyToPreviewTarget(c, "Blue-ish");
        const Preview after = Read(v);
        EXPECT_EQ(after.back, target == 0 ? c : before.back) << target;
        EXPECT_EQ(after.text, target == 1 ? c : before.text) << target;
        EXPECT_EQ(after.line, target == 2 ? c : before.line) << target;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(after.names[k], k == target ? "Blue-ish" : before.names[k]) << target << k;
            EXPECT_EQ(after.codes[k], k == target ? "000AFF" : before.codes[k]) << target << k;
        }
    }
    (void)w;
}

TEST(PreviewTest, EmptyNameStillWritesTheCodeAndNoTargetWritesNothing) {
    MainWindow& w = FreshWindow();
    w.ApplyToPreviewTarget(Color(0x000000), "");
    EXPECT_EQ(w.EF(0).Text(), "");
    EXPECT_EQ(w.HSt(0).Text(), "000000");
    // With no button on there is no target, so the black of the call before must remain.
    for (int k = 0; k < 3; ++k) w.RB(k).SetValue(false);
    w.ApplyToPreviewTarget(Color(0x123456), "x");
    EXPECT_EQ(w.PaletRA.FillColor(), Color(0x000000));
    EXPECT_EQ(w.HSt(0).Text(), "000000");
}

TEST(PreviewTest, PressOnASampleTextChoosesTextAndRepaintsNothing) {
    MainWindow& w = FreshWindow();
    // Starts from the line target, so that the move to text shows on both buttons.
    w.RB(2).SetValue(true);
    const Preview before = Read(w);
    const auto& r = w.SST(2).Bounds();
    w.SimulatePress(r.left + 5, r.top + 5);
    w.SimulateRelease(r.left + 5, r.top + 5);
    EXPECT_FALSE(w.RB(0).Value());
    EXPECT_TRUE(w.RB(1).Value());
    EXPECT_FALSE(w.RB(2).Value());
    EXPECT_EQ(Read(w).back, before.back);
    EXPECT_EQ(Read(w).names[1], before.names[1]);
}

TEST(SpeechButtonTest, PicturesFollowTheFlagAndThePointer) {
    MainWindow& w = FreshWindow();
    auto& s = w.Speaker;
    EXPECT_EQ(s.Backdrop(), resources::Speaker1());
    ASSERT_TRUE(resources::Speaker1());
    // The picture depends on two states, the speaking flag and whether the pointer is over the
    // button; a press flips the flag and a release changes nothing.
    s.MouseEnter();
    EXPECT_EQ(s.Backdrop(), resources::Speaker11());
    EXPECT_TRUE(s.MouseDown(1, 1));
    EXPECT_TRUE(w.speaking);
    EXPECT_EQ(s.Backdrop(), resources::Speaker01());
    s.MouseUp(1, 1);
    EXPECT_EQ(s.Backdrop(), resources::Speaker01());
    s.MouseExit();
    EXPECT_EQ(s.Backdrop(), resources::Speaker0());
    // No MouseEnter comes before these presses, yet the picture for the pointer over the button is
    // back afterwards.
    s.MouseDown(1, 1);
    s.MouseDown(1, 1);
    EXPECT_TRUE(w.speaking) << "two presses leave it as it was";
    EXPECT_EQ(s.Backdrop(), resources::Speaker01());
}

TEST(ResourcesTest, EachPictureOpensOnceAndIsShared) {
    ASSERT_TRUE(resources::VScale0());
    EXPECT_EQ(resources::VScale0().get(), resources::VScale0().get());
    // Still one load after the repeated calls above, and after whatever other tests in the same
    // run asked for.
    EXPECT_EQ(resources::PictureLoads("VScale0.png"), 1);
    ASSERT_TRUE(resources::Mask());
    EXPECT_EQ(resources::Mask()->Width(), 350);
    EXPECT_EQ(resources::Mask()->Height(), 300);
    for (auto* get : {&resources::Click, &resources::Regist, &resources::Drip}) {
        ASSERT_TRUE(get()) << "shipped sounds open";
        EXPECT_EQ(get().get(), get().get());
    }
    EXPECT_EQ(resources::SoundLoads("Click.aiff"), 1);
    EXPECT_EQ(resources::empty()->Width(), 50);
}

// A name longer than its 60-point field shows from its first character, as a read-only
// field shows any text, whichever pick wrote it.
TEST(PreviewTest, NameFieldsShowLongNamesFromTheirStart) {
    MainWindow& w = FreshWindow();
    const struct {
        int target;
        std::function<void()> pick;
        const char* name;
    } cases[] = {
        {0, [&w] { w.CRA_MouseDown(w.CRA(141), 1, 1); }, "ベージュラクダ色"},
        {1, [&w] { w.CRA_MouseDown(w.CRA(1), 1, 1); }, "白いけむり色"},
        {2, [&w] { w.RGBRA_MouseDown(w.RGBRA(1), 1, 1); }, "RGBColor"},
    };
    // Each pick goes to a different target, so all three fields have received a name once the loop
    // ends.
    for (const auto& c : cases) {
        for (int k = 0; k < 3; ++k) w.RB(k).SetValue(k == c.target);
        c.pick();
        EXPECT_EQ(w.EF(c.target).Text(), c.name);
        EXPECT_EQ(w.EF(c.target).SelStart(), 0) << c.name << " is shown from its end";
    }
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.EF(k).SelStart(), 0) << "design text of EF(" << k << ")";
}
