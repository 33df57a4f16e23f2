/*
 * Puts text into the six RGB code fields by call, keyboard and clipboard, and checks what the
 * field, its slider and the rest of the page make of it. Fields 0 to 2 read decimal and 3 to 5
 * read hex; field f drives slider f % 3. When the slider moves, the channel's fields are rewritten
 * from it, and when it stays, the typed text stays too, so what a test expects depends on where
 * the sliders stood before. Push sets that starting point in the tests that need one.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest/QTest>

#include <functional>
#include <string>

#include "platform/desktop/InputSource.h"
#include "tests/editor/EditorPageTest.h"

using editor::ColorModel;
using editor::Triple;
using platform::Color;

namespace {

using CodeFields = editor_test::EditorPageTest;

// In hex these are 0A, 14 and 1E. The tables below count on them: a typed 20.9 in field 1 or 1E in
// field 5 matches a slider that is already there.
constexpr Color kStart = Color::RGB(10, 20, 30);

TEST_F(CodeFields, TypedTextIsHeldToAByteAndSetsItsSlider) {
    struct Case {
        int field;
        std::string typed;
        const char* shown;  // the field afterwards
        int slider;
        const char* partner;  // the channel's other field
    };
    // Forty decimal digits, or 32 hex digits (128 bits), do not fit a 64-bit integer, so the
    // reading has to stop at the limit and not wrap round.
    const std::string longDecimal(40, '9');
    const std::string longHex(32, 'F');
    const Case cases[] = {
        {0, "300", "255", 255, "FF"},
        {0, "-5", "0", 0, "00"},
        {0, longDecimal, "255", 255, "FF"},
        {0, "-" + longDecimal, "0", 0, "00"},
        {0, "255", "255", 255, "FF"},
        {0, "", "0", 0, "00"},
        {2, "abc", "0", 0, "00"},
        {1, "12.9", "12", 12, "0C"},
        {1, "20.9", "20.9", 20, "14"},  // the slider already stood at 20
        {3, "1FF", "FF", 255, "255"},
        {3, longHex, "FF", 255, "255"},
        {3, "00ff", "FF", 255, "255"},
        {4, "g7", "00", 0, "0"},
        {5, "F", "0F", 15, "15"},
        {5, "1E", "1E", 30, "30"},  // already 30: the text stays as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + " typed '" + c.typed + "'");
        Push(kStart);
        platform::TextField& f = w().RGBEF(c.field);
        f.SetText(c.typed);
        EXPECT_EQ(f.Text(), c.shown);
        EXPECT_EQ(w().RGBS(c.field % 3).Value(), c.slider);
        // Adding 3 modulo 6 goes from a decimal field to the hex field of the same channel and
        // back: 1 gives 4, and 4 gives 7 % 6 = 1.
        EXPECT_EQ(w().RGBEF((c.field + 3) % 6).Text(), c.partner);
        EXPECT_EQ(f.SelStart(), f.TextLength()) << "caret at the end";
        // Black moves the three RGB sliders off kStart, so the next Push moves each of them again
        // and rewrites its fields. Without it the 20.9 left by one row could stay in field 1,
        // because slider 1 would already be at 20.
        Push(Color(0x000000));
    }
}

// Only the slider's range and the caret are checked here, not the resulting text. Every string
// goes into the decimal and the hex fields alike, and no Push comes in between, so each one meets
// the state left by the one before.
TEST_F(CodeFields, NoTextLeavesASliderOutOfRange) {
    // Among these, 1e400 lies beyond the largest double (about 1.8e308), the long hex text is
    // wider than 64 bits, and the full-width and kana characters take several bytes each in UTF-8,
    // where a caret counted in bytes would miss the end.
    const std::string texts[] = {"-",    "+",       ".",     "-0",    "+300",  "255.999", "255.0001",
                                 "1e400", "nan",     "inf",   "0x1F",  "\t",    "９９",     "あ",
                                 "  12", "7FFFFFFFFFFFFFFFFFFF", std::string(400, '9') + ".5",
                                 "0." + std::string(400, '0') + "1"};
    for (int field = 0; field < 6; ++field)
        for (const std::string& t : texts) {
            w().RGBEF(field).SetText(t);
            const int v = w().RGBS(field % 3).Value();
            EXPECT_TRUE(v >= 0 && v <= 255) << field << " '" << t << "' gave " << v;
            EXPECT_EQ(w().RGBEF(field).SelStart(), w().RGBEF(field).TextLength()) << field << " '" << t << "'";
        }
}

TEST_F(CodeFields, TypingPutsTheCaretAtTheEndWhereverItWas) {
    testing_support::Pump();
    struct Case {
        int field;
        const char* before;
        int caret;
        const char* keys;
        const char* after;
    };
    // The key goes in at the caret and the whole text is then read again: 3 before 12 makes 312,
    // held to 255, and B after the 0 of 0A makes 0BA, shown as BA.
    const Case cases[] = {
        {0, "12", 0, "3", "255"},
        {0, "5", 0, "1", "15"},
        {3, "0A", 1, "B", "BA"},
        {1, "99", 1, "x", "9"},  // "9x9" reads 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        platform::TextField& f = w().RGBEF(c.field);
        f.SetText(c.before);
        // The caret is placed after SetText, since setting the text moves it to the end.
        f.SetSelStart(c.caret);
        QTest::keyClicks(f.Widget(), c.keys);
        EXPECT_EQ(f.Text(), c.after);
        EXPECT_EQ(f.SelStart(), f.TextLength());
    }
}

// Typing in a code field after another model's slider was pressed makes RGB the source:
// the typed value moves the colour, the picture and every model, and the apply swatch
// applies that colour.
TEST_F(CodeFields, TypingAfterAnotherModelWasPressedMakesRGBTheSource) {
    testing_support::Pump();
    for (ColorModel pressed : {ColorModel::CMY, ColorModel::HSV, ColorModel::Lab}) {
        SCOPED_TRACE(int(pressed));
        Push(kStart);
        // The press makes this model the source, and its new value moves the colour away from
        // kStart.
        Drag(pressed, 1, pressed == ColorModel::Lab ? 20 : 50);
        platform::TextField& green = w().RGBEF(1);
        green.SetSelStart(green.TextLength());
        // A channel has at most three digits, so three Backspaces clear it. Whether the field is
        // then empty or shows 0, the digits read as 2, 20 and 200 in turn.
        QTest::keyClick(green.Widget(), Qt::Key_Backspace);
        QTest::keyClick(green.Widget(), Qt::Key_Backspace);
        QTest::keyClick(green.Widget(), Qt::Key_Backspace);
        QTest::keyClicks(green.Widget(), "200");
        ASSERT_EQ(w().RGBS(1).Value(), 200);
        EXPECT_EQ(w().SLChenged, 0);
        // Red and blue are whatever the drag in the other model left, so they are read back from
        // their sliders; only green is known beforehand.
        const Color typed = Color::RGB(int(w().RGBS(0).Value()), 200, int(w().RGBS(2).Value()));
        EXPECT_EQ(w().selectColor, typed);
        EXPECT_EQ(w().RGBRA(1).FillColor(), typed) << "the picture is redrawn for it";
        const editor::EditorValues all = editor::EditorValuesOf(typed);
        EXPECT_EQ(Values(ColorModel::CMY), all.CMYS);
        EXPECT_EQ(Values(ColorModel::HSV), all.HSVS);
        EXPECT_EQ(Values(ColorModel::Lab), all.LABS);
        ExpectFieldsShowSliders();
        // selectColor already equals the typed colour here, so the check after the press shows
        // that applying does not swap in another one. PaletRA is what the press has to change.
        w().RGBRA_MouseDown(w().RGBRA(1), 1, 1);
        EXPECT_EQ(w().selectColor, typed) << "the apply swatch applies the typed colour";
        EXPECT_EQ(w().PaletRA.FillColor(), typed);
    }
}

TEST_F(CodeFields, WithRGBTheSourceATypedValueMovesEverything) {
    Push(kStart);
    w().RGBEF(0).SetText("300");
    EXPECT_EQ(w().selectColor, Color::RGB(255, 20, 30));
    EXPECT_EQ(w().RGBRA(1).FillColor(), Color::RGB(255, 20, 30));
    // Each CMY value is 255 less its RGB channel: 255 - 255 = 0, 255 - 20 = 235, 255 - 30 = 225.
    EXPECT_EQ(Values(ColorModel::CMY), (Triple{0, 235, 225}));
    ExpectFieldsShowSliders();
}

TEST_F(CodeFields, TakingTheFocusSelectsAnASCIIKeyboard) {
    // Qt gives keyboard focus only to widgets of the active window.
    QApplication::setActiveWindow(w().TopLevel());
    testing_support::Pump();
    for (int field : {0, 4}) {
        w().KeyScript(7);
        ASSERT_TRUE(platform::input::InputMethodSelected());
        // The focus first goes to a CMY field, so that the RGB field really gains it in each round
        // and does not just keep it.
        w().CMYEF(0).SetFocus();
        testing_support::Pump();
        w().RGBEF(field).SetFocus();
        testing_support::Pump();
        ASSERT_TRUE(w().RGBEF(field).HasFocus());
        EXPECT_FALSE(platform::input::InputMethodSelected()) << field;
    }
}

TEST_F(CodeFields, TabIsTypedIntoTheFieldAndKeepsTheFocus) {
    QApplication::setActiveWindow(w().TopLevel());
    platform::TextField& f = w().RGBEF(0);
    f.SetFocus();
    testing_support::Pump();
    f.SetText("12");
    QTest::keyClick(f.Widget(), Qt::Key_Tab);
    // The text with the tab still reads as 12, where the slider already stands, so the field is
    // not rewritten and the tab stays.
    EXPECT_EQ(f.Text(), "12\t");
    EXPECT_EQ(w().RGBS(0).Value(), 12);
    EXPECT_TRUE(f.HasFocus());
}

// A paste, by any of its roads, puts the code in without the blanks around it, when the text
// has come; the field takes it as typed.
TEST_F(CodeFields, APasteIsTheCodeWithoutItsBlanksOnEveryRoad) {
    QApplication::setActiveWindow(w().TopLevel());
    using Road = std::function<void(QWidget*)>;
    const struct {
        const char* road;
        Road paste;
    } roads[] = {
        {"Ctrl+V", [](QWidget* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](QWidget* e) { QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the field's menu",
         [](QWidget* e) {
             QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), e->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(e, &menu);
             // Qt gives the line edit's standard menu and its paste action these object names. A
             // failed ASSERT in this lambda leaves only the lambda, and the checks after the paste
             // still run.
             auto* shown = e->findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
             ASSERT_TRUE(shown);
             auto* item = shown->findChild<QAction*>(QStringLiteral("edit-paste"));
             ASSERT_TRUE(item);
             ASSERT_TRUE(item->isEnabled());
             item->trigger();
             shown->close();
         }},
    };
    // The 1e comes out as 1E because slider 0 moves from 10 to 30 and the field is rewritten; the
    // blank clipboard leaves an empty text, which reads as 0.
    const struct {
        int field;
        const char* clipboard;
        const char* shown;
        int slider;
    } texts[] = {{0, " 80 ", "80", 80}, {3, "\t1e\n", "1E", 30}, {1, "  ", "0", 0}};
    for (const auto& r : roads) {
        for (const auto& t : texts) {
            SCOPED_TRACE(std::string(r.road) + " into field " + std::to_string(t.field) + ": '" + t.clipboard + "'");
            Push(kStart);
            platform::TextField& f = w().RGBEF(t.field);
            f.SetFocus();
            testing_support::Pump();
            QGuiApplication::clipboard()->setText(QString::fromUtf8(t.clipboard));
            QTest::keyClick(f.Widget(), Qt::Key_A, Qt::ControlModifier);  // the whole text, replaced
            r.paste(f.Widget());
            // The pasted text arrives through the event loop, so the field may still hold its old
            // text until this has run.
            testing_support::Pump(50);
            EXPECT_EQ(f.Text(), t.shown);
            EXPECT_EQ(w().RGBS(t.field % 3).Value(), t.slider);
        }
    }
}

// A field takes a few characters: a text longer than a paste reads is not put in, and
// standard error says why.
TEST_F(CodeFields, APasteOfALongTextPutsNothingIn) {
    QApplication::setActiveWindow(w().TopLevel());
    Push(kStart);
    platform::TextField& f = w().RGBEF(0);
    f.SetFocus();
    testing_support::Pump();
    QGuiApplication::clipboard()->setText(QString(300, u'9'));
    testing::internal::CaptureStderr();
    QTest::keyClick(f.Widget(), Qt::Key_V, Qt::ControlModifier);
    testing_support::Pump(50);
    const std::string err = testing::internal::GetCapturedStderr();
    // This is the red of kStart. Had the 300 nines gone in, the field would show 255.
    EXPECT_EQ(f.Text(), "10");
    EXPECT_EQ(w().RGBS(0).Value(), 10);
    EXPECT_NE(err.find("nothing pasted from the clipboard: it holds more than 256 bytes"), std::string::npos) << err;
}

}  // namespace
