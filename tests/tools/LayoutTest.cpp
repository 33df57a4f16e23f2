/*
 * Reads a window fetched through the fixture's w() and compares it with a fixed design: the order
 * in which controls were made, their rectangles, their colours and texts at the start, and which
 * control answers at a given point. Nothing is awaited: where a later state matters, the test
 * fires the timer by hand and looks again. The tables hold pointers to live controls, so they are
 * good only while that window exists. Failure messages name a control by its name and index, the
 * same form the order list is written in.
 */
#include <QLineEdit>
#include <QPalette>

#include "shell/Resources.h"
#include "tests/tools/ToolsTest.h"

using platform::Color;
using platform::Rect;
using shell::MainWindow;
using tools_test::ToolsTest;

namespace {

// A negative index marks a control that stands alone and keeps its bare name. A member of an array
// gets its index in brackets, so index 3 of "MRA" gives "MRA(3)", while index 0 still gives
// "MRA(0)".
std::string Key(const platform::Control& c) {
    return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

using LayoutTest = ToolsTest;

// Collects the controls made after Ln(0), up to and including MixedClear, and compares that slice
// as a whole. A control that is added, dropped or moved within this stretch makes the test fail,
// so the list has to change together with the code that makes the controls.
TEST_F(LayoutTest, LastThreeStepsMakeTheirControlsInTheirOrderEndingWithMixedClear) {
    const std::vector<std::string> want = {
        "Ln(1)", "Ln(2)", "GB", "RB(0)", "RB(1)", "RB(2)", "EF(0)", "HSt(0)", "HSt(1)", "HSt(2)",
        "CST(20)", "CEF(0)", "CEF(1)", "CEF(2)", "MouseRA", "ColorTimer",
        "MRA(0)", "MRA(1)", "MRA(2)", "MRA(3)", "MRA(4)", "MRA(5)", "MRA(6)", "MRA(7)", "MRA(8)",
        "MRA(9)", "MRA(10)", "MRA(11)", "MRA(12)", "MRA(13)",
        "MRA(14)", "MRA(15)", "ST(11)", "MRA(16)", "MRA(17)", "MRA(18)", "MRA(19)", "MixRA",
        "ST(12)", "ST(13)", "EF(1)", "EF(2)", "PickerCV", "CST(24)", "ST(10)", "CST(25)", "ST(14)",
        "Speaker", "CST(26)", "ResetCV", "MemoryClear", "DelayTimer", "SpoitCV", "ColorTimer1",
        "CST(29)", "CEF(3)", "CEF(4)", "CEF(5)", "MouseRA1",
        "CST(30)", "MixedClear"};
    const auto& cs = w().Controls();
    std::vector<std::string> got;
    bool after = false;
    // The web-safe cells the tab panel adds when the window opens come after MixedClear.
    for (const platform::Control* c : cs) {
        // The order of these three checks sets the ends of the slice. Storing before looking for
        // Ln(0) keeps Ln(0) itself out, and looking for MixedClear last lets it in before the loop
        // stops.
        if (after) got.push_back(Key(*c));
        if (Key(*c) == "Ln(0)") after = true;
        if (Key(*c) == "MixedClear") break;
    }
    EXPECT_EQ(got, want);
    // Stops the test here if the list is too short, because the next lines index its first three
    // entries.
    ASSERT_GE(cs.size(), 3u);
    EXPECT_EQ(Key(*cs[0]), "MouseCVRA");
    EXPECT_EQ(Key(*cs[1]), "MouseCV");
    EXPECT_EQ(Key(*cs[2]), "TP");
}

TEST_F(LayoutTest, EveryControlStandsWhereTheDesignPutsIt) {
    MainWindow& m = w();
    // Bounds are left, top, width and height. MouseCV lies one pixel inside MouseCVRA on each
    // side: 678 against 677, and 60 wide against 62.
    const struct {
        const platform::Control* c;
        Rect r;
    } cases[] = {
        {&m.MouseCVRA, {677, 67, 62, 62}}, {&m.MouseCV, {678, 68, 60, 60}},
        {&m.CEF(0), {782, 64, 22, 16}},    {&m.CEF(1), {805, 64, 22, 16}},
        {&m.CEF(2), {828, 64, 22, 16}},    {&m.MouseRA, {853, 63, 26, 16}},
        {&m.PickerCV, {689, 14, 36, 36}},  {&m.CST(24), {678, 48, 65, 18}},
        {&m.ST(10), {783, 112, 82, 12}},   {&m.CST(25), {792, 45, 36, 18}},
        {&m.ResetCV, {793, 13, 32, 32}},   {&m.SpoitCV, {746, 97, 30, 30}},
        {&m.CST(29), {752, 63, 32, 18}},   {&m.CEF(3), {783, 81, 22, 16}},
        {&m.CEF(4), {806, 81, 22, 16}},    {&m.CEF(5), {829, 81, 22, 16}},
        {&m.MouseRA1, {853, 81, 26, 16}},  {&m.CST(30), {741, 78, 40, 18}},
        {&m.ST(11), {251, 843, 160, 21}},  {&m.MixRA, {128, 817, 50, 28}},
        {&m.ST(12), {44, 823, 80, 16}},    {&m.ST(13), {48, 845, 160, 20}},
        {&m.ST(14), {250, 821, 50, 19}},   {&m.MemoryClear, {818, 821, 50, 20}},
        {&m.MixedClear, {183, 822, 50, 20}},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameRect(c.c->Bounds(), c.r)) << Key(*c.c);
    // The swatches are 24 wide at a pitch of 25, which leaves a gap of one pixel. The last one
    // starts at 313 + 25 * 19 = 788 and so ends at 812, the figure checked next.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(SameRect(m.MRA(i).Bounds(), {313 + 25 * i, 824, 24, 12})) << i;
    EXPECT_EQ(m.MRA(19).Left() + m.MRA(19).Width(), 812);
    EXPECT_EQ(m.MouseCV.Parent(), &m.MouseCVRA);
    // The off-window label lies wholly left of the window.
    EXPECT_LT(m.CST(20).Left() + m.CST(20).Width(), 0);
}

TEST_F(LayoutTest, StartsWithWhiteReadOutsClosedTimersAndTheButtonsAtRest) {
    MainWindow& m = w();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m.CEF(i).Text(), "FF") << i;
        EXPECT_TRUE(m.CEF(i).ReadOnly()) << i;
    }
    EXPECT_EQ(m.MouseRA.FillColor(), Color(0xFFFFFF));
    EXPECT_EQ(m.MouseRA1.FillColor(), Color(0xFFFFFF));
    EXPECT_EQ(m.MouseRA1.TopLeftColor(), Color(0xA9A9A9));
    EXPECT_EQ(m.MouseRA1.BorderWidth(), 2);
    EXPECT_EQ(m.ColorTimer.Period(), 30);
    EXPECT_EQ(m.ColorTimer.RunMode(), 0);
    EXPECT_EQ(m.ColorTimer1.Period(), 1600);
    EXPECT_EQ(m.ColorTimer1.RunMode(), 0);
    EXPECT_EQ(m.PickerCV.Backdrop(), resources::ColorPiker0());
    EXPECT_EQ(m.ResetCV.Backdrop(), resources::Reset0());
    EXPECT_EQ(m.SpoitCV.Backdrop(), resources::Spoit1());
    // Two null pictures would also compare equal above, so this makes sure that a picture was
    // really loaded.
    ASSERT_TRUE(m.SpoitCV.Backdrop()) << "pictures ship in the resources folder";
    EXPECT_FALSE(m.MouseCV.Backdrop());
    // The well starts one step away from white in green and blue. It is therefore not a grey,
    // which changes the result of the first mix: see the mixing tests.
    EXPECT_EQ(m.MixRA.FillColor(), Color(0xFFFEFE));
    EXPECT_EQ(m.MixRA.TopLeftColor(), Color(0x888888));
    EXPECT_EQ(m.MixRA.BottomRightColor(), Color(0xEEEEEE));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(m.MRA(i).FillColor(), Color(0xFFFFFF)) << i;
        EXPECT_EQ(m.MRA(i).TopLeftColor(), Color(0xEEEEEE)) << i;
        EXPECT_EQ(m.MRA(i).BottomRightColor(), Color(0x777777)) << i;
    }
}

