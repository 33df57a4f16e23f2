// The swatch pick, through presses on the ColorName page's swatches.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogues/SwatchPick.h"
#include "catalogues/colorname/ColorNameTable.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/Errors.h"
#include "platform/desktop/System.h"
#include "tests/catalogues/colorname/PageDriver.h"
#include "tests/support/PickChecks.h"

using colorname_testing::PressSwatch;
using colorname_testing::RevealedWindow;
using platform::Color;
using shell::MainWindow;
using testing_support::ChooseTarget;
using testing_support::kShift;
using testing_support::Logged;
using testing_support::LooksPressed;
using testing_support::LooksRaised;
using testing_support::Preview;
using testing_support::Served;

namespace {

// The tests open a fresh window through RevealedWindow, act on it mostly with PressSwatch, and
// read back what the pick or the drag changed: the preview, the current colours, the clipboard,
// the name lists, the remembered entry in cIndex and the bevels of the swatches. The clipboard and
// the audio log are shared by the whole process, not owned by the window. Tests that look at the
// clipboard therefore seed it with this marker first, and tests that look at the log switch it on
// and off themselves.
constexpr const char* kUntouched = "untouched";

TEST(SwatchPick, PickShowsTheEntryOnTheChosenPreviewTarget) {
    struct Case {
        int entry;
        int target;  // -1: no radio button on
        uint32_t colour;
        const char* code;
        const char* picked;
    };
    // Entry 141 runs with all four target values, so a difference between those rows can only come
    // from the target. The later rows vary the entry and include the first one, 0.
    const Case cases[] = {
        {141, 0, 0xF5F5DC, "F5F5DC", "ベージュラクダ色"},
        {141, 1, 0xF5F5DC, "F5F5DC", "ベージュラクダ色"},
        {141, 2, 0xF5F5DC, "F5F5DC", "ベージュラクダ色"},
        {141, -1, 0xF5F5DC, "F5F5DC", "ベージュラクダ色"},
        {0, 0, 0xFFFFFF, "FFFFFF", "白"},
        {39, 1, 0x2F4F4F, "2F4F4F", "濃石板灰色"},
        {63, 2, 0x8470FF, "8470FF", "淡石板青"},  // printed in lower case, copied in upper
        {150, 0, 0xDAA520, "DAA520", "黄花色"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " target " + std::to_string(c.target));
        // A new window for each case keeps the earlier pick, its pressed swatch and its preview
        // out of the next one.
        MainWindow& w = RevealedWindow();
        ChooseTarget(w, c.target);
        platform::Clipboard::SetText(kUntouched);
        // Taken after the target is chosen and before the press, so the comparison below sees only
        // what the press did.
        const Preview before = Preview::Of(w);

        PressSwatch(w, c.entry);

        const Color colour(c.colour);
        // The expected state is worked out from the earlier snapshot, so what the pick has to
        // leave alone is compared along with what it has to change.
        EXPECT_EQ(Preview::Of(w), Served(before, c.target, colour, c.picked, c.code));
        EXPECT_EQ(w.selectColor, colour);
        EXPECT_EQ(w.selectColor2, colour);
        EXPECT_EQ(w.MixRA.FillColor(), colour);
        EXPECT_EQ(platform::Clipboard::Text(), c.code);
        EXPECT_EQ(w.cIndex[0], c.entry);
        // Row numbers in both lists are entry numbers, so the shown and the spoken name stay in
        // step with cIndex[0].
        EXPECT_EQ(w.PM0.ListIndex(), c.entry);
        EXPECT_EQ(w.SpeakPM0.ListIndex(), c.entry);
        // Checked only when the set has its three members; otherwise the case goes on without
        // them. For F5F5DC the values are 245, 245 and 220.
        if (w.RGBS.Bound() == 3) {
            EXPECT_EQ(w.RGBS(0).Value(), colour.Red());
            EXPECT_EQ(w.RGBS(1).Value(), colour.Green());
            EXPECT_EQ(w.RGBS(2).Value(), colour.Blue());
        }
        if (w.RGBRA.Bound() == 2) {
            EXPECT_EQ(w.RGBRA(0).FillColor(), colour);
            EXPECT_EQ(w.RGBRA(1).FillColor(), colour);
        }
    }
}

TEST(SwatchPick, WithTheEyedropperOnTheClipboardKeepsItsText) {
    MainWindow& w = RevealedWindow();
    // The flag holds back the copy alone: the colour, code, name and mixer checks below expect the
    // rest of the pick to run as usual.
    w.spoitFlag = true;
    platform::Clipboard::SetText(kUntouched);
    PressSwatch(w, 141);
    EXPECT_EQ(platform::Clipboard::Text(), kUntouched);
    EXPECT_EQ(w.selectColor, Color(0xF5F5DC));
    EXPECT_EQ(w.HSt(0).Text(), "F5F5DC");
    EXPECT_EQ(w.EF(0).Text(), "ベージュラクダ色");
    EXPECT_EQ(w.MixRA.FillColor(), Color(0xF5F5DC));
}

TEST(SwatchPick, NewestPickShowsPressedAndTheOneBeforeRaised) {
    MainWindow& w = RevealedWindow();
    // The window starts with 141 in cIndex[0], so the first pick already has a swatch to raise
    // although nobody has pressed one.
    PressSwatch(w, 5);
    EXPECT_TRUE(LooksPressed(w.CRA(5)));
    EXPECT_TRUE(LooksRaised(w.CRA(141))) << "the first ResetRA raises the swatch TP_Open remembers";

    PressSwatch(w, 9);
    EXPECT_TRUE(LooksRaised(w.CRA(5)));
    EXPECT_TRUE(LooksPressed(w.CRA(9)));
    EXPECT_EQ(w.cIndex[0], 9);

    // The marker and the black fill wipe out the results of the previous pick of 9. Without them a
    // second press that did nothing would still pass the checks below.
    platform::Clipboard::SetText(kUntouched);
    w.PaletRA.SetFillColor(Color(0x000000));
    PressSwatch(w, 9);
    EXPECT_TRUE(LooksPressed(w.CRA(9))) << "picked twice, still pressed";
    EXPECT_EQ(w.cIndex[0], 9);
    EXPECT_EQ(platform::Clipboard::Text(), "FFFFF0") << "the pick runs again in full";
    EXPECT_EQ(w.PaletRA.FillColor(), Color(0xFFFFF0));

    // Goes over the whole set, so a swatch left pressed by any of the three picks is found, not
    // just the one before.
    for (int i = 0; i < colorname::kEntryCount; ++i)
        if (i != 9) EXPECT_FALSE(LooksPressed(w.CRA(i))) << i;
}

TEST(SwatchPick, FirstPickOfTheRememberedSwatchLeavesItPressed) {
    MainWindow& w = RevealedWindow();
    // The case depends on the picked swatch also being the remembered one. A pick has to raise the
    // remembered swatch first and press the new one second; in the opposite order 141 would end up
    // raised.
    ASSERT_EQ(w.cIndex[0], 141);
    PressSwatch(w, 141);
    EXPECT_TRUE(LooksPressed(w.CRA(141)));
}

TEST(SwatchPick, ShiftDragsTheSwatchColourAndPicksNothing) {
    struct Case {
        bool command, option;
    };
    // Shift is held in all three cases; command and option are each added once to show that
    // neither turns the drag back into a pick.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::string(c.command ? "command " : "") + (c.option ? "option" : ""));
        MainWindow& w = RevealedWindow();
        ASSERT_TRUE(w.MixPicture);
        // Gives the carrier a colour that is not the swatch's, so finding ADFF2F in it later
        // proves that this press wrote it.
        w.MixPicture->GetGraphics().SetDrawingColor(Color(0x123456));
        platform::Clipboard::SetText(kUntouched);
        const Preview before = Preview::Of(w);
        const Color mixer = w.MixRA.FillColor(), current = w.selectColor, last = w.selectColor2;
        const Color topLeft = w.CRA(20).TopLeftColor(), bottomRight = w.CRA(20).BottomRightColor();
        // The count is compared as a difference, so the test does not depend on how many drags
        // came before.
        const int drags = w.LastDragStart().count;
        platform::AudioLog::Enable(true);

        const platform::Rectangle& swatch = w.CRA(20);
        // Press and release are sent apart because the drag has to begin on the press; the drag
        // checks run while the button is still down.
        w.SimulatePress(swatch.Left() + 3, swatch.Top() + 3,
                        {.shift = true, .command = c.command, .option = c.option});

        EXPECT_EQ(w.LastDragStart().count, drags + 1);
        // The drag starts from the swatch's own rectangle, not from the pressed point, which lies
        // 3 pixels further in.
        EXPECT_EQ(w.LastDragStart().from.left, swatch.Left());
        EXPECT_EQ(w.LastDragStart().from.top, swatch.Top());
        EXPECT_EQ(w.LastDragStart().from.width, 24);
        EXPECT_EQ(w.LastDragStart().from.height, 12);
        EXPECT_EQ(w.LastDragStart().picture, w.MixPicture) << "the carrier travels";
        EXPECT_EQ(w.MixPicture->GetGraphics().DrawingColor(), Color(0xADFF2F));
        w.SimulateRelease(swatch.Left() + 3, swatch.Top() + 3);

        // Read after the release, so a pick made on letting go would be caught too.
        EXPECT_EQ(Preview::Of(w), before);
        EXPECT_EQ(w.selectColor, current);
        EXPECT_EQ(w.selectColor2, last);
        EXPECT_EQ(w.MixRA.FillColor(), mixer);
        // The remembered entry starts at 141 while the lists start at row 0. Both starting values
        // have to survive, although they do not agree with each other.
        EXPECT_EQ(w.cIndex[0], 141);
        EXPECT_EQ(w.PM0.ListIndex(), 0);
        EXPECT_EQ(w.SpeakPM0.ListIndex(), 0);
        EXPECT_EQ(platform::Clipboard::Text(), kUntouched);
        EXPECT_EQ(w.CRA(20).TopLeftColor(), topLeft);
        EXPECT_EQ(w.CRA(20).BottomRightColor(), bottomRight);
        EXPECT_FALSE(Logged("sound:")) << "a drag plays nothing";
        platform::AudioLog::Enable(false);
    }
}

