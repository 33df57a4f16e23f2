/*
 * Runs the help viewer through start-up, files handed over by request or by drop, the Edit menu
 * and closing, and judges the page mostly by the plain text of its view. OpenURL only notes which
 * page is wanted; the view loads it later and takes just the newest, so the tests call Shown
 * before they read the text. Most tests get their window from Start, while one calls EarlyStartup
 * and LateStartup itself to hand over files between the two.
 */
#include "tests/guidebrows/ViewerTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "guidebrows/FileTypeGroup1.h"
#include "guidebrows/MainMenuBar.h"
#include "platform/files/FileType.h"
#include "platform/files/Files.h"
#include "platform/desktop/System.h"
#include "tests/platform/FileDragDriver.h"

using guidebrows::MW;
using guidebrows_test::Viewer;
namespace fs = std::filesystem;

namespace {

// Only visible windows count, so a hidden one with the same title does not add to the number.
int HelpWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() && w->windowTitle() == "Help";
    return n;
}

}  // namespace

TEST_F(Viewer, StartUpOpensOneFixedHelpWindowShowingTheStartPage) {
    MW& w = Start();
    EXPECT_EQ(HelpWindows(), 1);
    EXPECT_EQ(w.Title(), "Help");
    EXPECT_EQ(w.Width(), 600);
    EXPECT_EQ(w.Height(), 700);
    QWidget* top = w.TopLevel();
    // Equal smallest and largest sizes are what keep a Qt window from being resized.
    EXPECT_EQ(top->minimumSize(), top->maximumSize()) << "not resizable";
    const Qt::WindowFlags flags = top->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    platform::HTMLView& view = w.Guidebrowser();
    EXPECT_EQ(view.Bounds().left, 0);
    EXPECT_EQ(view.Bounds().top, 0);
    EXPECT_EQ(view.Width(), 600);
    // The window is 700 high, which leaves 20 pixels below the view; the drop test uses that band
    // at y = 690.
    EXPECT_EQ(view.Height(), 680) << "a band of bare window stays below the view";
    EXPECT_EQ(view.File(), platform::Files::FolderForEmptyPath() / "Index.html");
    const std::string page = view.PlainText();
    for (const char* part : {"Tintwell ヘルプ", "タブページ", "プレビュー", "スポイト", "メモリースウォッチ", "ミキサー",
                             "音声", "リセット", "キー操作", "Ctrl＋クリック", "Shift＋ドラッグ", "Alt"})
        EXPECT_NE(page.find(part), std::string::npos) << part;
    EXPECT_TRUE(view.HasFocus()) << "the view is first in the tab order";
}

TEST_F(Viewer, TheApplicationHasVersionOneMenuBarOneFileTypeAndQuitsOnCloseFromItsOpen) {
    MW& w = Start();
    guidebrows::App& app = guidebrows::startup::TheApp();
    EXPECT_EQ(app.Version(), "1.0.0");
    EXPECT_EQ(app.GetMenuBar(), &guidebrows::MainMenuBar::Shared());
    (void)w;
    // This stops the test if the list is not exactly one long, as the next check reads its first
    // element.
    ASSERT_EQ(guidebrows::FileTypeGroup1::AllFileTypes().size(), 1u);
    const platform::FileType* html = guidebrows::FileTypeGroup1::Html();
    ASSERT_EQ(guidebrows::FileTypeGroup1::AllFileTypes()[0], html);
    EXPECT_EQ(html->Name, "text/html");
    EXPECT_EQ(html->Extensions, ".html;.htm");
    EXPECT_EQ(html->MacType, "TEXT");
    EXPECT_EQ(html->MimeType, "text/html");
    EXPECT_FALSE(html->Imported);
    EXPECT_EQ(html->ConformsTo, "public.text");
    EXPECT_EQ(html->UTI, "public.html");
    // Counted and not just looked up, so that registering the type twice would fail.
    int registered = 0;
    for (const auto& t : platform::RegisteredFileTypes()) registered += t.Name == "text/html";
    EXPECT_EQ(registered, 1);

    // Start-up alone leaves AutoQuit off; Event_Open turns it on. A test that needs closing to end
    // the program has to call Event_Open first.
    EXPECT_FALSE(app.AutoQuit());
    app.Event_Open();
    EXPECT_TRUE(app.AutoQuit());
}

TEST_F(Viewer, HandedOverFilesReplaceThePageInTheSameWindowAndARequestWithoutOneMakesNone) {
    // LateStartup is held back until the files are in, so the window can only come from the file
    // request.
    guidebrows::startup::EarlyStartup();
    guidebrows::App& app = guidebrows::startup::TheApp();
    app.Event_OpenDocument({});
    EXPECT_EQ(MW::Current(), nullptr) << "a request without a file makes no window";

    const fs::path a = Write("a.html", "<p>page A</p>"), b = Write("b.txt", "plain B");
    app.Event_OpenDocument(a);
    MW* w = MW::Current();
    ASSERT_NE(w, nullptr) << "a file with no window open makes the window";
    Shown(*w);
    EXPECT_EQ(w->Guidebrowser().PlainText(), "page A");
    app.Event_OpenDocument(b);
    Shown(*w);
    EXPECT_EQ(MW::Current(), w);
    EXPECT_EQ(w->Guidebrowser().PlainText(), "plain B") << "any file, no type check";
    // The rest of start-up finds the window already there and keeps it, without opening a second
    // one.
    guidebrows::startup::LateStartup();
    EXPECT_EQ(MW::Current(), w);
    EXPECT_EQ(HelpWindows(), 1);
}

