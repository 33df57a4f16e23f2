// The pick on the French swatches: what it shows, copies, speaks and leaves pressed.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioLog.h"
#include "platform/desktop/System.h"
#include "tests/catalogues/french/FrenchDriver.h"

using french_testing::kTab;
using french_testing::PressSwatch;
using french_testing::RevealedWindow;
using platform::Color;
using shell::MainWindow;
using testing_support::kShift;
using testing_support::LooksPressed;
using testing_support::LooksRaised;

namespace {

// Presses on the French page are followed through to the preview, the clipboard, the French name
// list, the speech log and the bevels. RevealedWindow supplies a new window with the French page
// already chosen, and the last pick is remembered in cIndex[5], apart from the colour name page's
// cIndex[0]. Where a test moves to the other page it sets TP first, because a swatch takes presses
// only while its page is chosen. The audio log is shared by the process, so the tests that read it
// switch it on before pressing and off at the end.
constexpr const char* kUntouched = "untouched";

// Sets all three buttons, so an earlier choice cannot linger. A target outside 0 to 2 turns them
// all off.
void ChooseTarget(MainWindow& w, int target) {
    for (int k = 0; k < 3; ++k) w.RB(k).SetValue(k == target);
}

// Matches at the start of an event only: rfind with position 0 cannot find the prefix further in.
// "speech:" therefore matches an utterance in any language, "speech:fr:Cognac:" just that name in
// French.
bool Logged(const std::string& prefix) {
    for (const std::string& e : platform::AudioLog::Events())
        if (e.rfind(prefix, 0) == 0) return true;
    return false;
}

// Waits for the speech layer to log an utterance beginning so; false when none came.
bool WaitForSpeech(const std::string& prefix) {
    // Gives up after 200 steps of 50. A logged speech error ends the wait at once, so a machine
    // without a synthesiser does not sit through the full time.
    for (int waited = 0; waited < 10000 && !Logged(prefix) && !Logged("error:speech"); waited += 50)
        testing_support::Pump(50);
    // False covers both a timeout and a speech error; a caller that needs to tell them apart looks
    // for "error:speech" itself.
    return Logged(prefix);
}

TEST(FrenchPick, ShowsTheFrenchNameAndCopiesTheFillsCode) {
    struct Case {
        int entry;
        int target;
        uint32_t colour;
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, 0xAB4A20, "AB4A20", "Cognac"},
        {10, 1, 0xDD5866, "DD5866", "Camelia"},     // its fill now agrees with its code
        {48, 2, 0xF7AD2E, "F7AD2E", "Miel"},
        {64, 0, 0xD5B489, "D5B489", "D5B489"},      // the name is a colour code
        {119, 1, 0x313642, "313642", "石Ardoise"},
        {128, 2, 0x43262F, "43262F", "Bordeaux Red"},  // printed in lower case, copied in upper
        {143, 0, 0xBB262E, "BB262E", "Rouge Sang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " target " + std::to_string(c.target));
        MainWindow& w = RevealedWindow();
        ChooseTarget(w, c.target);
        platform::Clipboard::SetText(kUntouched);
        // Kept because only target 0 repaints this rectangle; for targets 1 and 2 it has to hold
        // its old colour.
        const Color palet = w.PaletRA.FillColor();

        PressSwatch(w, c.entry);

        const Color colour(c.colour);
        EXPECT_EQ(w.selectColor, colour);
        EXPECT_EQ(w.selectColor2, colour);
        EXPECT_EQ(w.MixRA.FillColor(), colour);
        EXPECT_EQ(platform::Clipboard::Text(), c.code);
        EXPECT_EQ(w.cIndex[5], c.entry);
        EXPECT_EQ(w.PM3.ListIndex(), c.entry);
        // Name and code are read at the target's own index, so a pick that served another target
        // fails here.
        EXPECT_EQ(w.EF(c.target).Text(), c.name);
        EXPECT_EQ(w.HSt(c.target).Text(), c.code);
        EXPECT_EQ(w.PaletRA.FillColor(), c.target == 0 ? colour : palet);
        if (c.target == 1) EXPECT_EQ(w.SST(2).TextColor(), colour);
        if (c.target == 2) EXPECT_EQ(w.Ln(2).FillColor(), colour);
        // For Cognac, AB4A20, red is 171 and blue is 32.
        EXPECT_EQ(w.RGBS(0).Value(), colour.Red());
        EXPECT_EQ(w.RGBS(2).Value(), colour.Blue());
        EXPECT_EQ(w.RGBRA(1).FillColor(), colour);
    }
}

TEST(FrenchPick, WithTheEyedropperOnTheClipboardKeepsItsText) {
    MainWindow& w = RevealedWindow();
    w.spoitFlag = true;
    platform::Clipboard::SetText(kUntouched);
    PressSwatch(w, 0);
    EXPECT_EQ(platform::Clipboard::Text(), kUntouched);
    EXPECT_EQ(w.EF(0).Text(), "Cognac");
    EXPECT_EQ(w.HSt(0).Text(), "AB4A20");
}

// The page remembers its last pick in cIndex(5), so only the newest pick on any page looks pressed.
TEST(FrenchPick, OnlyTheNewestPickOnAnyPageLooksPressed) {
    MainWindow& w = RevealedWindow();
    // Entry 0 is remembered at start without having been picked, so the test uses other entries to
    // see the value move.
    ASSERT_EQ(w.cIndex[5], 0);
    PressSwatch(w, 3);
    EXPECT_TRUE(LooksPressed(w.FRA(3)));
    EXPECT_EQ(w.cIndex[5], 3);

    PressSwatch(w, 100);
    EXPECT_TRUE(LooksRaised(w.FRA(3)));
    EXPECT_TRUE(LooksPressed(w.FRA(100)));

    // The page has to change first, or the click would find the colour name swatch hidden and pick
    // nothing.
    w.TP.SetValue(0);
    testing_support::Click(w, w.CRA(5));
    EXPECT_TRUE(LooksPressed(w.CRA(5)));
    EXPECT_TRUE(LooksRaised(w.FRA(100))) << "a pick on another page raises the French swatch";
    // Raising the French swatch does not forget it: the page keeps 100 as its last pick.
    EXPECT_EQ(w.cIndex[5], 100);

    w.TP.SetValue(kTab);
    // Entry 100 is still remembered here but looks raised, so picking it must press it again and
    // not count as already done.
    PressSwatch(w, 100);
    EXPECT_TRUE(LooksPressed(w.FRA(100)));
    EXPECT_TRUE(LooksRaised(w.CRA(5)));
    PressSwatch(w, 100);
    EXPECT_TRUE(LooksPressed(w.FRA(100))) << "picked twice, still pressed";
    for (int i = 0; i < french::kEntryCount; ++i)
        if (i != 100) EXPECT_FALSE(LooksPressed(w.FRA(i))) << i;
}

TEST(FrenchPick, ShiftDragsTheFillAndPicksNothing) {
    MainWindow& w = RevealedWindow();
    platform::Clipboard::SetText(kUntouched);
    const Color current = w.selectColor, mixer = w.MixRA.FillColor();
    const int drags = w.LastDragStart().count;
    platform::AudioLog::Enable(true);

    // The press lands in the middle of the swatch, yet the drag below is expected to start from
    // the swatch's left and top edge.
    PressSwatch(w, 47, kShift);

    EXPECT_EQ(w.LastDragStart().count, drags + 1);
    EXPECT_EQ(w.LastDragStart().from.left, 342);
    EXPECT_EQ(w.LastDragStart().from.top, 307);
    EXPECT_EQ(w.MixPicture->GetGraphics().DrawingColor(), Color(0xFFBC00));
    EXPECT_EQ(w.selectColor, current);
    EXPECT_EQ(w.MixRA.FillColor(), mixer);
    // Index and list row stay at their starting 0, since a drag is not a pick.
    EXPECT_EQ(w.cIndex[5], 0);
    EXPECT_EQ(w.PM3.ListIndex(), 0);
    EXPECT_EQ(w.FRA(47).TopLeftColor(), Color(0xE6E6E6));
    EXPECT_EQ(platform::Clipboard::Text(), kUntouched);
    // Gives a late sound time to reach the log, so that its absence means something.
    testing_support::Pump(100);
    EXPECT_FALSE(Logged("sound:")) << "a drag plays nothing";
    platform::AudioLog::Enable(false);
}

TEST(FrenchPick, SpeaksTheFrenchNameInFrenchOnlyWithSpeechOn) {
    MainWindow& w = RevealedWindow();
    platform::AudioLog::Enable(true);
    ASSERT_FALSE(w.speaking);
    PressSwatch(w, 0);
    testing_support::Pump(200);
    EXPECT_TRUE(Logged("sound:Click"));
    EXPECT_FALSE(Logged("speech:"));

    w.speaking = true;
    PressSwatch(w, 0);
    // There are three outcomes: the name was spoken, the machine cannot speak and the test is
    // skipped, or the speech layer worked without saying it and the test fails but carries on.
    if (!WaitForSpeech("speech:fr:Cognac:")) {
        if (Logged("error:speech")) GTEST_SKIP() << "no speech synthesiser here";
        ADD_FAILURE() << "Cognac was not spoken in French";
    }
    // This name looks like a colour code but is handed over as plain text, still to the French
    // voice.
    PressSwatch(w, 64);
    EXPECT_TRUE(WaitForSpeech("speech:fr:D5B489:")) << "spoken as it stands";
    // The leading kanji goes to the Japanese voice, read to kana first.
    PressSwatch(w, 119);
    EXPECT_TRUE(WaitForSpeech("speech:ja:イシArdoise:"));

    // English names stay English.
    w.TP.SetValue(0);
    testing_support::Click(w, w.CRA(141));
    EXPECT_TRUE(WaitForSpeech("speech:en-us:Beige:"));
    platform::AudioLog::Enable(false);
}

}  // namespace