TEST(SwatchPick, CommandOrOptionWithoutShiftPicks) {
    // One of the two keys is held in each round, never both: option is the opposite of command.
    for (const bool command : {true, false}) {
        MainWindow& w = RevealedWindow();
        const int drags = w.LastDragStart().count;
        PressSwatch(w, 20, {.command = command, .option = !command});
        EXPECT_EQ(w.LastDragStart().count, drags);
        EXPECT_EQ(w.cIndex[0], 20);
        EXPECT_EQ(w.selectColor, Color(0xADFF2F));
    }
}

TEST(SwatchPick, CarrierKeepsTheDraggedColourAfterALaterPick) {
    MainWindow& w = RevealedWindow();
    PressSwatch(w, 141, kShift);
    // The pick paints the mixer black but must leave the carrier alone, which still holds F5F5DC
    // from the drag.
    PressSwatch(w, 8);
    EXPECT_EQ(w.MixRA.FillColor(), Color(0x000000));
    EXPECT_EQ(w.MixPicture->GetGraphics().DrawingColor(), Color(0xF5F5DC));
}

TEST(SwatchPick, ShiftDragDroppedOnAMemorySwatchStoresTheColour) {
    MainWindow& w = RevealedWindow();
    // The empty set is ruled out first, so member 3 is asked only when the set has members.
    if (w.MRA.Bound() == 0 || !w.MRA(3).AcceptsPictureDrop()) GTEST_SKIP() << "memory swatches not built";
    PressSwatch(w, 141, kShift);
    const platform::Rectangle& memory = w.MRA(3);
    // Drops the very picture the drag handed out; the colour reaches the memory swatch through it.
    w.SimulateDrop(memory.Left() + 5, memory.Top() + 5, w.LastDragStart().picture);
    EXPECT_EQ(w.MRA(3).FillColor(), Color(0xF5F5DC));
}

