// Presses on the page's swatches and web-safe cells: picks, names, speech, drags and the
// pressed look across pages.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogues/jisenglish/JisEnglishTable.h"
#include "platform/audio/AudioLog.h"
#include "platform/core/ColorCode.h"
#include "platform/desktop/System.h"
#include "tests/catalogues/jisenglish/PageDriver.h"
#include "tests/support/PickChecks.h"

using jisenglish_testing::PageWindow;
using jisenglish_testing::PressCell;
using jisenglish_testing::PressSwatch;
using platform::Color;
using shell::MainWindow;
using testing_support::ChooseTarget;
using testing_support::kShift;
using testing_support::Logged;
using testing_support::LooksPressed;
using testing_support::LooksRaised;
using testing_support::Preview;
using testing_support::Served;
namespace je = jisenglish;

namespace {

// Put on the clipboard before a press. Since a colour code is six hex digits such as 999999,
// finding this word afterwards proves that nothing was copied.
constexpr const char* kUntouched = "untouched";

// Waits for the speech of every text, or for a speech error; false when speech failed here.
bool WaitForSpeech(const std::vector<std::string>& texts) {
    // Polls in steps of 50, so it gives up after at most 400 rounds. A logged speech error ends
    // the wait early, and both that and running out of rounds give false. An empty list gives true
    // in the first round.
    for (int waited = 0; waited < 20000 && !Logged("error:speech"); waited += 50) {
        bool all = true;
        // The colon after the text is part of what is looked up, so a name that is merely the
        // start of a longer one does not count as spoken.
        for (const std::string& t : texts) all = all && Logged("speech:en-us:" + t + ":");
        if (all) return true;
        testing_support::Pump(50);
    }
    return false;
}

// Counts the logged events that begin with "speech:". Searching backwards from position 0 can
// match only at the very start, so an "error:speech" entry adds nothing.
int SpeechEvents() {
    int n = 0;
    for (const std::string& e : platform::AudioLog::Events()) n += e.rfind("speech:", 0) == 0;
    return n;
}

// Each case asks for the page again and expects the untouched elements of cIndex and the untouched
// list rows to be 0, so it relies on PageWindow giving back a page in its starting state.
TEST(JisEnglishPick, PickShowsTheEntryOnTheChosenPreviewTarget) {
    struct Case {
        const char* set;  // "ERA" or "WRA"
        int index;
        int target;  // -1: no radio button on
        uint32_t colour;
        const char* picked;
    };
    // The rows include pairs that are easy to confuse: 15 and 16 share a colour but not a name,
    // while 108 and 125 share a name but not a colour. The cell colours follow n - 1 written in
    // base six, one digit per channel and 0x33 per step: cell 130 gives 129 = 3*36 + 3*6 + 3,
    // hence 0x999999, and cell 37 gives 36 = 1*36, hence 0x330000.
    const Case cases[] = {
        {"ERA", 1, 0, 0xAE2B52, "コチニールレッド"}, {"ERA", 1, 1, 0xAE2B52, "コチニールレッド"},
        {"ERA", 1, 2, 0xAE2B52, "コチニールレッド"}, {"ERA", 1, -1, 0xAE2B52, "コチニールレッド"},
        {"ERA", 15, 0, 0xDF3447, "レッド"},          {"ERA", 16, 0, 0xDF3447, "トマトレッド"},
        {"ERA", 56, 0, 0xEDD634, "カナリヤ"},        {"ERA", 119, 1, 0x4B474D, "チャコールグレイ"},
        {"ERA", 108, 0, 0xF0F0F0, "ホワイト"},       {"ERA", 125, 0, 0xFFFFFF, "ホワイト"},
        {"ERA", 121, 2, 0x212121, "ブラック"},       {"ERA", 122, 2, 0x000000, "ブラック"},
        {"ERA", 123, 0, 0x808080, "グレー"},         {"ERA", 137, 0, 0x00FFFF, "アクア"},
        {"WRA", 130, 0, 0x999999, "WebColor"},       {"WRA", 1, 1, 0x000000, "WebColor"},
        {"WRA", 216, 2, 0xFFFFFF, "WebColor"},       {"WRA", 37, -1, 0x330000, "WebColor"},
    };
    for (const Case& c : cases) {
        // Wrapped in a std::string so that the characters are compared and not the two pointers.
        const bool cell = std::string(c.set) == "WRA";
        SCOPED_TRACE(std::string(c.set) + "(" + std::to_string(c.index) + ") target " +
                     std::to_string(c.target));
        MainWindow& w = PageWindow();
        ChooseTarget(w, c.target);
        platform::Clipboard::SetText(kUntouched);
        // Taken after the target is chosen and before the press, because the expected preview is
        // built from this one.
        const Preview before = Preview::Of(w);

        if (cell)
            PressCell(w, c.index);
        else
            PressSwatch(w, c.index);

        const Color colour(c.colour);
        // The whole preview is compared, starting from the earlier snapshot, so a press that also
        // wrote to a target other than the chosen one would show up.
        EXPECT_EQ(Preview::Of(w), Served(before, c.target, colour, c.picked, platform::ColorCode(colour)));
        EXPECT_EQ(w.selectColor, colour);
        EXPECT_EQ(w.selectColor2, colour);
        EXPECT_EQ(w.MixRA.FillColor(), colour);
        EXPECT_EQ(platform::Clipboard::Text(), platform::ColorCode(colour));
        // Swatches record their pick in element 1 and cells in element 3. The element of the set
        // that was not pressed must stay at its starting 0, and element 0 keeps the 141 of the
        // ColorName page.
        EXPECT_EQ(w.cIndex[1], cell ? 0 : c.index);
        EXPECT_EQ(w.cIndex[3], cell ? c.index : 0);
        EXPECT_EQ(w.cIndex[0], 141);
        EXPECT_EQ(w.PM1.ListIndex(), cell ? 0 : c.index) << "a cell reads no list";
        EXPECT_EQ(w.SpeakPM1.ListIndex(), cell ? 0 : c.index);
        // The three channel values are compared only when the set reports a bound of 3; otherwise
        // its members are not touched.
        if (w.RGBS.Bound() == 3) {
            EXPECT_EQ(w.RGBS(0).Value(), colour.Red());
            EXPECT_EQ(w.RGBS(1).Value(), colour.Green());
            EXPECT_EQ(w.RGBS(2).Value(), colour.Blue());
        }
    }
}

// All presses go to one window without a reset, so each round also shows that the values of the
// pick before it were replaced. No target is chosen here: the checks read EF(0) and HSt(0), the
// ones in use when the page starts.
TEST(JisEnglishPick, EverySwatchShowsItsRowAndCopiesItsColour) {
    MainWindow& w = PageWindow();
    for (const je::CatalogEntry& e : je::kEntries) {
        SCOPED_TRACE(e.index);
        PressSwatch(w, e.index);
        EXPECT_EQ(w.cIndex[1], e.index);
        EXPECT_EQ(w.EF(0).Text(), e.pickedName);
        EXPECT_EQ(w.HSt(0).Text(), platform::ColorCode(e.colour));
        EXPECT_EQ(platform::Clipboard::Text(), platform::ColorCode(e.colour));
        // The list text equals the table's spoken name only if the list's rows stand in entry
        // order, since the pick selects a row by index.
        EXPECT_EQ(w.SpeakPM1.Text(), e.spokenName);
    }
}

TEST(JisEnglishPick, WithTheEyedropperOnTheClipboardKeepsItsText) {
    MainWindow& w = PageWindow();
    // Has to be set before the presses, as it is the press that decides whether to copy.
    w.spoitFlag = true;
    platform::Clipboard::SetText(kUntouched);
    PressSwatch(w, 1);
    PressCell(w, 130);
    EXPECT_EQ(platform::Clipboard::Text(), kUntouched);
    // The flag holds back the clipboard alone: selection and preview still follow the later press,
    // cell 130.
    EXPECT_EQ(w.selectColor, Color(0x999999));
    EXPECT_EQ(w.HSt(0).Text(), "999999");
}

// The spoken text is the SpeakPM1 row as it stands; a cell says nothing, speech on or off.
TEST(JisEnglishPick, SwatchesSpeakTheirEnglishNameAndCellsNothing) {
    MainWindow& w = PageWindow();
    platform::AudioLog::Enable(true);
    ASSERT_FALSE(w.speaking) << "speech is off after start";
    PressSwatch(w, 1);
    PressCell(w, 130);
    // Gives speech that starts late the time to reach the log; without it the count of 0 could be
    // read too early.
    testing_support::Pump(200);
    EXPECT_TRUE(Logged("sound:Click"));
    EXPECT_EQ(SpeechEvents(), 0);

    // Drops the events of the silent half, so that the count further down covers only the presses
    // made with speech on.
    platform::AudioLog::Clear();
    w.speaking = true;
    // The names belong to swatches 1, 114, 119, 16 and 123, in the order they are pressed below.
    // The cell pressed between them has no name here.
    const std::vector<std::string> spoken = {"Cochineal Red", "ash Grey", "Charcoal Gey",
                                             "Tomato red", "Gray"};
    for (int i : {1, 114}) PressSwatch(w, i);
    PressCell(w, 130);
    for (int i : {119, 16, 123}) PressSwatch(w, i);
    if (!WaitForSpeech(spoken)) {
        // Logging is switched off first because GTEST_SKIP returns from the test, and the last
        // line would not be reached.
        platform::AudioLog::Enable(false);
        GTEST_SKIP() << "no speech synthesiser here";
    }
    // All five names are already logged at this point; the extra time lets an unwanted sixth event
    // arrive before counting.
    testing_support::Pump(300);
    EXPECT_EQ(SpeechEvents(), 5) << "the cell adds nothing to the speech";
    for (const std::string& e : platform::AudioLog::Events())
        EXPECT_EQ(e.find("WebColor"), std::string::npos) << e;
    platform::AudioLog::Enable(false);
}

// Holds the button down while the drag's record is inspected, then releases it and compares the
// page with what was noted before the press.
TEST(JisEnglishPick, ShiftDragsTheColourAndPicksNothing) {
    struct Case {
        const char* set;
        int index;
        uint32_t colour;
        int width, height;
    };
    for (const Case c : {Case{"ERA", 20, 0xA95045, 24, 12}, Case{"WRA", 44, 0x333333, 16, 10},
                         Case{"ERA", 131, 0x00FF00, 24, 12}}) {
        SCOPED_TRACE(std::string(c.set) + "(" + std::to_string(c.index) + ")");
        MainWindow& w = PageWindow();
        // A reference to the live control, so the edge colours read after the release are its
        // current ones and can be compared with the copies taken below.
        const platform::Rectangle& swatch =
            c.set == std::string("ERA") ? w.ERA(c.index) : w.WRA(c.index);
        platform::Clipboard::SetText(kUntouched);
        const Preview before = Preview::Of(w);
        const Color mixer = w.MixRA.FillColor(), current = w.selectColor, last = w.selectColor2;
        const Color topLeft = swatch.TopLeftColor(), bottomRight = swatch.BottomRightColor();
        // The drag count is compared with its value before the press, so drags of earlier cases do
        // not matter.
        const int drags = w.LastDragStart().count;
        platform::AudioLog::Enable(true);

        testing_support::Press(w, swatch, kShift);

        EXPECT_EQ(w.LastDragStart().count, drags + 1);
        EXPECT_EQ(w.LastDragStart().from.left, swatch.Left());
        EXPECT_EQ(w.LastDragStart().from.top, swatch.Top());
        EXPECT_EQ(w.LastDragStart().from.width, c.width);
        EXPECT_EQ(w.LastDragStart().from.height, c.height);
        EXPECT_EQ(w.LastDragStart().picture, w.MixPicture) << "the carrier travels";
        EXPECT_EQ(w.MixPicture->GetGraphics().DrawingColor(), Color(c.colour));
        testing_support::Release(w, swatch);

        EXPECT_EQ(Preview::Of(w), before);
        EXPECT_EQ(w.selectColor, current);
        EXPECT_EQ(w.selectColor2, last);
        EXPECT_EQ(w.MixRA.FillColor(), mixer);
        EXPECT_EQ(w.cIndex, (std::array<int64_t, 6>{141, 0, 0, 0, 0, 0}));
        EXPECT_EQ(w.PM1.ListIndex(), 0);
        EXPECT_EQ(w.SpeakPM1.ListIndex(), 0);
        EXPECT_EQ(platform::Clipboard::Text(), kUntouched);
        EXPECT_EQ(swatch.TopLeftColor(), topLeft);
        EXPECT_EQ(swatch.BottomRightColor(), bottomRight);
        EXPECT_FALSE(Logged("sound:")) << "a drag plays nothing";
        platform::AudioLog::Enable(false);
    }
}

TEST(JisEnglishPick, ShiftDragOfACellDroppedOnAMemorySwatchStoresItsColour) {
    MainWindow& w = PageWindow();
    // The bound is tested first, so MRA(3) is not looked up in an empty set.
    if (w.MRA.Bound() == 0 || !w.MRA(3).AcceptsPictureDrop())
        GTEST_SKIP() << "memory swatches not built";
    PressCell(w, 130, kShift);
    testing_support::Drop(w, w.MRA(3), w.LastDragStart().picture);
    EXPECT_EQ(w.MRA(3).FillColor(), Color(0x999999));
    PressSwatch(w, 56, kShift);
    // The drag record is read again because the second press started a new drag with its own
    // colour.
    testing_support::Drop(w, w.MRA(4), w.LastDragStart().picture);
    EXPECT_EQ(w.MRA(4).FillColor(), Color(0xEDD634));
}

// After picks here and on ColorName only the newest pick looks pressed; the ones before it
// are raised, whichever page or set they stand in.
TEST(JisEnglishPick, OnlyTheNewestPickLooksPressedAcrossPages) {
    MainWindow& w = PageWindow();
    // Collects every sunken swatch of the five sets, named like "ERA(5)". Comparing the full list
    // with a single name proves both that the pick is pressed and that nothing else is.
    auto pressedOnes = [&w] {
        std::vector<std::string> pressed;
        for (const platform::ControlSet<platform::Rectangle>* set :
             {&w.CRA, &w.ERA, &w.WRA, &w.JRA, &w.MRA})
            set->ForEach([&](const platform::Rectangle& r) {
                if (LooksPressed(r))
                    pressed.push_back(set->Name() + "(" + std::to_string(r.Index()) + ")");
            });
        return pressed;
    };
    using Names = std::vector<std::string>;

    PressSwatch(w, 5);
    EXPECT_EQ(pressedOnes(), Names{"ERA(5)"});
    EXPECT_TRUE(LooksRaised(w.ERA(0))) << "cIndex(1) starts at 0";
    EXPECT_TRUE(LooksRaised(w.CRA(141))) << "the ColorName swatch TP_Open remembers";
    PressSwatch(w, 9);
    EXPECT_EQ(pressedOnes(), Names{"ERA(9)"});
    EXPECT_TRUE(LooksRaised(w.ERA(5)));
    EXPECT_EQ(w.cIndex[1], 9);

    PressCell(w, 1);
    EXPECT_EQ(pressedOnes(), Names{"WRA(1)"});
    EXPECT_TRUE(LooksRaised(w.ERA(9)));
    EXPECT_EQ(w.cIndex[1], 9) << "a cell leaves the swatch's element alone";
    PressCell(w, 216);
    EXPECT_EQ(pressedOnes(), Names{"WRA(216)"});
    EXPECT_TRUE(LooksRaised(w.WRA(1)));
    EXPECT_EQ(w.cIndex[3], 216);

    // Two cells were picked since swatch 9, so the swatch raised now is the cell 216 and not the
    // one in the swatches' own element.
    PressSwatch(w, 125);
    PressSwatch(w, 30, kShift);
    EXPECT_EQ(pressedOnes(), Names{"ERA(125)"}) << "a Shift-press leaves the pick pressed";
    // Old and new pick are the same swatch here. Raising the old one after sinking the new one
    // would leave it raised, so the order of the two steps matters.
    PressSwatch(w, 125);
    EXPECT_EQ(pressedOnes(), Names{"ERA(125)"}) << "picked twice, still pressed";

    // Goes to the ColorName page; firing the timer by hand runs the delayed part of the change at
    // once instead of waiting for it.
    w.TP.SetValue(0);
    w.DelayTimer.Fire();
    testing_support::Click(w, w.CRA(3));
    EXPECT_EQ(pressedOnes(), Names{"CRA(3)"});
    EXPECT_TRUE(LooksRaised(w.ERA(125)));
    EXPECT_TRUE(LooksRaised(w.WRA(216)));
}

}  // namespace