TEST_F(LayoutTest, HintsShowAfterTheRevealButRgbAndSelectFromTheStart) {
    MainWindow& m = w();
    // The same table serves twice, hidden before the timer fires and visible after it, so a label
    // can't drop out of one half of the check.
    const struct {
        platform::Label* label;
        const char* text;
    } hidden[] = {{&m.CST(24), "ColorPiker"},   {&m.CST(25), "Reset"},
                  {&m.ST(10), "+ OptionKey"},   {&m.ST(11), "+ Shift ドロップ＆ドロップ"},
                  {&m.ST(12), "色を混色作成"},  {&m.ST(13), "+ Shift ドロップ＆ドロップ"},
                  {&m.ST(14), "色を登録"}};
    for (const auto& h : hidden) {
        EXPECT_EQ(h.label->Text(), h.text);
        EXPECT_FALSE(h.label->Visible()) << h.text;
    }
    EXPECT_EQ(m.CST(29).Text(), "RGB:");
    EXPECT_EQ(m.CST(30).Text(), "Select:");
    EXPECT_TRUE(m.CST(29).Visible());
    EXPECT_TRUE(m.CST(30).Visible());
    EXPECT_FALSE(m.CST(20).Visible());
    // The font name is a C string, so its characters are compared and not its address.
    EXPECT_STREQ(m.ST(10).Font().name, "Osaka−等幅");
    EXPECT_TRUE(m.ST(10).Font().bold);

    m.DelayTimer.Fire();
    for (const auto& h : hidden) EXPECT_TRUE(h.label->Visible()) << h.text;
    EXPECT_TRUE(m.CST(29).Visible());
    EXPECT_TRUE(m.CST(30).Visible());
}