TEST(SwatchPick, DragWithoutACarrierMakesOne) {
    MainWindow& w = RevealedWindow();
    // The window normally has a carrier after start, so it is removed here to make the drag build
    // a new one.
    w.MixPicture.reset();
    PressSwatch(w, 141, kShift);
    // Fatal on purpose, since the lines below dereference the picture.
    ASSERT_TRUE(w.MixPicture);
    EXPECT_EQ(w.MixPicture->Width(), 50);
    EXPECT_EQ(w.MixPicture->Height(), 50);
    EXPECT_EQ(w.MixPicture->GetGraphics().DrawingColor(), Color(0xF5F5DC));
    EXPECT_EQ(w.LastDragStart().picture, w.MixPicture);
}

TEST(SwatchPick, ClickSoundsAndTheSpokenNameIsSaidOnlyWithSpeechOn) {
    MainWindow& w = RevealedWindow();
    platform::AudioLog::Enable(true);
    ASSERT_FALSE(w.speaking) << "speech is off after start";
    PressSwatch(w, 141);
    // Lets the event loop run for a while, so that late speech would be in the log before its
    // absence is checked.
    testing_support::Pump(200);
    EXPECT_TRUE(Logged("sound:Click")) << "the click plays on every pick";
    EXPECT_FALSE(Logged("speech:"));

    w.speaking = true;
    PressSwatch(w, 141);
    // Waits in steps of 50, at most 200 of them, and stops early on either the utterance or a
    // speech error.
    for (int waited = 0; waited < 10000 && !Logged("speech:en-us:Beige:") && !Logged("error:speech"); waited += 50)
        testing_support::Pump(50);
    if (Logged("error:speech")) GTEST_SKIP() << "no speech synthesiser here";
    EXPECT_TRUE(Logged("speech:en-us:Beige:"));
    platform::AudioLog::Enable(false);
}

