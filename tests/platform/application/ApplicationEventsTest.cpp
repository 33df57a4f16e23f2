/*
 * Drives real windows, menus, file drops and argument parsing, and checks which handlers run, how
 * often and in what order. CountingApp and ClosingWindow record the calls they get, so a test acts
 * on a window and then reads the counters and lists. The menu tests share FocusWindow: they call
 * Build, add handlers, then Open, then Focus, since a control can take the keyboard focus only in
 * an active window. File types and command-line arguments are checked as tables, one row per case.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/application/Application.h"
#include "platform/application/Menu.h"
#include "platform/files/FileType.h"
#include "platform/htmlview/HTMLView.h"
#include "platform/window/Window.h"
#include "tests/platform/FileDragDriver.h"
#include "tests/support/TestWindow.h"

using namespace platform;
namespace fs = std::filesystem;
using testing_support::Pump;

namespace {

class CountingApp : public Application {
public:
    void Event_Close() override { ++closes; }
    int closes = 0;
};

class ClosingWindow : public Window {
public:
    ClosingWindow() { SetFixedSize(200, 100); }
    // Returning true refuses the close, so Event_Close does not follow. Each request is logged
    // with its argument, which shows both how often the window was asked and whether the
    // application was quitting.
    bool Event_CancelClose(bool appQuitting) override {
        asked.push_back(appQuitting);
        return refuse;
    }
    void Event_Close() override { ++closes; }
    // Assigns and does not append, so after several drops only the last one's files remain.
    void Event_DropObject(DragItem& item, int64_t) override { dropped = item.Files(); }
    bool refuse = false;
    std::vector<bool> asked;
    int closes = 0;
    std::vector<fs::path> dropped;
};

// Needs a window whose top level is a QMainWindow. The search goes by Qt object name, which is the
// menu item's name, and gives null when no action has it; callers use the result unchecked.
QAction* ActionNamed(Window& w, const char* name) {
    auto* top = qobject_cast<QMainWindow*>(w.TopLevel());
    return top->menuBar()->findChild<QAction*>(name);
}

}  // namespace

TEST(ApplicationEventsTest, ARefusedCloseKeepsTheWindowAndAnAcceptedOneRunsEventClose) {
    ClosingWindow w;
    w.Open();
    w.refuse = true;
    w.Close();
    EXPECT_TRUE(w.IsOpen());
    EXPECT_EQ(w.closes, 0);
    w.refuse = false;
    w.Close();
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(w.closes, 1);
    // Each Close asks exactly once, refused or not, and passes false because closing one window is
    // not quitting the application.
    EXPECT_EQ(w.asked, (std::vector<bool>{false, false}));
}

// With AutoQuit the program ends when its last window closes, and only then.
TEST(ApplicationEventsTest, AutoQuitQuitsWhenTheLastWindowHasClosed) {
    CountingApp app;
    ClosingWindow one, two;
    one.Open();
    two.Open();
    one.Close();
    EXPECT_EQ(app.closes, 0) << "AutoQuit is off";
    // Reopened so that two windows are open when AutoQuit goes on; the next close then leaves one
    // and must not quit.
    one.Open();

    app.SetAutoQuit(true);
    QEventLoop loop;  // stands in for the program's event loop, which the quit ends
    one.Close();
    EXPECT_EQ(app.closes, 0) << "a window is still open";
    // The zero timer fires only once loop.exec() runs, so the last window closes inside the loop
    // and the quit has a running loop to end.
    QTimer::singleShot(0, [&] { two.Close(); });
    // The fallback keeps a missing quit from hanging the test: the loop then ends after 2000 ms
    // and the elapsed-time check fails.
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    loop.exec();
    EXPECT_EQ(app.closes, 1);
    EXPECT_LT(t.elapsed(), 2000) << "closing the last window ended the event loop";
}

// A window with a view and a text field, one of which has the focus.
struct FocusWindow : ::testing::Test {
    // Members are destroyed in reverse order, so the controls go before the window, and the window
    // before the menu bar it holds by pointer.
    MenuBar bar;
    Window w;
    HTMLView view;
    TextField field;

    void Build(std::initializer_list<MenuItemDesign> items) {
        BuildMenu(bar, {"EditMenu", MenuItem::Kind::Plain, "編集", "", true}, items);
        w.SetFixedSize(300, 200);
        w.SetMenuBar(&bar);
        w.Add("View", view);
        w.Add("Field", field);
        view.SetBounds({0, 0, 300, 100});
        field.SetBounds({0, 120, 100, 24});
    }
    void Open() {
        w.Open();
        // A fatal assertion in a helper returns from the helper only; the test body goes on after
        // it. The same holds for Focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.TopLevel()));
    }
    template <class C>
    void Focus(C& control) {
        control.SetFocus();
        Pump(10);
        ASSERT_EQ(w.FocusedControl(), &control);
    }
};

// A control's menu handlers count while it has the focus: it is asked first, and a
// handler that reports false lets the window's own handler run.
TEST_F(FocusWindow, TheFocusedControlIsAskedFirst) {
    Build({{"EditCopy", MenuItem::Kind::Plain, "コピー", "Cmd+C", true}});
    std::vector<std::string> log;
    view.AddMenuHandler("EditCopy", [&] {
        log.push_back("view");
        return false;
    });
    w.AddMenuHandler("EditCopy", [&] {
        log.push_back("window");
        return true;
    });
    Open();
    Focus(view);
    ActionNamed(w, "EditCopy")->trigger();
    EXPECT_EQ(log, (std::vector<std::string>{"view", "window"}));
    // The field has no EditCopy handler and the view's no longer counts, so the command goes
    // straight to the window.
    Focus(field);
    log.clear();
    ActionNamed(w, "EditCopy")->trigger();
    EXPECT_EQ(log, (std::vector<std::string>{"window"}));
}

TEST_F(FocusWindow, ItemsOnlyAControlServesAreEnabledWhileItHasTheFocus) {
    Build({{"EditSelectAll", MenuItem::Kind::Plain, "すべてを選択", "Cmd+A", true},
           {"EditUndo", MenuItem::Kind::Plain, "取り消す", "Cmd+Z", true}});
    view.AddMenuHandler("EditSelectAll", [&] { return view.SelectAllAction(); });
    Open();
    // The one QAction is kept across the focus changes: it must itself switch on, off and on again
    // as the focus goes view, field, view.
    QAction* selectAll = ActionNamed(w, "EditSelectAll");
    Focus(view);
    EXPECT_TRUE(selectAll->isEnabled());
    EXPECT_FALSE(ActionNamed(w, "EditUndo")->isEnabled()) << "nothing serves Undo";
    Focus(field);
    EXPECT_FALSE(selectAll->isEnabled());
    Focus(view);
    EXPECT_TRUE(selectAll->isEnabled());
}

TEST(ApplicationEventsTest, AFileTypeNameAdmitsItsExtensionsAndAnUnknownNameEveryFile) {
    // Extensions are separated by semicolons and matched without regard to case on either side:
    // B.PAGE fits .page and b.pg fits .PG. A file called just "page" has no extension and is
    // refused.
    RegisterFileType({"test/page", ".page;.PG", "TEXT", "", "text/x-page", false, "public.text", "x.page"});
    const struct {
        const char* type;
        const char* file;
        bool admitted;
    } cases[] = {
        {"test/page", "/a/b.page", true}, {"test/page", "/a/B.PAGE", true}, {"test/page", "/a/b.pg", true},
        {"test/page", "/a/b.html", false}, {"test/page", "/a/page", false},  {"All", "/a/b.png", true},
        {"all", "/a/noextension", true},
    };
    for (const auto& c : cases) EXPECT_EQ(FileTypeAdmits(c.type, c.file), c.admitted) << c.type << " " << c.file;
}

TEST(ApplicationEventsTest, FilesDroppedOnTheWindowReachEventDropObjectInTheirOrder) {
    ClosingWindow w;
    w.Open();
    const fs::path a = "/tmp/one.html", b = "/tmp/two.html";
    EXPECT_EQ(testing_support::DropFiles(w.Surface(), {50, 50}, {a, b}), nullptr) << "not registered yet";
    w.AcceptFileDrop("All");
    EXPECT_NE(testing_support::DropFiles(w.Surface(), {50, 50}, {a, b}), nullptr);
    EXPECT_EQ(w.dropped, (std::vector<fs::path>{a, b}));
}

// Every argument is a file, also one that looks like an option of Qt's.
TEST(ApplicationEventsTest, CommandLineArgumentsAreTakenAsFilesAndQtSeesNone) {
    const fs::path cwd = fs::current_path();
    const struct {
        std::vector<std::string> args;
        std::vector<fs::path> documents;
    } cases[] = {
        {{"prog"}, {}},
        {{"prog", "-platform", "offscreen"}, {cwd / "-platform", cwd / "offscreen"}},
        {{"prog", "/abs/page.html", "rel/page.htm"}, {"/abs/page.html", cwd / "rel/page.htm"}},
        {{"prog", "", "--", "a b.html"}, {cwd / "--", cwd / "a b.html"}},
    };
    for (const auto& c : cases) {
        // The pointers lead into the strings of c.args, which outlive the call. The closing null
        // matches what main receives and is not counted in argc.
        std::vector<char*> argv;
        for (const auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int argc = int(c.args.size());
        EXPECT_EQ(TakeDocumentArguments(argc, argv.data()), c.documents) << c.args.size();
        // Whatever the number of arguments, only the program name is left: for "prog -platform
        // offscreen" argc goes from 3 to 1.
        EXPECT_EQ(argc, 1);
    }
}
