/*
 * Drives the memory swatches with presses, drops and the clear button, and checks what each
 * gesture changes and what it leaves alone. The modifier decides what a press does: Ctrl stores
 * `selectColor` in the swatch, Shift hands the swatch colour to `MixPicture` for a drag, and a
 * press with neither recalls the colour into the mixer, the preview and the texts. `cIndex[4]`
 * keeps the index of the recalled swatch, and a drop takes its colour from `MixPicture`. Reading
 * `Sounds()` empties it, so some tests call it just to forget earlier clicks. The last tests
 * follow the colours into their file and a new window.
 */
#include <filesystem>
#include <functional>

#include "platform/files/Files.h"
#include "platform/files/Json.h"

#include "app/App.h"
#include "tests/tools/ToolsTest.h"

using platform::Clipboard::Text;
using platform::Color;
using shell::App;
using shell::MainWindow;
using testing_support::kShift;
using testing_support::LooksPressed;
using testing_support::LooksRaised;
using tools_test::Carrier;

namespace {

using MemoryTest = tools_test::ToolsTest;

TEST_F(MemoryTest, CtrlPressStoresTheCurrentColourAndNothingElse) {
    MainWindow& m = w();
    m.selectColor = Color(0x123456);
    // Taken before the press, because a store must leave the mixer as it was; a recall would have
    // filled it with the swatch colour.
    const Color well = m.MixRA.FillColor();
    const auto index = m.cIndex;
    platform::Clipboard::SetText("kept");
    Press(m.MRA(4), {.command = true});
    EXPECT_EQ(m.MRA(4).FillColor(), Color(0x123456));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Regist.aiff"});
    EXPECT_EQ(m.MRA(4).TopLeftColor(), Color(0xEEEEEE)) << "no bevel change";
    EXPECT_EQ(m.cIndex, index);
    EXPECT_EQ(m.MixRA.FillColor(), well);
    EXPECT_EQ(m.PaletRA.FillColor(), Color(0xFFFFFF));
    EXPECT_EQ(Text(), "kept");
}

// Swatch and current colour are both white here, so the fill cannot tell whether the store ran.
// The sound is the evidence that it did.
TEST_F(MemoryTest, CtrlPressRightAfterStartStoresWhiteAndStillPlaysTheSound) {
    MainWindow& m = w();
    Press(m.MRA(1), {.command = true});
    EXPECT_EQ(m.MRA(1).FillColor(), Color(0xFFFFFF));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Regist.aiff"});
}

TEST_F(MemoryTest, ShiftPressDragsTheSwatchColourEvenWithCtrlAndStoresNothing) {
    MainWindow& m = w();
    m.MRA(3).SetFillColor(Color(0xABCDEF));
    m.selectColor = Color(0x123456);
    for (bool command : {false, true}) {
        // Reset in each round, or the second one could pass on the colour the first had left in
        // the picture.
        m.MixPicture->GetGraphics().SetDrawingColor(Color(0x000001));
        Press(m.MRA(3), {.shift = true, .command = command});
        EXPECT_EQ(Carrier(m), Color(0xABCDEF)) << command;
        EXPECT_EQ(m.MRA(3).FillColor(), Color(0xABCDEF)) << command;
        EXPECT_EQ(m.selectColor, Color(0x123456)) << command;
        EXPECT_EQ(m.MRA(3).TopLeftColor(), Color(0xEEEEEE)) << command;
        EXPECT_EQ(Sounds(), std::vector<std::string>{}) << command;
        // Ends this press before the next round presses the same swatch again.
        m.SimulateRelease(0, 0);
    }
}

TEST_F(MemoryTest, PlainPressRecallsTheColourLikeAPickButLeavesTheClipboard) {
    MainWindow& m = w();
    m.MRA(6).SetFillColor(Color(0x00AA00));
    platform::Clipboard::SetText("kept");
    // Alt makes no difference to a recall, so both rounds expect the same result.
    for (bool option : {false, true}) {
        // The first round leaves 0x00AA00 here; without the reset the second would pass even if
        // its press recalled nothing.
        m.selectColor = Color(0x123456);
        Press(m.MRA(6), {.option = option});
        EXPECT_EQ(Sounds(), std::vector<std::string>{"Click.aiff"}) << option;
        EXPECT_TRUE(LooksPressed(m.MRA(6))) << option;
        EXPECT_EQ(m.cIndex[4], 6) << option;
        EXPECT_EQ(m.selectColor, Color(0x00AA00)) << option;
        EXPECT_EQ(m.selectColor2, Color(0x00AA00)) << option;
        EXPECT_EQ(m.MixRA.FillColor(), Color(0x00AA00)) << option;
        EXPECT_EQ(m.PaletRA.FillColor(), Color(0x00AA00)) << option;
        // The name counts from one while the index counts from zero: swatch 6 is shown as 7.
        EXPECT_EQ(m.EF(0).Text(), "MemoryColor 7") << option;
        EXPECT_EQ(m.HSt(0).Text(), "00AA00") << option;
        // `Find` may give no element 1, and then there is nothing to compare.
        if (auto* apply = m.RGBRA.Find(1)) EXPECT_EQ(apply->FillColor(), Color(0x00AA00));
        EXPECT_EQ(Text(), "kept") << option;
        Release(m.MRA(6));
    }
}

TEST_F(MemoryTest, RecallNamesTheSwatchByItsNumberFromOne) {
    MainWindow& m = w();
    // The two ends of the row and the index where the number gains a digit: 9 gives "MemoryColor
    // 10".
    for (int i : {0, 9, 19}) {
        m.selectColor = Color(0x123456);
        Click(m.MRA(i));
        EXPECT_EQ(m.EF(0).Text(), "MemoryColor " + std::to_string(i + 1));
        EXPECT_EQ(m.selectColor, Color(0xFFFFFF)) << "a swatch never stored recalls white";
    }
}

TEST_F(MemoryTest, RecallingAnotherSwatchRaisesTheFirstAndTheSameOneStaysPressed) {
    MainWindow& m = w();
    Click(m.MRA(2));
    // A second click on the recalled swatch must not work as a toggle: it stays pressed and plays
    // its sound again, which makes two.
    Click(m.MRA(2));
    EXPECT_TRUE(LooksPressed(m.MRA(2)));
    EXPECT_EQ(Sounds().size(), 2u);
    Click(m.MRA(5));
    EXPECT_TRUE(LooksRaised(m.MRA(2)));
    EXPECT_TRUE(LooksPressed(m.MRA(5)));
    EXPECT_EQ(m.cIndex[4], 5);
}

TEST_F(MemoryTest, FirstRecallRaisesSwatchZeroInThePlatformsColours) {
    MainWindow& m = w();
    // Nothing was recalled before this click, yet swatch 0 gets the raised bevel, just as a
    // previously recalled swatch would.
    Click(m.MRA(8));
    EXPECT_TRUE(LooksRaised(m.MRA(0)));
}

TEST_F(MemoryTest, ADropFillsTheSwatchWithTheCarriedColourWhateverThePictureShows) {
    MainWindow& m = w();
    Click(m.MRA(8));
    // The click has just recalled white. Another value shows that the drop does not touch the
    // current colour.
    m.selectColor = Color(0x123456);
    m.MixPicture->GetGraphics().SetDrawingColor(Color(0x778899));
    Sounds();
    // The offered picture is red, but the swatch takes 0x778899, the drawing colour of
    // `MixPicture`. The pixels of a dropped picture do not count.
    Drop(m.MRA(8), ForeignPicture(Color(0xFF0000)));
    EXPECT_EQ(m.MRA(8).FillColor(), Color(0x778899));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Drip.wav"});
    EXPECT_TRUE(LooksPressed(m.MRA(8))) << "a drop on the pressed swatch leaves it pressed";
    EXPECT_EQ(m.selectColor, Color(0x123456));
    EXPECT_EQ(m.cIndex[4], 8);
}

TEST_F(MemoryTest, ADropWithoutAPictureKeepsTheColourAndStillDrips) {
    MainWindow& m = w();
    m.MRA(10).SetFillColor(Color(0x010101));
    // A colour is ready to be carried, so the swatch keeps 0x010101 because the drop brought no
    // picture, not for want of a colour.
    m.MixPicture->GetGraphics().SetDrawingColor(Color(0x778899));
    Drop(m.MRA(10), nullptr);
    EXPECT_EQ(m.MRA(10).FillColor(), Color(0x010101));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Drip.wav"});
}

TEST_F(MemoryTest, ShiftDragFromOneSwatchDropsItsColourOnAnother) {
    MainWindow& m = w();
    // The test sets no drawing colour itself: the Shift press has to put 0x2468AC into
    // `MixPicture`, and the drop on swatch 12 reads it from there.
    m.MRA(0).SetFillColor(Color(0x2468AC));
    Press(m.MRA(0), kShift);  // offscreen the drag ends at once; the drop follows by hand
    Drop(m.MRA(12), m.MixPicture);
    EXPECT_EQ(m.MRA(12).FillColor(), Color(0x2468AC));
}

TEST_F(MemoryTest, ClearWhitensAllTwentyAndLeavesTheRest) {
    MainWindow& m = w();
    // Gives the swatches twenty different colours, none of them white. Swatch 4 becomes (4, 8,
    // 12), that is 0x04080C, which the click below makes the current colour and which must outlast
    // the clear.
    for (int i = 0; i < 20; ++i) m.MRA(i).SetFillColor(Color::RGB(i, 2 * i, 3 * i));
    Click(m.MRA(4));
    Sounds();
    const Color current = m.selectColor;
    m.MemoryClear.Push();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(m.MRA(i).FillColor(), Color(0xFFFFFF)) << i;
    EXPECT_TRUE(LooksPressed(m.MRA(4)));
    EXPECT_EQ(m.cIndex[4], 4);
    EXPECT_EQ(m.selectColor, current);
    EXPECT_EQ(m.MixRA.FillColor(), current);
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

TEST_F(MemoryTest, StoredColoursComeBackAfterARestart) {
    MainWindow& m = w();
    m.selectColor = Color(0xC0FFEE);
    Press(m.MRA(0), {.command = true});
    m.selectColor = Color(0x0B0B0B);
    // The first and the last swatch are stored, so an index shifted by one on saving or loading
    // would show. Swatch 1 is checked below as one that was never stored.
    Press(m.MRA(19), {.command = true});
    shell::startup::TheApp().SavePreferences();  // what quitting does

    MainWindow& again = testing_support::FreshWindow();
    EXPECT_EQ(again.MRA(0).FillColor(), Color(0xC0FFEE));
    EXPECT_EQ(again.MRA(19).FillColor(), Color(0x0B0B0B));
    EXPECT_EQ(again.MRA(1).FillColor(), Color(0xFFFFFF));
    // The file outlives the window, so it is removed to keep these colours out of later tests.
    std::filesystem::remove(App::MemoryColorsFile());
}

// What the swatches hold is on disk as soon as it changed, before any quit.
TEST_F(MemoryTest, EachStoreClearOrDropIsSavedAtOnce) {
    // One way of changing swatch 6, with the colour the file must then hold. The cases run in
    // order on the same window.
    struct Case {
        const char* what;
        std::function<void(MainWindow&)> change;
        Color expected;  // MRA(6) in the file
    };
    const Case cases[] = {
        {"store", [this](MainWindow& m) { m.selectColor = Color(0x123456); Press(m.MRA(6), {.command = true}); },
         Color(0x123456)},
        {"drop",
         [this](MainWindow& m) {
             m.MixPicture->GetGraphics().SetDrawingColor(Color(0x778899));
             Drop(m.MRA(6), m.MixPicture);
         },
         Color(0x778899)},
        {"clear",
         [](MainWindow& m) {
             // Gives the clear something to change. If the file still held this fill instead of
             // the clear's result, it would read 0x010203 and fail.
             m.MRA(6).SetFillColor(Color(0x010203));
             m.MemoryClear.Push();
         },
         Color(0xFFFFFF)},
    };
    const auto file = App::MemoryColorsFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the old file gone, whatever is read below was written because of this change.
        std::filesystem::remove(file);
        c.change(w());
        // Written on the saving thread: waited for, not asked for again.
        ASSERT_TRUE(shell::startup::TheApp().FinishSaves());
        std::string error;
        const auto text = platform::Files::ReadText(file, &error);
        ASSERT_TRUE(text) << error;
        Color saved;
        // The key counts from zero, unlike the name shown on a recall: swatch 6 is "MColor6" here
        // and "MemoryColor 7" there. A missing or unreadable colour stops the test before `saved`
        // is compared.
        ASSERT_TRUE(platform::ColorFromText(platform::JSONObject::Parse(*text).StringValue("MColor6"), saved));
        EXPECT_EQ(saved, c.expected);
    }
    std::filesystem::remove(file);
}

// What the colours hold, the swatches show; what anyone sets on a swatch, the colours keep
// for the save.
TEST_F(MemoryTest, TheSwatchesShowTheMemoryColoursAndHandBackWhatIsSetOnThem) {
    MainWindow& m = w();
    m.memory.colours.Set(2, Color(0x336699));
    EXPECT_EQ(m.MRA(2).FillColor(), Color(0x336699)) << "a colour set shows";

    m.MRA(3).SetFillColor(Color(0x00FF00));
    EXPECT_EQ(m.memory.colours.At(3), Color(0x00FF00)) << "a fill set on the swatch is kept";

    m.selectColor = Color(0x123456);
    Press(m.MRA(5), {.command = true});
    EXPECT_EQ(m.memory.colours.At(5), Color(0x123456)) << "a store is kept";

    m.MemoryClear.Push();
    // Swatches 2, 3 and 5 got their colours in three different ways; after the clear both sides
    // must agree on white for them and for the rest.
    for (int i = 0; i < tools::MemoryColours::kCount; ++i) {
        EXPECT_EQ(m.memory.colours.At(i), Color(0xFFFFFF)) << i;
        EXPECT_EQ(m.MRA(i).FillColor(), Color(0xFFFFFF)) << i;
    }
}

}  // namespace