TEST(SwatchPick, RuleDecidesTheRememberedElementNameAndSpeech) {
    MainWindow& w = RevealedWindow();
    // Speech is on here, so the silence checked below comes from the rule and not from the switch.
    w.speaking = true;
    w.cIndex[3] = 0;
    platform::AudioLog::Enable(true);
    // As a palette without name lists would call it: a fixed name, nothing spoken.
    const catalogues::PickRule rule{.remembered = 3, .fixedName = "WebColor"};
    // Calls the pick directly, since a press on the page would bring the page's own rule. With
    // remembered set to 3, entry 30 goes to cIndex[3] and cIndex[0] keeps 141.
    EXPECT_TRUE(catalogues::PickSwatch(w, w.CRA, w.CRA(30), rule));
    EXPECT_EQ(w.cIndex[3], 30);
    EXPECT_EQ(w.cIndex[0], 141);
    EXPECT_EQ(w.EF(0).Text(), "WebColor");
    EXPECT_EQ(w.PM0.ListIndex(), 0);
    testing_support::Pump(300);
    EXPECT_FALSE(Logged("speech:"));
    platform::AudioLog::Enable(false);
}

TEST(SwatchPick, MemberOfAnotherSetIsRefused) {
    MainWindow& w = RevealedWindow();
    // Has the right type but was never put into w.CRA, and membership is what the pick checks.
    platform::Rectangle stranger(4);
    EXPECT_THROW(catalogues::PickSwatch(w, w.CRA, stranger, {.remembered = 0}),
                 platform::NilObjectException);
    // The refusal has to come before anything is remembered.
    EXPECT_EQ(w.cIndex[0], 141);
}

}  // namespace
