/*
 * Checks the menu bar on two levels: the shared menu model, read through Menu::Shared(), and the
 * Qt actions a window builds, looked up by object name and compared with a table of expected rows.
 * Further tests check whether the window or the application handles a command, and launch the real
 * help viewer, following its processes through /proc. The last tests cover the text that Copy
 * leaves on the clipboard and the fixed list of file types. Tests that need a window start from
 * FreshWindow().
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <QAction>
#include <QMenuBar>
#include <QMainWindow>

#include "app/FileTypes.h"
#include "app/TintwellMenu.h"
#include "platform/application/Menu.h"
#include "platform/desktop/System.h"
#include "platform/files/Files.h"
#include "tests/support/TestWindow.h"

using platform::MenuItem;
using shell::App;
using shell::MainWindow;
using testing_support::FreshWindow;

namespace {

// One expected action as it stands in a fresh window; an empty shortcut means that the action has
// none.
struct Row {
    const char* menu;
    const char* name;
    const char* text;
    const char* shortcut;
    bool enabled;
};

const Row kRows[] = {
    {"UntitledMenu2", "FileQuit", "終了", "Ctrl+Q", true},
    {"UntitledMenu2", "UntitledMenu7", "", "", false},
    {"UntitledMenu0", "EditUndo", "取り消し", "Ctrl+Z", false},
    {"UntitledMenu0", "EditCut", "カット", "Ctrl+X", false},
    {"UntitledMenu0", "EditCopy", "コピー", "Ctrl+C", true},
    {"UntitledMenu0", "EditPaste", "ペースト", "Ctrl+V", false},
    {"UntitledMenu0", "EditClear", "クリア", "", false},
    {"UntitledMenu0", "UntitledMenu6", "", "", false},
    {"UntitledMenu0", "UntitledMenu5", "", "", false},
    {"HelpMenu", "Help", "Tintwell ヘルプ", "", true},
    {"HelpMenu", "About", "Borvane について...", "", true},
};

// Searches the menu bar recursively by Qt object name, so entries inside submenus are found too,
// and gives null when nothing matches. The cast is unchecked: TopLevel() has to be a QMainWindow.
QAction* ActionNamed(MainWindow& w, const char* name) {
    auto* top = static_cast<QMainWindow*>(w.TopLevel());
    return top->menuBar()->findChild<QAction*>(name);
}

}  // namespace

TEST(MenuTest, TopLevelMenusInOrder) {
    const auto& menus = Menu::Shared().Menus();
    // Stops the test here on a wrong count, since the loop below indexes four menus.
    ASSERT_EQ(menus.size(), 4u);
    const char* names[] = {"UntitledMenu2", "UntitledMenu0", "UntitledMenu4", "HelpMenu"};
    const char* texts[] = {"ファイル", "編集", "", "ヘルプ"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(menus[i]->Name, names[i]);
        EXPECT_EQ(menus[i]->Value, texts[i]);
    }
    EXPECT_TRUE(menus[2]->Items().empty());
    // One more than the seven rows kRows has for this menu, so the table does not cover every
    // item.
    EXPECT_EQ(Menu::Shared().Find("UntitledMenu0")->Items().size(), 8u);
}

TEST(MenuTest, ItemsShowTheirTextShortcutAndOnlyBoundOnesAreEnabled) {
    MainWindow& w = FreshWindow();
    for (const Row& r : kRows) {
        QAction* a = ActionNamed(w, r.name);
        ASSERT_NE(a, nullptr) << r.name;
        EXPECT_EQ(a->text().toStdString(), r.text) << r.name;
        // toString() defaults to Qt's portable format, so the expected "Ctrl+Q" does not depend on
        // the platform's own way of writing shortcuts.
        EXPECT_EQ(a->shortcut().toString().toStdString(), r.shortcut) << r.name;
        EXPECT_EQ(a->isEnabled(), r.enabled) << r.name;
    }
    EXPECT_EQ(Menu::Shared().Find("UntitledMenu0")->Child("UntitledMenu5")->GetKind(),
              MenuItem::Kind::ApplicationMenu);
    EXPECT_EQ(Menu::Shared().Find("UntitledMenu2")->Child("FileQuit")->GetKind(), MenuItem::Kind::Quit);
}

TEST(MenuTest, CopyGoesToTheWindowHelpAndAboutToTheApplication) {
    MainWindow& w = FreshWindow();
    App& app = shell::startup::TheApp();
    EXPECT_TRUE(app.HasMenuHandler("Help"));
    EXPECT_TRUE(app.HasMenuHandler("About"));
    EXPECT_FALSE(app.HasMenuHandler("EditCopy"));
    // The window declines Help, which leaves it to the handler the application was just shown to
    // have.
    EXPECT_FALSE(w.HandleMenu("Help"));
    EXPECT_TRUE(app.HandleMenu("About"));
}

namespace {

// A started program is gone, or left as a zombie that nobody has reaped yet.
bool Running(long long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // The program name stands in parentheses and may itself contain some, so the last one is
    // sought: in "812 (a) b) S 1" the state S is two characters after it.
    const auto close = line.rfind(')');
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] != 'Z';
}

// Polls every 20 ms. The process is looked at before the clock, so one that has ended counts as
// success even when the limit has just passed.
bool EndsWithin(long long pid, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (Running(pid))
        if (std::chrono::steady_clock::now() > until) return false;
        else std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return true;
}

}  // namespace

// Each Help is a launch request of its own; the viewer's second start hands over to the
// first and ends, so one viewer stays.
TEST(MenuTest, HelpTwiceReturnsFalseAndLeavesOneViewer) {
    FreshWindow();
    App& app = shell::startup::TheApp();
    // False is the Help handler's own result here, not a sign that no handler exists.
    EXPECT_FALSE(app.HandleMenu("Help"));
    const long long first = platform::Files::LastLaunchedProcess();
    if (first == 0) GTEST_SKIP() << "the help viewer is not built; Help reported it on stderr";
    EXPECT_FALSE(app.HandleMenu("Help"));
    const long long second = platform::Files::LastLaunchedProcess();
    ASSERT_NE(second, first);

    // Either process may be the one that ends, so the wait stops at the first exit or after 20
    // seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Running(first) && Running(second) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool firstStays = Running(first);
    // Comparing the two states fails both when two viewers remain and when none does.
    EXPECT_NE(firstStays, Running(second)) << "exactly one viewer keeps running";
    const long long stays = firstStays ? first : second;
    // A short pause catches a survivor that ends just after the other.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(Running(stays));
    ::kill(pid_t(stays), SIGTERM);
    EXPECT_TRUE(EndsWithin(stays, std::chrono::seconds(10)));
}

TEST(MenuTest, CopyPutsTheCurrentCodeOnTheClipboardEvenWithTheEyedropperOn) {
    MainWindow& w = FreshWindow();
    // A known other text, so that the next check cannot pass on what an earlier copy left behind.
    platform::Clipboard::SetText("x");
    ActionNamed(w, "EditCopy")->trigger();
    EXPECT_EQ(platform::Clipboard::Text(), "FFFFFF");
    w.spoitFlag = true;
    // The top byte 0x12 must not show up in the copied code, while the leading zeros of 05, 0A and
    // 0B must stay.
    w.selectColor = platform::Color(0x12050A0B);
    EXPECT_TRUE(w.EditCopy_Action());
    EXPECT_EQ(platform::Clipboard::Text(), "050A0B");
}

TEST(FileTypesTest, TwelveEntriesInOrderEachTheSameObjectAsItsAccessor) {
    FileTypes::Initialize();
    const auto& all = FileTypes::All();
    ASSERT_EQ(all.size(), 12u);
    const platform::FileType* accessors[] = {
        &FileTypes::RTFD(), &FileTypes::Pdf(),  &FileTypes::Rtf(),       &FileTypes::Mp3(),
        &FileTypes::Jpeg(), &FileTypes::Png(),  &FileTypes::Any(),       &FileTypes::Mpeg(),
        &FileTypes::Quicktime(), &FileTypes::Html(), &FileTypes::Josn(), &FileTypes::Xml()};
    // Compares addresses, not contents: an equal copy of a type in the list would fail.
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(all[i], accessors[i]) << i;
        EXPECT_TRUE(all[i]->MacCreator.empty()) << i;
        EXPECT_EQ(all[i]->MacType.size(), 4u) << i;
    }
    EXPECT_TRUE(FileTypes::Any().MimeType.empty());
    EXPECT_TRUE(FileTypes::Any().ConformsTo.empty());
    EXPECT_EQ(FileTypes::Josn().Name, "application/Josn");
    EXPECT_EQ(FileTypes::Josn().MimeType, "application/json");
    // The trailing space pads the code to the four characters required above.
    EXPECT_EQ(FileTypes::Pdf().MacType, "PDF ");
    // A repeated call must not append the entries again, which would give 24.
    FileTypes::Initialize();
    EXPECT_EQ(FileTypes::All().size(), 12u) << "built once";
}
