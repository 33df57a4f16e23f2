// The "JIS(日本)" page as the window builds it, and picks on its swatches.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogues/jisjapanese/JisJapaneseTable.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/KanaReader.h"
#include "platform/desktop/System.h"
#include "tests/support/DesignChecks.h"
#include "tests/support/TestWindow.h"

using platform::Color;
using shell::MainWindow;
using testing_support::kShift;
using testing_support::LooksPressed;
using testing_support::LooksRaised;
using testing_support::SplitAtCR;
namespace jj = jisjapanese;

namespace {

constexpr int kPageValue = jj::kPage - 1;  // TP's Value counts from 0
// A marker put on the clipboard before a press. Printed codes are six hex digits, so if this text
// is still there afterwards, the press copied nothing.
constexpr const char* kUntouched = "untouched";

// Tests that press a swatch need the page's tab chosen first, because a swatch on a page that
// isn't showing takes no press. A test that starts from FreshWindow instead has to set TP itself
// before it can pick.
MainWindow& PageWindow() {
    MainWindow& w = testing_support::FreshWindow();
    w.TP.SetValue(kPageValue);
    return w;
}

// With no modifiers held this is an ordinary pick. With kShift the same press starts a drag and
// picks nothing.
void PressSwatch(MainWindow& w, int i, platform::Modifiers held = {}) {
    testing_support::Click(w, w.JRA(i), held);
}

// A single control has a negative index and gives its bare name, "PM2"; a set member gives
// "JRA(12)". The creation order test builds its expected strings in this same format, so the two
// must change together.
std::string Describe(const platform::Control& c) {
    return c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
}

// Searching backwards from position 0 can match only at the start of the event, so this is a
// prefix test: "sound:" finds "sound:Click" but not an event with that text further in.
bool Logged(const std::string& prefix) {
    for (const std::string& e : platform::AudioLog::Events())
        if (e.rfind(prefix, 0) == 0) return true;
    return false;
}

// The "speech:<voice>:<text>:<frames>" event of a text, once the synthesiser has made it.
std::string WaitForSpeech(const std::string& voiceAndText) {
    // Looks at the log up to 300 times, pumping between looks, since the audio is made after the
    // press has returned. Callers must tell three results apart: the speech event, an
    // "error:speech" event, which ends the wait at once, and an empty string when nothing came in
    // time.
    for (int waited = 0; waited < 15000; waited += 50) {
        // The colon added after the text closes it, so waiting for "ja:ハナダイロ" would not accept the
        // event of "ja:ハナダイロF".
        for (const std::string& e : platform::AudioLog::Events())
            if (e.rfind("speech:" + voiceAndText + ":", 0) == 0 || e.rfind("error:speech", 0) == 0) return e;
        testing_support::Pump(50);
    }
    return "";
}

// Reads the process's own memory map, which on Linux names the file behind each mapping, so a
// loaded library or mapped dictionary is found by part of its name. If the map can't be opened the
// text is empty and the answer is false.
bool Mapped(const std::string& fileName) {
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return all.find(fileName) != std::string::npos;
}

TEST(JisJapanesePageBuild, SwatchesCarryTheirDesignOnPageThree) {
    MainWindow& w = testing_support::FreshWindow();
    // Stops the test on a wrong count, because the loop asks JRA for a member for each table
    // entry.
    ASSERT_EQ(w.JRA.Bound(), jj::kEntryCount);
    for (const jj::CatalogEntry& e : jj::kEntries) {
        SCOPED_TRACE(e.index);
        const platform::Rectangle& r = w.JRA(e.index);
        EXPECT_EQ(r.Name(), "JRA");
        EXPECT_EQ(r.Index(), e.index);
        EXPECT_EQ(r.Page(), jj::kPage);
        EXPECT_EQ(r.Left(), e.rect.left);
        EXPECT_EQ(r.Top(), e.rect.top);
        EXPECT_EQ(r.Width(), 24);
        EXPECT_EQ(r.Height(), e.index == 79 ? 7 : 12);
        EXPECT_EQ(r.FillColor(), e.colour);
        EXPECT_EQ(r.BorderWidth(), 1);
        EXPECT_TRUE(r.Transparent());
        EXPECT_TRUE(r.Visible());
        EXPECT_TRUE(r.HandlesPress());
        EXPECT_EQ(r.TopLeftColor(), Color(0xEEEEEE));
        EXPECT_EQ(r.BottomRightColor(), Color(0x888888)) << "design edges until a pick";
    }
}

TEST(JisJapanesePageBuild, ColumnsPrintOneLinePerEntry) {
    MainWindow& w = testing_support::FreshWindow();
    for (const jj::Column& c : jj::kColumns) {
        // Each column has two labels, codes and readings. They share font, colour and pitch, and
        // differ in number, rectangle, text and whether a break closes the text.
        for (const bool codes : {true, false}) {
            const platform::Label& l = w.JST(codes ? c.codeLabel : c.readingLabel);
            SCOPED_TRACE(Describe(l));
            const platform::Rect& rect = codes ? c.codeRect : c.readingRect;
            EXPECT_EQ(l.Page(), jj::kPage);
            EXPECT_EQ(l.Left(), rect.left);
            EXPECT_EQ(l.Top(), rect.top);
            EXPECT_EQ(l.Width(), rect.width);
            EXPECT_EQ(l.Height(), rect.height);
            // The escape is U+2212, the minus sign. It looks like a hyphen, but a font name typed
            // with a hyphen would not match.
            EXPECT_STREQ(l.Font().name, "Osaka\u2212等幅");
            EXPECT_EQ(l.Font().size, 10);
            EXPECT_EQ(l.TextColor(), Color(0x191919));
            EXPECT_EQ(l.LinePitch(), 14);
            EXPECT_FALSE(l.HandlesPress());
            std::vector<std::string> lines = SplitAtCR(l.Text());
            const bool endsWithBreak = codes ? c.codeEndsWithBreak : c.readingEndsWithBreak;
            // A closing break makes SplitAtCR return one empty piece more, for example 37 pieces
            // for a column of 36 entries. It has to go before the count is compared.
            if (endsWithBreak) {
                ASSERT_EQ(lines.back(), "") << "the closing line break";
                lines.pop_back();
            }
            // The loop below indexes lines by entry, so a wrong count must end the test here.
            ASSERT_EQ(lines.size(), size_t(c.count));
            for (int k = 0; k < c.count; ++k) {
                const jj::CatalogEntry& e = jj::kEntries[size_t(c.first + k)];
                EXPECT_EQ(lines[size_t(k)], codes ? e.code : e.reading) << "line " << k;
            }
        }
    }
    // The loop compares the labels with the table, so an error in the table would pass it. These
    // two written-out values tie down both ends. Label 7 has no closing break, so its last piece
    // is text and not empty.
    EXPECT_EQ(SplitAtCR(w.JST(0).Text()).front(), "FA9CB8");
    EXPECT_EQ(SplitAtCR(w.JST(7).Text()).back(), "ぎん");
}

TEST(JisJapanesePageBuild, TitlesAndTheHiddenNameList) {
    MainWindow& w = testing_support::FreshWindow();
    const std::pair<int, const char*> titles[] = {
        {2, "和名JIS慣用色(147色)"}, {6, "虹の七色"}, {7, "五輪カラー"}, {8, "十二官位色"}};
    for (const auto& [index, text] : titles) {
        SCOPED_TRACE(index);
        const platform::Label& t = w.STTitle(index);
        EXPECT_EQ(t.Text(), text);
        EXPECT_EQ(t.Page(), jj::kPage);
        EXPECT_TRUE(t.Font().bold);
        EXPECT_EQ(t.Font().size, index == 2 ? 14 : 12);
        EXPECT_FALSE(t.HandlesPress());
    }
    // The 147 JIS entries and the 24 of the three special rows (7, 5 and 12) make 171 rows.
    EXPECT_EQ(w.PM2.ListCount(), 171) << "no empty row after the last";
    // A row's number is its entry's index, so a pick can select the name by index alone.
    for (const jj::CatalogEntry& e : jj::kEntries) EXPECT_EQ(w.PM2.List(e.index), e.name) << e.index;
    EXPECT_EQ(w.PM2.List(0), "鴇色");
    EXPECT_EQ(w.PM2.List(170), "薄黒");
    EXPECT_EQ(w.PM2.ListIndex(), 0);
    EXPECT_EQ(w.PM2.Page(), jj::kPage);
    EXPECT_FALSE(w.PM2.Visible());
    // With the list's own page chosen, Shown can be false only through the list's own Visible
    // flag.
    w.TP.SetValue(kPageValue);
    EXPECT_FALSE(w.PM2.Shown()) << "never shown, also on its page";
}

// The page's tab order is its order of creation: 184 controls in the window's stacking order.
TEST(JisJapanesePageBuild, PageHoldsItsControlsInCreationOrder) {
    MainWindow& w = testing_support::FreshWindow();
    std::vector<std::string> made;
    for (const platform::Control* c : w.Controls())
        if (c->Page() == jj::kPage) made.push_back(Describe(*c));
    std::vector<std::string> expected;
    // Adds the members first to last, both included, in the format of Describe.
    auto run = [&](const char* set, int first, int last) {
        for (int i = first; i <= last; ++i) expected.push_back(std::string(set) + "(" + std::to_string(i) + ")");
    };
    // The swatches are not made in one run: titles, labels and the name list come between them.
    // The runs add up to 36 + 1 + 2 + 1 + 108 + 6 + 15 + 3 + 12 = 184.
    run("JRA", 0, 35);
    run("STTitle", 2, 2);
    run("JST", 0, 1);
    expected.push_back("PM2");
    run("JRA", 36, 143);
    run("JST", 2, 7);
    run("JRA", 144, 158);
    run("STTitle", 6, 8);
    run("JRA", 159, 170);
    EXPECT_EQ(made, expected);
}

TEST(JisJapanesePageBuild, ShowsOnlyOnItsOwnPage) {
    MainWindow& w = testing_support::FreshWindow();
    ASSERT_EQ(w.TP.Value(), 0);
    EXPECT_FALSE(w.JRA(0).Shown());
    EXPECT_FALSE(w.JST(0).Shown());
    // Pressed while the first tab is still chosen. Swatch 0 is FA9CB8, so a pick would change
    // selectColor from its white starting value.
    PressSwatch(w, 0);
    EXPECT_EQ(w.selectColor, Color(0xFFFFFF)) << "a hidden swatch takes no press";
    w.TP.SetValue(kPageValue);
    for (int i = 0; i < jj::kEntryCount; ++i) EXPECT_TRUE(w.JRA(i).Shown()) << i;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(w.JST(i).Shown()) << i;
    for (int i : {2, 6, 7, 8}) EXPECT_TRUE(w.STTitle(i).Shown()) << i;
    EXPECT_FALSE(w.CRA(0).Shown());
}

TEST(JisJapanesePick, ShowsCopiesAndRemembersTheEntry) {
    struct Case {
        int index;
        uint32_t colour;
        const char* code;
        const char* name;
    };
    // The cases include pairs that share a name (121 and 127, 13 and 153) and pairs that share a
    // colour (60 and 61, 163 and 165). For these, only the index checks show that the pressed
    // entry was remembered and not its twin.
    const Case cases[] = {
        {0, 0xFA9CB8, "FA9CB8", "鴇色"},    {79, 0x007B50, "007B50", "常磐色"},
        {104, 0x2B618F, "2B618F", "縹色F"}, {121, 0x744B98, "744B98", "菖蒲色"},
        {127, 0xC573B2, "C573B2", "菖蒲色"}, {60, 0xE3C700, "E3C700", "黄色"},
        {61, 0xE3C700, "E3C700", "蒲公英色"}, {146, 0xC0C0C0, "C0C0C0", "銀色"},
        {13, 0xBE0032, "BE0032", "赤"},     {153, 0xFF0000, "FF0000", "赤"},
        {154, 0x0000FF, "0000FF", "青"},    {163, 0xA40421, "A40421", "濃赤"},
        {165, 0xA40421, "A40421", "濃黄"},  {170, 0x7F8084, "7F8084", "薄黒"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Each case gets its own window, so the result of the case before can't satisfy a check.
        MainWindow& w = PageWindow();
        platform::Clipboard::SetText(kUntouched);
        PressSwatch(w, c.index);
        const Color colour(c.colour);
        EXPECT_EQ(w.selectColor, colour);
        EXPECT_EQ(w.selectColor2, colour);
        EXPECT_EQ(w.MixRA.FillColor(), colour);
        EXPECT_EQ(w.PaletRA.FillColor(), colour);
        // Codes keep their leading zeros: entry 79 gives "007B50" and entry 154 "0000FF".
        EXPECT_EQ(platform::Clipboard::Text(), c.code);
        EXPECT_EQ(w.HSt(0).Text(), c.code);
        EXPECT_EQ(w.EF(0).Text(), c.name);
        EXPECT_EQ(w.cIndex[2], c.index);
        EXPECT_EQ(w.PM2.ListIndex(), c.index);
        EXPECT_TRUE(LooksPressed(w.JRA(c.index)));
        // Checked only when the set has exactly three members; member 0 then holds the red part,
        // 250 for FA9CB8.
        if (w.RGBS.Bound() == 3) EXPECT_EQ(w.RGBS(0).Value(), colour.Red());
    }
}

TEST(JisJapanesePick, NewestPickShowsPressedAndResetRARaisesTheOneBefore) {
    MainWindow& w = PageWindow();
    // Swatch 0 counts as remembered before a pick has been made, so pressing it makes the old and
    // the new swatch the same one. Raising the old one after pressing the new one would leave it
    // raised.
    ASSERT_EQ(w.cIndex[2], 0);
    PressSwatch(w, 0);
    EXPECT_TRUE(LooksPressed(w.JRA(0))) << "the first press on the remembered swatch still shows";

    PressSwatch(w, 154);
    EXPECT_TRUE(LooksRaised(w.JRA(0)));
    EXPECT_TRUE(LooksPressed(w.JRA(154)));
    // Entries 149 and 154 are both 0000FF, so this shows that the pressed look follows the index
    // and not the colour.
    EXPECT_EQ(w.JRA(149).TopLeftColor(), Color(0xEEEEEE)) << "the rainbow blue was never pressed";

    // The clipboard already holds "0000FF" from the press before; without the marker a second pick
    // that copied nothing would go unnoticed.
    platform::Clipboard::SetText(kUntouched);
    PressSwatch(w, 154);
    EXPECT_TRUE(LooksPressed(w.JRA(154))) << "picked twice, still pressed";
    EXPECT_EQ(platform::Clipboard::Text(), "0000FF") << "the pick runs again in full";

    // ResetRA changes the look alone: the remembered index stays 154.
    w.ResetRA();
    EXPECT_TRUE(LooksRaised(w.JRA(154))) << "ResetRA raises the remembered Japanese swatch";
    EXPECT_EQ(w.cIndex[2], 154);
    for (int i = 0; i < jj::kEntryCount; ++i) EXPECT_FALSE(LooksPressed(w.JRA(i))) << i;
}

TEST(JisJapanesePick, FirstPickOnAnyPageRaisesSwatchZero) {
    MainWindow& w = testing_support::FreshWindow();
    // The timer is fired by hand first, and swatch 0 still has its design edges afterwards, so the
    // raised look checked below comes from the press on CRA.
    w.DelayTimer.Fire();
    ASSERT_EQ(w.JRA(0).TopLeftColor(), Color(0xEEEEEE));
    testing_support::Click(w, w.CRA(5));
    EXPECT_TRUE(LooksRaised(w.JRA(0))) << "cIndex(2) starts at 0";

    w.TP.SetValue(kPageValue);
    // The same rule with another remembered swatch: 100 is pressed here, and a pick on the first
    // page must leave no Japanese swatch pressed.
    PressSwatch(w, 100);
    w.TP.SetValue(0);
    testing_support::Click(w, w.CRA(5));
    for (int i = 0; i < jj::kEntryCount; ++i) EXPECT_FALSE(LooksPressed(w.JRA(i))) << i;
}

TEST(JisJapanesePick, ShiftDragsTheSwatchItselfAndPicksNothing) {
    MainWindow& w = PageWindow();
    platform::Clipboard::SetText(kUntouched);
    // Compared as a difference, so the count need not start at zero.
    const int drags = w.LastDragStart().count;
    // The log must be on for the missing "sound:" event to mean something, since a plain pick logs
    // "sound:Click".
    platform::AudioLog::Enable(true);
    PressSwatch(w, 79, kShift);
    EXPECT_EQ(w.LastDragStart().count, drags + 1);
    const platform::Rect& from = w.LastDragStart().from;
    EXPECT_EQ(from.left, 496);
    EXPECT_EQ(from.top, 282);
    EXPECT_EQ(from.width, 24);
    EXPECT_EQ(from.height, 7) << "the short swatch's own rectangle";
    // The picture is dereferenced two lines on, so a null one must end the test here.
    ASSERT_TRUE(w.MixPicture);
    EXPECT_EQ(w.LastDragStart().picture, w.MixPicture);
    EXPECT_EQ(w.MixPicture->GetGraphics().DrawingColor(), Color(0x007B50));
    EXPECT_EQ(w.selectColor, Color(0xFFFFFF));
    EXPECT_EQ(w.cIndex[2], 0);
    EXPECT_EQ(w.PM2.ListIndex(), 0);
    EXPECT_EQ(platform::Clipboard::Text(), kUntouched);
    EXPECT_EQ(w.JRA(79).TopLeftColor(), Color(0xEEEEEE));
    EXPECT_FALSE(Logged("sound:"));
    platform::AudioLog::Enable(false);

    // Drops the dragged picture just inside the mixer's corner. The check asks only that white has
    // changed, not for a certain mixed colour.
    w.SimulateDrop(w.MixRA.Left() + 5, w.MixRA.Top() + 5, w.LastDragStart().picture);
    EXPECT_NE(w.MixRA.FillColor(), Color(0xFFFFFF)) << "the mixer takes the drop";
}

// Where a title or a code column reaches over a swatch, a press there still picks the swatch.
TEST(JisJapanesePick, PressesOnOverlappingLabelsReachTheSwatch) {
    MainWindow& w = PageWindow();
    struct Case {
        int index, x;
    };
    // Each x lies at a swatch's left edge or just inside it, where a label can reach over. The
    // title at 202 is 60 wide and ends at 262, past swatch 147's edge at 257, so 259 is in both.
    for (const Case c : {Case{147, 259}, Case{5, 156}, Case{80, 496}}) {
        SCOPED_TRACE(c.index);
        const platform::Rectangle& swatch = w.JRA(c.index);
        const int y = swatch.Top() + swatch.Height() / 2;
        // Compares addresses, so it must be this very swatch that is found at the point, before
        // the press is tried.
        EXPECT_EQ(w.ControlAt(c.x, y), &swatch);
        w.SimulatePress(c.x, y);
        w.SimulateRelease(c.x, y);
        EXPECT_EQ(w.cIndex[2], c.index);
    }
    const platform::Label& reading = w.JST(1);
    // The point is level with the middle of swatch 3 but on the reading label beside it. The
    // remembered index therefore stays 80, from the last case of the loop.
    w.SimulatePress(reading.Left() + 10, w.JRA(3).Top() + 6);
    w.SimulateRelease(reading.Left() + 10, w.JRA(3).Top() + 6);
    EXPECT_EQ(w.cIndex[2], 80) << "a reading line picks nothing";
}

TEST(JisJapaneseSpeech, PicksSpeakTheNameInTheJapaneseVoiceOnlyWithSpeechOn) {
    MainWindow& w = PageWindow();
    platform::AudioLog::Enable(true);
    PressSwatch(w, 8);
    // Gives an unwanted speech event time to reach the log before its absence is checked.
    testing_support::Pump(200);
    EXPECT_TRUE(Logged("sound:Click"));
    EXPECT_FALSE(Logged("speech:"));

    w.speaking = true;
    // 紅色 is one of the names only the shipped dictionary reads right; "F" goes to English.
    for (const auto& [index, said] : {std::pair{8, "ja:ベニイロ"}, std::pair{104, "ja:ハナダイロF"}}) {
        SCOPED_TRACE(index);
        PressSwatch(w, index);
        const std::string event = WaitForSpeech(said);
        if (event.rfind("error:speech", 0) == 0) GTEST_SKIP() << "no speech synthesiser here";
        ASSERT_FALSE(event.empty()) << "not said";
        // The frame count follows the last colon: an event ending in ":24000" gives 24000.
        EXPECT_GT(std::stol(event.substr(event.rfind(':') + 1)), 1000) << "audio came out";
    }
    platform::AudioLog::Enable(false);
}

// Speech is a plugin loaded on first use, and the readings dictionary with it.
TEST(JisJapaneseSpeech, StartUpLoadsNeitherSpeechNorItsDictionary) {
    constexpr const char* kPlugin = "libtw_audio_plugin";
    if (Mapped(kPlugin)) GTEST_SKIP() << "an earlier test of this process loaded speech";
    MainWindow& w = PageWindow();
    EXPECT_FALSE(Mapped(kPlugin));
    EXPECT_FALSE(Mapped(platform::kReadingsDictionary));
    w.speaking = true;
    platform::AudioLog::Enable(true);
    PressSwatch(w, 0);
    const std::string event = WaitForSpeech("ja:トキイロ");
    if (event.rfind("error:speech", 0) == 0) GTEST_SKIP() << "no speech synthesiser here";
    // Looked at only after the speech event has come, as the dictionary is loaded in the course of
    // that first use.
    EXPECT_TRUE(Mapped(platform::kReadingsDictionary)) << "the shipped dictionary is in use";
    platform::AudioLog::Enable(false);
}

}  // namespace
