/*
 * Drives windows and controls with simulated presses, drops and real Qt events, then checks what
 * the handlers recorded and what the controls report. The fixture tests compare two records: boxes
 * write their presses and releases to a log, and the window keeps the presses that reached it, so
 * together they show where a press ended. The remaining tests build their own objects, and where
 * there is a window it is made before its controls and outlives them. Some label tests paint into
 * a white image and judge the dark pixels, and the widget tests look at the Qt widgets behind the
 * controls.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <stdexcept>
#include <vector>

#include "platform/core/ControlSet.h"
#include "platform/desktop/System.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

// A window of our own, so that the tests see only the controls they make.
class TestWindow : public Window {
public:
    bool Event_MouseDown(int x, int y) override {
        presses.push_back({x, y});
        return true;
    }
    std::vector<std::pair<int, int>> presses;
};

// Members are destroyed in reverse order, so the control sets go before the window their controls
// were added to. Keep the window first.
struct Fixture : ::testing::Test {
    TestWindow w;
    ControlSet<Rectangle> boxes{"Box"};
    ControlSet<Label> labels{"Label"};
    std::vector<std::string> log;

    // The handlers hold the box by reference, so a box must keep its address while later ones are
    // made; one test makes 503 of them. Tests that need another behaviour replace a handler on the
    // returned box and keep the other one.
    Rectangle& Box(int i, Rect r) {
        auto& b = boxes.Make(i);
        w.Add("Box", b);
        b.SetBounds(r);
        // The point arrives relative to the box's corner: a press at 40,40 on a box at 30,30 is
        // logged as 10,10.
        b.MouseDown = [this, &b](int x, int y) {
            log.push_back("down " + std::to_string(b.Index()) + " " + std::to_string(x) + "," + std::to_string(y));
            return true;
        };
        b.MouseUp = [this, &b](int, int) { log.push_back("up " + std::to_string(b.Index())); };
        return b;
    }
};

}  // namespace

TEST_F(Fixture, APressGoesToTheTopmostControlThatHandlesIt) {
    Box(0, {10, 10, 50, 50});
    Box(1, {30, 30, 50, 50});
    auto& label = labels.Make(0);
    w.Add("Label", label);
    label.SetBounds({0, 0, 100, 100});
    label.SetText("over both");

    // Box 0 spans 10 to 60 and box 1 spans 30 to 80 on both axes, so both contain 40,40 and the
    // one added later wins. The label was added last, yet without a handler it lets the press
    // through.
    w.SimulatePress(40, 40);  // in both boxes and under the label
    w.SimulateRelease(40, 40);
    w.SimulatePress(15, 15);
    w.SimulatePress(90, 90);  // nothing there but the window
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 10,10", "up 1", "down 0 5,5"}));
    ASSERT_EQ(w.presses.size(), 1u);
    EXPECT_EQ(w.presses[0], std::make_pair(90, 90));
}

TEST_F(Fixture, ReleaseComesBackOnlyWhenThePressWasTaken) {
    auto& b = Box(0, {0, 0, 20, 20});
    // Replaces only the press handler. The release handler from Box stays in place, so a release
    // delivered after a refused press would add "up 0" to the log.
    b.MouseDown = [this](int, int) {
        log.push_back("down");
        return false;
    };
    w.SimulatePress(5, 5);
    w.SimulateRelease(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(w.presses.empty()) << "a press on a control never reaches the window";
}

TEST_F(Fixture, HiddenControlsAndControlsOfHiddenPagesTakeNoPress) {
    TabPanel tp;
    w.Add("TP", tp);
    tp.SetBounds({0, 100, 400, 300});
    tp.SetTabDefinition({"A", "B"});
    w.SetTabPanel(&tp);
    auto& onB = Box(0, {10, 150, 20, 20});
    // Pages count from 1 here while the panel's value counts from 0: page 2 is the one that
    // SetValue(1) brings up.
    onB.SetParent(&tp, 2);
    auto& hidden = Box(1, {50, 150, 20, 20});
    hidden.SetVisible(false);
    EXPECT_FALSE(onB.Shown());
    w.SimulatePress(15, 155);
    w.SimulatePress(55, 155);
    EXPECT_TRUE(log.empty());
    tp.SetValue(1);
    EXPECT_TRUE(onB.Shown());
    w.SimulatePress(15, 155);
    EXPECT_EQ(log.size(), 1u);
    // The page area itself takes no press; the window gets it.
    w.presses.clear();
    // The point is inside the panel and away from both boxes. The list was emptied first so that
    // the count speaks of this press alone.
    w.SimulatePress(300, 300);
    EXPECT_EQ(w.presses.size(), 1u);
}

TEST_F(Fixture, AHandlerThatThrowsIsReportedAndTheProgramGoesOn) {
    auto& b = Box(0, {0, 0, 20, 20});
    // The return type is spelled out because a body that only throws would deduce void, which does
    // not fit a handler returning bool.
    b.MouseDown = [](int, int) -> bool { throw std::runtime_error("boom"); };
    testing::internal::CaptureStderr();
    // The exception has to be caught inside this call, or it would leave the test body with stderr
    // still captured. The report must carry the exception's own text.
    w.SimulatePress(5, 5);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("boom"), std::string::npos);
    Box(1, {30, 0, 20, 20});
    w.SimulatePress(35, 5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Fixture, ModifiersOfThePressAreWhatTheHandlerReads) {
    auto& b = Box(0, {0, 0, 20, 20});
    bool shift = false, command = false, option = false;
    b.MouseDown = [&](int, int) {
        shift = Keyboard::ShiftKey();
        command = Keyboard::CommandKey();
        option = Keyboard::OptionKey();
        return false;
    };
    // The initialiser leaves out command, so the handler must read it as not held while the two
    // named keys read as held.
    w.SimulatePress(5, 5, {.shift = true, .option = true});
    EXPECT_TRUE(shift);
    EXPECT_FALSE(command);
    EXPECT_TRUE(option);
}

// An Open handler may add controls, as a palette made when its window opens does: the pass
// goes on over a list that grows under it, and opens every added control once, after the
// controls made before it.
TEST_F(Fixture, ControlsAddedByAnOpenHandlerAreOpenedAfterTheOthers) {
    auto& first = Box(0, {0, 0, 10, 10});
    auto& maker = Box(1, {20, 0, 10, 10});
    auto& last = Box(2, {40, 0, 10, 10});
    constexpr int kAdded = 500;  // far past any spare room of the list
    auto opened = [this](const Rectangle& b) { log.push_back("open " + std::to_string(b.Index())); };
    first.Open = [&] { opened(first); };
    last.Open = [&] { opened(last); };
    // Logs itself before adding, so the expected order is simply 0 to 502. Each new box gets its
    // Open handler here, before the pass can reach it.
    maker.Open = [&] {
        opened(maker);
        for (int i = 3; i < 3 + kAdded; ++i) {
            auto& b = Box(i, {i, 20, 1, 1});
            b.Open = [&opened, &b] { opened(b); };
        }
    };
    w.Open();

    std::vector<std::string> want;
    for (int i = 0; i < 3 + kAdded; ++i) want.push_back("open " + std::to_string(i));
    EXPECT_EQ(log, want);
    ASSERT_EQ(w.Controls().size(), size_t(3 + kAdded));
    EXPECT_EQ(w.Controls().back(), &boxes(2 + kAdded));
    // Added box i is one pixel wide at x = i, so x = 502 hits box 502 alone, at its own 0,0.
    w.SimulatePress(3 + kAdded - 1, 20);
    EXPECT_EQ(log.back(), "down " + std::to_string(2 + kAdded) + " 0,0") << "an added control takes presses";
}

TEST_F(Fixture, DropsReachTheTopmostPictureTarget) {
    auto& under = Box(0, {0, 0, 50, 50});
    auto& over = Box(1, {10, 10, 20, 20});
    int got = -1;
    for (auto* r : {&under, &over}) {
        r->AcceptPictureDrop();
        // The pointer is captured by value because the loop variable is gone by the time a drop
        // arrives, while got is shared by both handlers.
        r->DropObject = [&got, r](DragItem& item) {
            if (item.PictureAvailable()) got = r->Index();
        };
    }
    auto pic = std::make_shared<Picture>(4, 4);
    // 15,15 lies in both targets and goes to the upper one. 40,40 is past the upper one's edge at
    // 30, so the lower one gets it.
    w.SimulateDrop(15, 15, pic);
    EXPECT_EQ(got, 1);
    w.SimulateDrop(40, 40, pic);
    EXPECT_EQ(got, 0);
    got = -1;
    w.SimulateDrop(200, 200, pic);
    EXPECT_EQ(got, -1);
}

// A picture that another program drags carries no colour of ours: the drag is refused at
// every step, over a target too, and no handler runs.
TEST_F(Fixture, PicturesDraggedFromElsewhereAreRefused) {
    auto& target = Box(0, {0, 0, 50, 50});
    target.AcceptPictureDrop();
    int drops = 0;
    target.DropObject = [&drops](DragItem&) { ++drops; };
    // The events keep only a pointer to this data, so it has to live until the last of them is
    // handled.
    QMimeData mime;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    mime.setImageData(red);
    const QPoint at(15, 15);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once rather than queueing, so the accepted flag can be read as soon as
    // it returns.
    QCoreApplication::sendEvent(w.Surface(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Surface(), &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Surface(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(drops, 0);
}

TEST(SliderTest, SettingAValueRaisesValueChangedAtOnceAndOnlyOnChange) {
    TestWindow w;
    Slider s(0);
    w.Add("S", s);
    s.SetRange(-127, 128);
    int changes = 0;
    s.ValueChanged = [&] { ++changes; };
    s.SetValue(5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(s.Value(), 5);
    s.SetValue(5);
    EXPECT_EQ(changes, 1);
    // Clamped to 128, which differs from 5 and counts as the second change; -1000 then clamps to
    // -127 as the third.
    s.SetValue(1000);
    EXPECT_EQ(s.Value(), 128);
    s.SetValue(-1000);
    EXPECT_EQ(s.Value(), -127);
    EXPECT_EQ(changes, 3);
}

TEST(TimerTest, SingleFiresOnceRepeatingGoesOnOffNever) {
    Timer once, again, off;
    int a = 0, b = 0, c = 0;
    once.Action = [&] { ++a; };
    again.Action = [&] { ++b; };
    off.Action = [&] { ++c; };
    once.SetPeriod(10);
    once.SetRunMode(Timer::Single);
    again.SetPeriod(10);
    again.SetRunMode(Timer::Multiple);
    // Gets a period but no run mode: a period alone must not start a timer.
    off.SetPeriod(10);
    // Stops as soon as both running timers have done their part, or after 20 rounds so that a dead
    // timer fails the checks instead of hanging the test. The short sleep lets the 10 ms periods
    // run out between rounds.
    for (int i = 0; i < 20 && (a < 1 || b < 3); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    EXPECT_EQ(a, 1);
    EXPECT_GE(b, 3);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(once.RunMode(), Timer::Off);
}

TEST(PopupMenuTest, RowsSplitAtCarriageReturnsAndTheSelectedRowIsKept) {
    PopupMenu pm;
    // The closing carriage return opens a third, empty row, so valid rows are 0 to 2.
    pm.SetRows("Beige\rBisque\r");
    EXPECT_EQ(pm.ListCount(), 3);
    pm.SetListIndex(1);
    EXPECT_EQ(pm.Text(), "Bisque");
    EXPECT_EQ(pm.List(2), "");
    // Row 3 is one past the end. The call throws, and the selection is still row 1 afterwards.
    EXPECT_THROW(pm.SetListIndex(3), NilObjectException);
    EXPECT_EQ(pm.ListIndex(), 1);
}

// A name list's design is all of its state: a page that applies it needs no set-up of its own.
TEST(PopupMenuTest, ANameListDesignGivesRowsPlaceLookAndTheStartRow) {
    const NameListDesign d = {.name = "PM9",
                              .rect = {405, 747, 50, 20},
                              .rows = "Blanc\rNoir",
                              .font = {kMonoFont, 12},
                              .transparent = true,
                              .selectedRow = 1};
    PopupMenu pm;
    pm.ApplyDesign(d);
    EXPECT_EQ(pm.ListCount(), 2);
    EXPECT_EQ(pm.Text(), "Noir");
    EXPECT_EQ(pm.Bounds().left, 405);
    EXPECT_EQ(pm.Bounds().height, 20);
    EXPECT_FALSE(pm.Visible()) << "a name list is hidden unless its design says otherwise";
    EXPECT_TRUE(pm.Enabled());
    EXPECT_TRUE(pm.Transparent());
    EXPECT_STREQ(pm.Font().name, kMonoFont);

    NameListDesign past = d;
    // Two rows are numbered 0 and 1, so 2 is the first value that must be refused.
    past.selectedRow = 2;
    PopupMenu other;
    EXPECT_THROW(other.ApplyDesign(past), NilObjectException) << "a start row past the rows";
}

TEST(ControlSetTest, MembersByIndexAndAMissingOneIsANilObjectError) {
    ControlSet<Rectangle> set("CRA");
    set.Make(3);
    EXPECT_EQ(set(3).Index(), 3);
    EXPECT_EQ(set.Find(2), nullptr);
    EXPECT_THROW(set(2), NilObjectException);
    EXPECT_THROW(set(-1), NilObjectException);
    // One above the highest index made, not the number of members: only 3 exists, yet the bound is
    // 4.
    EXPECT_EQ(set.Bound(), 4);
}

TEST(LabelTest, MultiLineTextsSplitAtCarriageReturnAndStandAtTheirPitch) {
    Label l;
    l.SetBounds({0, 0, 60, 100});
    l.SetMultiline(true);
    l.SetLinePitch(14);
    l.SetText("F5F5DC\rFFE4C4\rFFEBCD");
    EXPECT_EQ(l.LineCount(), 3);
    EXPECT_EQ(l.LinePitch(), 14);
    l.SetMultiline(false);
    EXPECT_EQ(l.LineCount(), 1);
    Label narrow;
    // At 18 wide the letters of size 20 have to stand one to a line, and "RGB" has no space to
    // break at, so the wrap must break inside the word.
    narrow.SetBounds({0, 0, 18, 85});
    narrow.SetFont({"System", 20, true});
    narrow.SetMultiline(true);
    narrow.SetWrap(true);
    narrow.SetText("RGB");
    EXPECT_EQ(narrow.LineCount(), 3) << "a narrow heading stands as a column";
}

// An underlined label is underlined under every glyph, katakana and kanji alike.
TEST(LabelTest, TheUnderlineRunsUnderTheWholeText) {
    for (const char* text : {"ホームページ作成", "作成ホーム", "Tintwell 作成"}) {
        SCOPED_TRACE(text);
        Label l;
        l.SetBounds({0, 0, 200, 30});
        l.SetFont({"Osaka\u2212等幅", 18, false, true, true});
        l.SetTextColor(Color(0x000000));
        l.SetText(text);
        QImage image(200, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            l.Paint(p);
        }
        // The glyphs' extent, and the longest dark row: the underline.
        int left = 200, right = -1, bestRun = 0, bestLeft = 0, bestRight = 0;
        for (int y = 0; y < 30; ++y) {
            int run = 0, runLeft = 0;
            for (int x = 0; x < 200; ++x) {
                const bool ink = qGray(image.pixel(x, y)) < 128;
                if (ink) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    // The count is tested before it is raised, so runLeft is set at a run's first
                    // pixel. Ink at x = 4, 5 and 6 ends with run 3, bestLeft 4 and bestRight 6.
                    if (run++ == 0) runLeft = x;
                    if (run > bestRun) bestRun = run, bestLeft = runLeft, bestRight = x;
                } else {
                    // A gap ends the run, so an underline broken between glyphs yields a short
                    // best run and misses one end of the text.
                    run = 0;
                }
            }
        }
        // A blank image leaves left at 200 and right at -1 and stops here.
        ASSERT_GT(right, left);
        EXPECT_LE(bestLeft, left + 3) << "the underline starts with the text";
        EXPECT_GE(bestRight, right - 3) << "the underline ends with the text";
    }
}

// The first row with ink of a label painted alone.
int FirstInkedRow(Label& l) {
    QImage image(l.Width(), l.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    l.Paint(p);
    p.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) return y;
    return -1;
}

TEST(LabelTest, ALineShiftLowersEveryLineByItsPoints) {
    LabelDesign d;
    d.rect = {0, 0, 60, 60};
    d.text = "FA9CB8\rCF4078";
    d.textColor = Color(0x000000);
    d.font = {"Osaka\u2212等幅", 10};
    d.multiline = true;
    d.linePitch = 14;
    Label plain, lowered;
    plain.ApplyDesign(d);
    // The plain label has already been given the design, so this change reaches the lowered one
    // alone.
    d.lineShift = 2;
    lowered.ApplyDesign(d);
    const int top = FirstInkedRow(plain);
    ASSERT_GE(top, 0);
    EXPECT_EQ(FirstInkedRow(lowered), top + 2);
    EXPECT_EQ(lowered.LinePitch(), 14) << "the pitch stays";
    EXPECT_EQ(lowered.LineCount(), 2);
}

// Widgets of a page nobody has looked at are made when the page first shows; they take the
// places their controls' creation order gives, in stacking and in the tab chain.
TEST(LazyWidgetTest, APageMakesItsWidgetsWhenFirstShownInCreationOrder) {
    TestWindow w;
    TabPanel tp;
    w.Add("TP", tp);
    tp.SetBounds({0, 100, 400, 300});
    tp.SetTabDefinition({"A", "B"});
    w.SetTabPanel(&tp);
    ControlSet<TextField> fields{"F"};
    Slider slider;
    auto field = [&](int i, int page) -> TextField& {
        auto& f = fields.Make(i);
        w.Add("F", f);
        f.SetBounds({10 + 60 * i, 150, 50, 20});
        f.SetParent(&tp, page);
        return f;
    };
    TextField& before = field(0, 1);
    TextField& onB = field(1, 2);
    w.Add("S", slider);
    slider.SetBounds({10, 200, 100, 20});
    slider.SetParent(&tp, 2);
    // Made last but on the page shown first, so its widget exists before those of onB and slider,
    // which must later be slotted in ahead of it.
    TextField& after = field(2, 1);

    std::vector<std::string> changes;
    onB.TextChange = [&] { changes.push_back(onB.Text() + (onB.Typed() ? " typed" : " set")); };
    // From here to SetEnabled the state is set while there is no widget; the controls hold it and
    // it must still be there once the widget is made.
    onB.SetText("12");
    onB.SetSelStart(1);
    slider.SetRange(0, 10);
    slider.SetValue(7);
    onB.SetEnabled(false);

    w.Open();
    EXPECT_NE(before.MadeWidget(), nullptr);
    EXPECT_NE(after.MadeWidget(), nullptr);
    EXPECT_EQ(onB.MadeWidget(), nullptr) << "a field of a page not shown has no widget yet";
    EXPECT_EQ(slider.MadeWidget(), nullptr);
    EXPECT_EQ(changes, std::vector<std::string>{"12 set"}) << "set text is announced without a widget";
    EXPECT_EQ(onB.SelStart(), 1);

    tp.SetValue(1);
    QWidget* made = onB.MadeWidget();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(slider.MadeWidget(), nullptr);
    EXPECT_FALSE(made->isEnabled());
    EXPECT_EQ(onB.SelStart(), 1);
    EXPECT_EQ(slider.Value(), 7);
    EXPECT_EQ(changes.size(), 1u) << "making the widget is no change of text";

    QWidget* surface = w.Surface();
    const QObjectList& stack = surface->children();  // bottom to top
    const auto at = [&](QWidget* x) { return stack.indexOf(static_cast<QObject*>(x)); };
    EXPECT_LT(at(before.MadeWidget()), at(made));
    EXPECT_LT(at(made), at(slider.MadeWidget()));
    EXPECT_LT(at(slider.MadeWidget()), at(after.MadeWidget()));
    // Each check asks for the direct neighbour, so a late widget appended at the end of the chain
    // would fail.
    EXPECT_EQ(before.MadeWidget()->nextInFocusChain(), made);
    EXPECT_EQ(made->nextInFocusChain(), slider.MadeWidget());
    EXPECT_EQ(slider.MadeWidget()->nextInFocusChain(), after.MadeWidget());
}

// The window that is active when it goes hides on its way out, which moves the focus away
// from whatever of it still holds the focus.
TEST(WindowLifetimeTest, TheActiveWindowGoesQuietlyWithTheFocusInIt) {
    auto w = std::make_unique<TestWindow>();
    {
        TextField f;
        w->Add("F", f);
        f.SetBounds({10, 10, 80, 20});
        w->Open();
        QApplication::setActiveWindow(w->TopLevel());
        f.SetFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->TopLevel()->isActiveWindow());
        ASSERT_EQ(w->FocusedControl(), &f);
    }  // the controls go first, as a derived window's do
    // Parented to the surface, so the window takes it along. It gives the window something that
    // still has the focus when it goes, since the field is already destroyed.
    auto* holder = new QWidget(w->Surface());
    holder->setFocusPolicy(Qt::StrongFocus);
    holder->show();
    holder->setFocus();
    ASSERT_TRUE(holder->hasFocus());
    w.reset();
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
}

TEST(LazyWidgetTest, AskingForTheWidgetMakesItAtOnce) {
    TestWindow w;
    TextField f;
    w.Add("F", f);
    f.SetVisible(false);
    EXPECT_EQ(f.MadeWidget(), nullptr);
    // MadeWidget only reports, so it was null above; Widget creates on demand, even for a hidden
    // control in a window that was not opened.
    QWidget* made = f.Widget();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(f.MadeWidget(), made);
    // isVisibleTo does not depend on the window itself being shown, so the answer comes from the
    // control's own hidden state.
    EXPECT_FALSE(made->isVisibleTo(w.Surface()));
}