TEST_F(LayoutTest, OpenHandlersClearTheFrameGiveTheReadOutsTheirLookAndMakeTheCarrier) {
    MainWindow& m = w();
    // Alpha counts transparency in this colour type: 0 is opaque and 255 is fully clear.
    EXPECT_EQ(m.MouseCVRA.FillColor().Alpha(), 255);
    EXPECT_EQ(m.MouseCVRA.TopLeftColor(), Color(0xA9A9A9));
    for (int i = 0; i < 6; ++i) {
        auto* edit = dynamic_cast<QLineEdit*>(m.CEF(i).Widget());
        // The cast gives null if the read-out is built on another kind of widget, and the lines
        // below would then dereference it.
        ASSERT_NE(edit, nullptr) << i;
        EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0x55, 0x55, 0x55)) << "dark grey " << i;
        EXPECT_TRUE(edit->hasFrame()) << "rounded bezel " << i;
        // The alignment is a set of flags. Masking it leaves the vertical part out of the
        // comparison.
        EXPECT_EQ(edit->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << i;
    }
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(m.MRA(i).AcceptsPictureDrop()) << i;
    EXPECT_TRUE(m.MixRA.AcceptsPictureDrop());
    ASSERT_TRUE(m.MixPicture);
    EXPECT_EQ(m.MixPicture->Width(), 50);
    EXPECT_EQ(m.MixPicture->Height(), 50);
}

TEST_F(LayoutTest, PressesOnEveryMemorySwatchReachItsOwnHandler) {
    MainWindow& m = w();
    // Probes one pixel inside the corner of each swatch and compares addresses, so a neighbour or
    // a label lying over that corner would be caught.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(m.ControlAt(m.MRA(i).Left() + 1, m.MRA(i).Top() + 1), &m.MRA(i)) << i;
    EXPECT_EQ(m.DropTargetAt(m.MRA(7).Left() + 3, m.MRA(7).Top() + 3), &m.MRA(7));
    EXPECT_EQ(m.DropTargetAt(m.MixRA.Left() + 3, m.MixRA.Top() + 3), &m.MixRA);
    // The eyedropper switch reaches into the tab panel's top edge and lies above it.
    EXPECT_EQ(m.ControlAt(760, 124), &m.SpoitCV);
    // Another page changes nothing of the strips.
    m.TP.SetValue(4);
    EXPECT_TRUE(m.MRA(0).Shown());
    EXPECT_TRUE(m.MixRA.Shown());
    EXPECT_TRUE(m.SpoitCV.Shown());
}

}  // namespace