TEST_F(Viewer, OpeningTheShownFileAgainReloadsIt) {
    MW& w = Start();
    const fs::path page = Write("page.html", "<p>old</p>");
    w.OpenURL(page);
    // The old page has to be shown before the file is rewritten. Otherwise the first request would
    // be replaced unread, and the new text would appear without any reload.
    Shown(w);
    Write("page.html", "<p>new</p>");
    w.OpenURL(page);
    Shown(w);
    EXPECT_EQ(w.Guidebrowser().PlainText(), "new");
}

// Only the last page stays shown: pages handed over before the view came to show them are
// never read, and a drop in between wins over what was handed before it.
TEST_F(Viewer, FilesHandedOverFasterThanShownAreSkippedUnreadForTheNewest) {
    MW& w = Start();
    const fs::path missing = dir / "missing.html", last = Write("last.html", "<p>last page</p>");
    const fs::path dropped = Write("dropped.html", "<p>dropped</p>");
    // Reading the missing file would leave a message on standard error, so an empty capture proves
    // that none of the fifty requests was read.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 50; ++i) w.OpenURL(missing);
    w.OpenURL(last);
    // The requests have been made but the event loop has not run, so the start page is still
    // there.
    EXPECT_EQ(w.Guidebrowser().File(), platform::Files::FolderForEmptyPath() / "Index.html") << "shown at once";
    Shown(w);
    EXPECT_EQ(w.Guidebrowser().PlainText(), "last page");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a page replaced before it showed was read";

    // This request is still waiting when the drop comes, so the dropped file has to take its
    // place.
    w.OpenURL(missing);
    EXPECT_NE(testing_support::DropFiles(w.Surface(), {300, 300}, {dropped}), nullptr);
    Shown(w);
    EXPECT_EQ(w.Guidebrowser().PlainText(), "dropped");
}

// The Edit items run the view's own actions and report them as not handled; Clear, Cut
// and Paste leave the page as it is, and nothing serves Undo.
TEST_F(Viewer, EditItemsActOnTheViewAndNeverEmptyThePage) {
    MW& w = Start();
    platform::HTMLView& view = w.Guidebrowser();
    const std::string page = view.PlainText();
    ASSERT_FALSE(page.empty());
    ASSERT_TRUE(view.HasFocus());
    for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll", "FileQuit"})
        EXPECT_TRUE(Item(w, name)->isEnabled()) << name;
    EXPECT_FALSE(Item(w, "EditUndo")->isEnabled());

    // With a known text on the clipboard and the whole page selected, a Cut that worked would show
    // twice: the clipboard would change and the page would lose its text.
    platform::Clipboard::SetText("kept");
    Item(w, "EditSelectAll")->trigger();
    EXPECT_EQ(view.SelectedText(), page);
    Item(w, "EditCut")->trigger();
    Item(w, "EditClear")->trigger();
    EXPECT_EQ(platform::Clipboard::Text(), "kept");
    EXPECT_EQ(view.PlainText(), page);
    // Copy comes after Cut and Clear, so the page text on the clipboard can only be its doing.
    Item(w, "EditCopy")->trigger();
    EXPECT_EQ(platform::Clipboard::Text(), page);
    platform::Clipboard::SetText("pasted");
    Item(w, "EditPaste")->trigger();
    EXPECT_EQ(view.PlainText(), page);
    for (const char* name : {"EditClear", "EditCopy", "EditCut", "EditPaste", "EditSelectAll"})
        EXPECT_FALSE(view.HandleMenu(name)) << name;
    // Undo is asked for at the view, the window and the application in turn, as a handler at any
    // of them would serve the item.
    EXPECT_FALSE(view.HasMenuHandler("EditUndo"));
    EXPECT_FALSE(w.HandleMenu("EditUndo"));
    EXPECT_FALSE(guidebrows::startup::TheApp().HandleMenu("EditUndo"));
}

TEST_F(Viewer, ADropOnTheWindowShowsTheFirstFileOnly) {
    MW& w = Start();
    const fs::path a = Write("a.html", "<p>dropped A</p>"), b = Write("b.html", "<p>dropped B</p>");
    const fs::path picture = Write("notes.txt", "no markup here");
    // Two files are dropped at once and the first in the list is shown; the second stays out until
    // it is dropped by itself below.
    EXPECT_NE(testing_support::DropFiles(w.Surface(), {300, 300}, {a, b}), nullptr);
    Shown(w);
    EXPECT_EQ(w.Guidebrowser().PlainText(), "dropped A");
    // The band below the view is the window's own.
    EXPECT_NE(testing_support::DropFiles(w.Surface(), {300, 690}, {b}), nullptr);
    Shown(w);
    EXPECT_EQ(w.Guidebrowser().PlainText(), "dropped B");
    EXPECT_NE(testing_support::DropFiles(w.Surface(), {300, 300}, {picture}), nullptr);
    Shown(w);
    EXPECT_EQ(w.Guidebrowser().PlainText(), "no markup here");
    EXPECT_EQ(HelpWindows(), 1);
}

TEST_F(Viewer, ClosingTheWindowEndsTheEventLoopWithCodeZero) {
    MW& w = Start();
    // Turns AutoQuit on, without which closing the window would not end the loop.
    guidebrows::startup::TheApp().Event_Open();
    QEventLoop loop;  // stands in for the program's event loop
    // The zero timer fires once exec is running. Closing before that would ask to quit while there
    // is no loop to end.
    QTimer::singleShot(0, [&] { w.Close(); });
    // If closing does not end the loop, this does after five seconds, and the code 99 makes the
    // test fail instead of hanging.
    QTimer::singleShot(5000, [&] { loop.exit(99); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_FALSE(w.IsOpen());
}
