#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTcpServer>
#include <QTextBrowser>
#include <QTest>
#include <QTextCursor>
#include <QTextLayout>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <zlib.h>

#include "platform/HTMLView.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "platform/html/PlainText.h"
#include "tests/platform/FileDragDriver.h"
#include "tests/support/Pages.h"
#include "tests/support/TestWindow.h"

using namespace platform;
namespace fs = std::filesystem;
using testing_support::Pump;
using testing_support::Repeat;

namespace {

// Ends the test program when the call has not returned in time: a hang shows as a
// failure with its name, not as a time-out of the whole test.
template <class F>
void ReturnsWithin(std::chrono::seconds limit, const std::string& what, F&& call) {
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done) {
            if (std::chrono::steady_clock::now() > until) {
                std::printf("HANG: %s did not return\n", what.c_str());  // stderr may be captured
                std::fflush(stdout);
                std::_Exit(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    call();
    done = true;
    watchdog.join();
}

int Lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// Until the view shows what it was asked for last: a page is laid out off the window's thread
// and comes when it is done, later under load. A view not in a window yet loads when it is.
void WaitShown(HTMLView& view) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (view.Loading() && std::chrono::steady_clock::now() < until) Pump(5);
    ASSERT_FALSE(view.Loading()) << "the page did not show within 2 minutes";
}
void Show(HTMLView& view, const fs::path& file) {
    view.LoadPage(file);
    WaitShown(view);
}

// How many of the picture's pixels are pure red.
int Reds(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(255, 0, 0);
    return n;
}

class ViewWindow : public Window {
public:
    ViewWindow() {
        SetFixedSize(300, 240);
        Add("View", view);
        view.SetBounds({0, 0, 300, 220});
    }
    void Event_DropObject(DragItem& item, int64_t action) override {
        dropped = item.Files();
        droppedAction = action;
    }
    HTMLView view;
    std::vector<fs::path> dropped;
    int64_t droppedAction = -1;
};

struct HTMLViewTest : ::testing::Test {
    fs::path dir;
    ViewWindow w;
    QTcpServer remote;  // what a page might try to reach

    void SetUp() override {
        HTMLView::SetLayoutProgram(TW_LAYOUT_PROGRAM);
        char name[] = "/tmp/tw-htmlview-XXXXXX";
        dir = mkdtemp(name);
        ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
        fs::create_symlink(dir / "fifo", dir / "fifo-link.html");
        std::ofstream(dir / "big.html").close();
        fs::resize_file(dir / "big.html", std::uintmax_t(1) << 30);  // sparse: no disk used
        fs::create_directory(dir / "folder");
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        ASSERT_TRUE(red.save(QString::fromStdString((dir / "red.png").string())));
        ASSERT_TRUE(remote.listen(QHostAddress::LocalHost));
        w.Open();
    }
    void TearDown() override {
        // Pages dropped while laid out, and those being freed, finish before the next test.
        while (HTMLView::Busy()) Pump(5);
        HTMLView::SetLayoutLimits(10, std::size_t(768) << 20);
        fs::remove_all(dir);
    }

    fs::path Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    }
    std::string Remote(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(remote.serverPort()) + path;
    }
    QWidget* Browser() { return w.view.Widget(); }
    // Lays the page out and paints it, which is when its pictures are asked for.
    QImage Paint() {
        Pump(20);
        return Browser()->grab().toImage();
    }
    bool Contacted() {
        Pump(50);
        return remote.hasPendingConnections() || remote.waitForNewConnection(100);
    }
};

}  // namespace

// Pages that try what a page must not do here: each shows its text, runs and fetches
// nothing, and returns at once however its pictures and style sheets are named.
TEST_F(HTMLViewTest, HostilePagesShowTheirTextActOnNothingAndNeverHang) {
    struct Case {
        const char* what;
        std::string body;
        const char* hidden;  // text that must not show
    };
    const Case cases[] = {
        {"a script", "<script>document.write('INJECTED')</script>", "INJECTED"},
        {"a remote picture and style sheet",
         "<img src='" + Remote("/x.png") + "'><link rel='stylesheet' type='text/css' href='" + Remote("/s.css") + "'>", ""},
        {"a form", "<form action='" + Remote("/post") + "' method='post'><input name='q' value='secret'>"
                   "<input type='submit' value='Send'></form>", "secret"},
        {"a picture naming a FIFO", "<img src='fifo'>", ""},
        {"a picture naming a FIFO by its full path", "<img src='" + (dir / "fifo").string() + "'>", ""},
        {"a picture naming a link to a FIFO", "<img src='fifo-link.html'>", ""},
        {"a picture naming /dev/zero", "<img src='/dev/zero'>", ""},
        {"a picture naming a 1 GB file", "<img src='big.html'>", ""},
        {"a style sheet naming a FIFO", "<link rel='stylesheet' type='text/css' href='fifo'>", ""},
        {"a style sheet naming /dev/zero", "<link rel='stylesheet' type='text/css' href='/dev/zero'>", ""},
        {"a picture named by a file URL of another host", "<img src='file://example.org/share/x.png'>", ""},
        {"a huge missing picture", "<img src='missing.png' width='100000' height='100000'>", ""},
    };
    for (const Case& c : cases) {
        const fs::path page = Write("page.html", "<html><body><p>visible text</p>" + c.body + "</body></html>");
        ReturnsWithin(std::chrono::seconds(10), c.what, [&] {
            w.view.LoadPage(page);
            Paint();
        });
        WaitShown(w.view);
        Paint();
        const std::string text = w.view.PlainText();
        EXPECT_NE(text.find("visible text"), std::string::npos) << c.what << ": " << text;
        if (*c.hidden) EXPECT_EQ(text.find(c.hidden), std::string::npos) << c.what << ": " << text;
        EXPECT_FALSE(Contacted()) << c.what << " reached the network";
    }
}

// What cannot be shown leaves the page shown, loaded or reached by a link, with one line on
// stderr that names it.
TEST_F(HTMLViewTest, AFileThatCannotBeShownLeavesThePageShownAndSaysSoInOneLine) {
    // As root, permissions do not keep a file from being read; this file fails at reading.
    fs::path unreadable = "/proc/self/mem";
    if (geteuid() != 0) {
        unreadable = Write("unreadable.html", "<p>secret</p>");
        fs::permissions(unreadable, fs::perms::none);
    }
    const struct {
        const char* what;
        fs::path file;
    } cases[] = {
        {"a missing file", dir / "missing.html"},
        {"an unreadable file", unreadable},
        {"a FIFO", dir / "fifo"},
        {"a link to a FIFO", dir / "fifo-link.html"},
        {"/dev/zero", "/dev/zero"},
        {"a device", "/dev/null"},
        {"a 1 GB file", dir / "big.html"},
        {"a folder", dir / "folder"},
    };
    const fs::path good = Write("good.html", "<p>shown before</p>");
    auto* browser = qobject_cast<QTextBrowser*>(Browser());
    ASSERT_NE(browser, nullptr);
    for (const bool byLink : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (byLink ? ", by a link" : ""));
            Show(w.view, good);
            ASSERT_EQ(w.view.PlainText(), "shown before");
            testing::internal::CaptureStderr();
            ReturnsWithin(std::chrono::seconds(10), c.what, [&] {
                if (byLink)
                    emit browser->anchorClicked(QUrl::fromLocalFile(QString::fromStdString(c.file.string())));
                else
                    w.view.LoadPage(c.file);
                Paint();
            });
            WaitShown(w.view);
            Paint();
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(w.view.PlainText(), "shown before");
            EXPECT_EQ(w.view.File(), good);
            EXPECT_EQ(Lines(err), 1) << err;
            EXPECT_NE(err.find(c.file.string()), std::string::npos) << err;
        }
    }
}

TEST_F(HTMLViewTest, PicturesNextToThePageAreShownAndAPictureFileIsShownAsAPicture) {
    const auto page = Write("pic.html", "<p>a</p><img src='red.png' width='40' height='40'>");
    Show(w.view, page);
    EXPECT_GE(Reds(Paint()), 40 * 40);
    Show(w.view, dir / "red.png");
    EXPECT_GE(Reds(Paint()), 8 * 8);
}

TEST_F(HTMLViewTest, TextWithoutMarkupKeepsItsLinesAndUtf8IsTheDefault) {
    Show(w.view, Write("notes.txt", "一行目\n<二行目>\n"));
    EXPECT_EQ(w.view.PlainText(), "一行目\n<二行目>\n");
    Show(w.view, Write("nometa.html", "<p>日本語のページ</p>"));
    EXPECT_EQ(w.view.PlainText(), "日本語のページ");
}

TEST_F(HTMLViewTest, LoadingTheShownFileAgainReloadsIt) {
    const auto page = Write("page.html", "<p>first</p>");
    Show(w.view, page);
    Write("page.html", "<p>second</p>");
    Show(w.view, page);
    EXPECT_EQ(w.view.PlainText(), "second");
    EXPECT_EQ(w.view.File(), page);
}

TEST_F(HTMLViewTest, LocalLinksOpenInTheViewOtherLinksAreNotFollowed) {
    const auto start = Write("start.html", "<p id='top'>start</p>");
    const auto next = Write("next.html", "<p>next page</p>");
    auto* browser = qobject_cast<QTextBrowser*>(Browser());
    ASSERT_NE(browser, nullptr);
    Show(w.view, start);
    emit browser->anchorClicked(QUrl(QString::fromStdString(Remote("/page.html"))));
    emit browser->anchorClicked(QUrl("mailto:someone@example.org"));
    EXPECT_EQ(w.view.File(), start);
    EXPECT_FALSE(Contacted());
    emit browser->anchorClicked(QUrl("#top"));
    EXPECT_EQ(w.view.PlainText(), "start");
    emit browser->anchorClicked(QUrl("next.html"));
    EXPECT_EQ(w.view.File(), next);
    WaitShown(w.view);
    EXPECT_EQ(w.view.PlainText(), "next page");
}

// The view's own actions: copy and select all work on the page, the editing ones change
// nothing of it, and each reports the command as not handled.
TEST_F(HTMLViewTest, EditActionsCopyAndSelectButNeverChangeThePage) {
    Show(w.view, Write("page.html", "<h1>Title</h1><p>Body text</p>"));
    const std::string page = w.view.PlainText();
    Clipboard::SetText("before");
    EXPECT_FALSE(w.view.SelectAllAction());
    EXPECT_EQ(w.view.SelectedText(), page);
    EXPECT_FALSE(w.view.CutAction());
    EXPECT_EQ(Clipboard::Text(), "before");
    EXPECT_FALSE(w.view.CopyAction());
    EXPECT_EQ(Clipboard::Text(), page);
    Clipboard::SetText("pasted");
    EXPECT_FALSE(w.view.PasteAction());
    EXPECT_FALSE(w.view.ClearAction());
    EXPECT_EQ(w.view.PlainText(), page);
}

TEST_F(HTMLViewTest, DropsOnTheViewReachTheWindowUnlessTheViewRefusesThem) {
    const auto a = Write("a.html", "a"), b = Write("b.html", "b");
    int enters = 0;
    bool refuse = false;
    w.view.DragEnter = [&](DragItem& item, int64_t) {
        ++enters;
        EXPECT_EQ(item.FolderItem(), a);
        return refuse;
    };
    const QPoint overView(150, 100);
    // Neither takes files yet: the drop is refused.
    EXPECT_EQ(testing_support::DropFiles(w.Surface(), overView, {a, b}), nullptr);
    EXPECT_EQ(enters, 0);

    w.view.AcceptFileDrop("all");
    w.AcceptFileDrop("All");
    EXPECT_NE(testing_support::DropFiles(w.Surface(), overView, {a, b}), nullptr);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(w.dropped, (std::vector<fs::path>{a, b}));
    EXPECT_EQ(w.droppedAction, int64_t(Qt::CopyAction));

    // Below the view, the window takes files itself; over a view that refuses them, nothing does.
    w.dropped.clear();
    EXPECT_NE(testing_support::DropFiles(w.Surface(), QPoint(150, 230), {b}), nullptr);
    EXPECT_EQ(w.dropped, (std::vector<fs::path>{b}));
    refuse = true;
    w.dropped.clear();
    EXPECT_EQ(testing_support::DropFiles(w.Surface(), overView, {a}), nullptr);
    EXPECT_EQ(enters, 2);
    EXPECT_TRUE(w.dropped.empty());

    // A drag of something that is no local file is not taken.
    w.dropped.clear();
    EXPECT_EQ(testing_support::DropUrls(w.Surface(), overView, {QUrl(QString::fromStdString(Remote("/x.html")))}),
              nullptr);
    EXPECT_TRUE(w.dropped.empty());
    EXPECT_FALSE(Contacted());
}

namespace {

// AddressSanitizer keeps freed memory aside: what the process holds says nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapFiguresApply = false;
#else
constexpr bool kHeapFiguresApply = true;
#endif

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The most the process held since the last ForgetPeak, which says whether the kernel
// let it start counting anew.
bool ForgetPeak() { return bool(std::ofstream("/proc/self/clear_refs") << "5" << std::flush); }
long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;)
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb * 1024;
        }
    return 0;
}

}  // namespace

// A copy offers the selection as text, plain and HTML, and nothing else: no rendering that
// would read the files the page names, however they are named.
TEST_F(HTMLViewTest, ACopyOffersTextAndNeverReadsWhatThePageNames) {
    Write("secret.txt", "SECRET-BYTES");
    const auto page = Write("copy.html",
                            "<p>copied text</p><img src='secret.txt'><img src='fifo'><img src='/dev/zero'>"
                            "<img src='/dev/urandom'><img src='red.png'>");
    Show(w.view, page);
    Paint();
    w.view.SelectAllAction();
    ReturnsWithin(std::chrono::seconds(2), "a copy and reading it back", [&] {
        w.view.CopyAction();
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(mime, nullptr);
        EXPECT_EQ(mime->formats(), (QStringList{"text/plain", "text/html"}));
        for (const QString& format : {QStringLiteral("text/plain"), QStringLiteral("text/html"),
                                      QStringLiteral("application/vnd.oasis.opendocument.text")}) {
            const QByteArray data = mime->data(format);
            EXPECT_FALSE(data.contains("SECRET-BYTES")) << format.toStdString();
        }
        EXPECT_TRUE(mime->data("text/plain").contains("copied text"));
        EXPECT_TRUE(mime->data("text/html").contains("copied text"));
        EXPECT_TRUE(mime->data("application/vnd.oasis.opendocument.text").isEmpty());
    });
}

// A page's relative names are its own folder's, whatever bytes that folder's name has, and
// not the working directory's.
TEST_F(HTMLViewTest, RelativeNamesResolveInThePagesFolderWhateverItsName) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    fs::copy_file(dir / "red.png", elsewhere / "here.png");
    const fs::path cwd = fs::current_path();
    fs::current_path(elsewhere);  // a picture there must not show for a page elsewhere
    auto reds = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    };
    for (const std::string folder : {"plain", "with space & ü", "bytes-\xff\xfe-not-utf8", "名前"}) {
        const fs::path at = dir / folder;
        fs::create_directory(at);
        fs::copy_file(dir / "red.png", at / "red.png");
        std::ofstream(at / "next.html") << "<p>next page</p>";
        std::ofstream(at / "page.html") << "<p>page</p><img src='red.png' width='40' height='40'>"
                                           "<img src='here.png' width='40' height='40'>";
        Show(w.view, at / "page.html");
        const int shown = reds(Paint());
        EXPECT_GE(shown, 40 * 40) << folder;
        EXPECT_LT(shown, 2 * 40 * 40) << folder << ": a picture of the working directory shows";
        emit qobject_cast<QTextBrowser*>(Browser())->anchorClicked(QUrl("next.html"));
        EXPECT_EQ(w.view.File(), at / "next.html") << folder;
        WaitShown(w.view);
        EXPECT_EQ(w.view.PlainText(), "next page") << folder;
    }
    fs::current_path(cwd);
}

// Small pages that would keep the engine busy for seconds or minutes: each is shown as its
// plain text at once, with one line on stderr that names it.
TEST_F(HTMLViewTest, PagesPastTheLimitsShowAsPlainTextAtOnce) {
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"tables 20 deep", Repeat("<table><tr><td>", 20) + "cell"},
        {"200000 items in one list", "<ul>" + Repeat("<li>x", 200000) + "</ul>"},
        {"100000 cells in one table", "<table>" + Repeat("<tr><td>x</td><td>y</td></tr>", 50000) + "</table>"},
        {"tables 8 deep, 3700 times",
         Repeat(Repeat("<table><tr><td>", 8) + "x" + Repeat("</td></tr></table>", 8), 3700)},
        {"20000 nested div", Repeat("<div>", 20000)},
        {"100000 nested b", Repeat("<b>", 100000)},
        {"100000 nested lists", Repeat("<ul><li>", 100000)},
        {"a run of 200000 letters", "<p>" + std::string(200000, 'w') + "</p>"},
        {"a paragraph of 2 million characters", "<p>" + Repeat("word ", 400000) + "</p>"},
        {"10000 pictures", Repeat("<img src='red.png'>", 10000)},
    };
    for (const auto& c : cases) {
        const fs::path page = Write("deep.html", "<html><body><p>marker</p>" + c.body + "</body></html>");
        testing::internal::CaptureStderr();
        ReturnsWithin(std::chrono::seconds(10), c.what, [&] {
            w.view.LoadPage(page);
            Paint();
        });
        WaitShown(w.view);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
        EXPECT_NE(err.find("as plain text"), std::string::npos) << c.what << ": " << err;
        EXPECT_NE(err.find(page.string()), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(w.view.PlainText().rfind("marker", 0), 0u) << c.what;
    }
}

// Pages that the text engine would read otherwise than the check, or whose style would cost
// it too much: each shows at once, as a page, from what the check read; style past its
// budget is left out, with one line on stderr.
TEST_F(HTMLViewTest, PagesShowAsTheCheckReadThemWithTheirStyleWithinBounds) {
    std::string classes = "<style>", classed;
    for (int i = 0; i < 30000; ++i) classes += ".c" + std::to_string(i) + "{color:red}\n";
    for (int i = 0; i < 30000; ++i) classed += "<p class=c" + std::to_string(i) + ">x</p>";
    std::string descendants = "<style>", deep = Repeat("<div>", 200);
    for (int i = 0; i < 10000; ++i) descendants += "div div div div div div div div .c" + std::to_string(i) + "{color:red}\n";
    for (int i = 0; i < 500; ++i) deep += "<p class=c" + std::to_string(i) + ">x</p>";
    std::string linkedRules;
    for (int i = 0; i < 30000; ++i) linkedRules += ".c" + std::to_string(i) + "{color:red}";
    Write("rules.css", linkedRules);
    Write("far.css", "p { margin-top: 20000000px }");
    Write("heading.css", "h1 { margin-top: 9000px }");
    // Past 31 elements, eight lengths of 10,000 px on each would pass 2.5 million px.
    const std::string elements = Repeat("<b></b>", 200);
    const struct {
        const char* what;
        std::string page;
        std::string text;  // what the page shows first
        const char* said;  // part of the one line on stderr; empty: none
        double top = 0;    // the first paragraph's top margin, px, when not 0
    } cases[] = {
        {"a single-quoted attribute ending in a backslash",
         "<span title='\\' x='>" + Repeat("<table><tr><td>", 30) + "x'>end", "end", ""},
        {"repeated body tags", "<html><body>" + Repeat("<body>", 100000) + "x", "x", ""},
        {"tags inside an unclosed style", "<p>x</p><style>" + Repeat("<div>\n", 100000), "x", ""},
        {"margins past the layout's range", "<p style=\"margin-top:20000000px\">a</p><p style=\"margin-top:20000000px\">b</p>",
         "a\nb", ""},
        {"a style element's margins past it", "<style>p { margin-top: 2e7px }</style><p>a</p><p>b</p>", "a\nb", ""},
        {"a style element's margins past it, written in entities",
         "<style>p { margin-top: &#50;&#101;&#55;px }</style><p>a</p><p>b</p>", "a\nb", ""},
        {"a linked sheet's margins past it", "<link rel='stylesheet' type='text/css' href='far.css'><p>a</p><p>b</p>",
         "a\nb", ""},
        {"a style element's margin on one of many elements", "<style>h1 { margin-top: 9000px }</style><h1>a</h1>" + elements,
         "a", "", 9000},
        {"a linked sheet's margin on one of many elements",
         "<link rel='stylesheet' type='text/css' href='heading.css'><h1>a</h1>" + elements, "a", "", 9000},
        {"a style element's margins past the range on many paragraphs",
         "<style>p { margin-top: 2e7px }</style>" + Repeat("<p>a</p>", 20000), "a\na", ""},
        // 205 px each are within range, but 8 million px in all stalled the layout for minutes.
        {"markup margins of 8 million px in all", Repeat("<p style=\"margin-top:205px\">a</p>", 40000), "a\na", ""},
        {"cell padding past it", "<table cellpadding=20000000 border=20000000><tr><td>a</td></tr></table><p>b</p>", "\na", ""},
        {"30000 class rules over 30000 paragraphs", classes + "</style>" + classed, "x", "without its style sheets"},
        {"10000 descendant rules over deep paragraphs", descendants + "</style>" + deep, "x", "without its style sheets"},
        {"30000 linked rules over 30000 paragraphs",
         "<link rel='stylesheet' type='text/css' href='rules.css'>" + classed, "x", "rules.css"},
        {"33 style elements", Repeat("<style>p{color:red}</style>", 33) + "<p>x</p>", "x", "without some of its style sheets"},
        {"style attributes past a megabyte", Repeat("<p style='color:red;" + std::string(1000, ' ') + "'>x</p>", 1100),
         "x", "without some of its style attributes"},
    };
    for (const auto& c : cases) {
        const fs::path page = Write("page.html", c.page);
        testing::internal::CaptureStderr();
        ReturnsWithin(std::chrono::seconds(10), c.what, [&] {
            w.view.LoadPage(page);
            Paint();
        });
        WaitShown(w.view);
        EXPECT_FALSE(w.view.LaidOutAgain()) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("as plain text"), std::string::npos) << c.what << ": " << err;
        if (*c.said) {
            EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
            EXPECT_NE(err.find(c.said), std::string::npos) << c.what << ": " << err;
        } else {
            EXPECT_EQ(err, "") << c.what;
        }
        EXPECT_EQ(w.view.PlainText().substr(0, c.text.size()), c.text) << c.what;
        if (c.top > 0) {
            auto* browser = qobject_cast<QTextBrowser*>(Browser());
            ASSERT_TRUE(browser);
            EXPECT_EQ(browser->document()->firstBlock().blockFormat().topMargin(), c.top) << c.what;
        }
    }
}

// The check reads a page as the view shows it, whatever its charset, also when its bytes
// are not what it claims: what fits shows as a page, what does not as its text.
TEST_F(HTMLViewTest, PagesAreCheckedInTheTextTheViewShowsWhateverTheirCharset) {
    const std::string run(200000, 'w');
    const struct {
        const char* what;
        std::string head, marker, shown;
    } cases[] = {
        {"UTF-8", "", "日本", "日本"},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF", "日本", "日本"},
        {"Latin-1 by its meta tag", "<meta charset=\"iso-8859-1\">", "caf\xE9", "café"},
        {"UTF-8 with a stray byte", "", "x\xFFy", "x\uFFFDy"},
    };
    for (const auto& c : cases) {
        Show(w.view, Write("fits.html", c.head + "<html><body><p>" + c.marker + "</p></body></html>"));
        EXPECT_EQ(w.view.PlainText(), c.shown) << c.what;
        testing::internal::CaptureStderr();
        Show(w.view, Write("over.html", c.head + "<html><body><p>" + c.marker + "</p><p>" + run + "</p></body></html>"));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("as plain text"), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(w.view.PlainText().rfind(c.shown, 0), 0u) << c.what << ": " << w.view.PlainText().substr(0, 20);
    }
}

// A picture named under many names is decoded once; the pictures of one page have a pixel
// budget, and a picture past it shows as missing, said once.
TEST_F(HTMLViewTest, PicturesAreDecodedOncePerFileWithinAPixelBudget) {
    QImage big(3000, 3000, QImage::Format_RGB32);
    big.fill(QColor(0, 0, 255));
    ASSERT_TRUE(big.save(QString::fromStdString((dir / "big.png").string())));
    ASSERT_TRUE(big.save(QString::fromStdString((dir / "big2.png").string())));
    Show(w.view, Write("empty.html", "<p>empty</p>"));
    Paint();
    const long before = ResidentBytes();
    std::string names;
    for (int i = 0; i < 100; ++i) names += "<img src='big.png?" + std::to_string(i) + "'>";
    Show(w.view, Write("many.html", "<p>many</p>" + names));
    Paint();
    if (kHeapFiguresApply) EXPECT_LT(ResidentBytes() - before, 100L << 20) << "a picture under 100 names";

    testing::internal::CaptureStderr();
    Show(w.view, Write("two.html", "<img src='big.png'><img src='big2.png'><img src='big2.png?again'>"));
    Paint();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_NE(err.find("big2.png"), std::string::npos) << err;
}

namespace {

void Put32(std::string& out, uint32_t v, bool bigEndian) {
    for (int i = 0; i < 4; ++i) out += char(v >> (bigEndian ? 24 - 8 * i : 8 * i));
}
void Put16(std::string& out, uint16_t v) { out += char(v), out += char(v >> 8); }

// A black PNG of one bit of grey a pixel, or in colour of eight bits a channel with alpha:
// millions of pixels in a few kilobytes.
enum class Bits { Grey1, Rgba8 };
std::string BlackPng(uint32_t width, uint32_t height, Bits bits) {
    std::string png = "\x89PNG\r\n\x1a\n";
    auto chunk = [&](const char* kind, const std::string& data) {
        const std::string body = kind + data;
        Put32(png, uint32_t(data.size()), true);
        png += body;
        Put32(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))), true);
    };
    std::string header;
    Put32(header, width, true);
    Put32(header, height, true);
    header += bits == Bits::Grey1 ? std::string("\x01\x00\x00\x00\x00", 5) : std::string("\x08\x06\x00\x00\x00", 5);
    chunk("IHDR", header);
    // Deflated a row at a time: the rows whole would take as much as the picture.
    std::string row(1 + (bits == Bits::Grey1 ? (width + 7) / 8 : width * 4), '\0'), packed, out(1 << 16, '\0');
    z_stream z{};
    deflateInit(&z, 9);
    for (uint32_t y = 0; y < height; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = uInt(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            packed.append(out, 0, out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", packed);
    chunk("IEND", "");
    return png;
}

// An icon (kind 1) or cursor (kind 2) file whose one directory entry gives a size of its
// own (0 stands for 256) for the PNG it holds.
std::string IconOf(const std::string& png, uint16_t kind, uint8_t saysWidth, uint8_t saysHeight) {
    std::string icon;
    Put16(icon, 0);
    Put16(icon, kind);
    Put16(icon, 1);
    icon += char(saysWidth), icon += char(saysHeight), icon += std::string(2, '\0');
    Put16(icon, 1);   // planes
    Put16(icon, 32);  // bits a pixel
    Put32(icon, uint32_t(png.size()), false);
    Put32(icon, 6 + 16, false);
    return icon + png;
}

}  // namespace

// Pictures whose header gives a size far below what they decode to count by what they
// decode to: what passes what is left of the page's budget is not kept, nor decoded past
// it, and is said once; a small picture beside them still shows.
TEST_F(HTMLViewTest, PicturesAreCountedByWhatTheyDecodeTo) {
    const std::string huge = BlackPng(5600, 5600, Bits::Grey1), large = BlackPng(3000, 3000, Bits::Grey1);
    Write("lying.ico", IconOf(huge, 1, 1, 1));
    Write("lying.cur", IconOf(huge, 2, 1, 1));
    Write("256.ico", IconOf(huge, 1, 0, 0));
    Write("colour.ico", IconOf(BlackPng(5600, 5600, Bits::Rgba8), 1, 1, 1));
    Write("large1.ico", IconOf(large, 1, 1, 1));
    Write("large2.ico", IconOf(large, 1, 1, 1));
    std::string eight;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "lying" + std::to_string(i) + ".ico";
        Write(name, IconOf(huge, 1, 1, 1));
        eight += "<img src='" + name + "'>";
    }
    const struct {
        const char* what;
        std::string pictures;
        const char* over;  // the first picture past the budget
    } cases[] = {
        {"an icon that says 1 x 1 of 5600 x 5600", "<img src='lying.ico'>", "lying.ico"},
        {"a cursor that says 1 x 1 of 5600 x 5600", "<img src='lying.cur'>", "lying.cur"},
        {"an icon that says 256 x 256 of 5600 x 5600", "<img src='256.ico'>", "256.ico"},
        {"an icon that says 1 x 1 of 5600 x 5600 in colour", "<img src='colour.ico'>", "colour.ico"},
        {"two icons that say 1 x 1 of 3000 x 3000 each", "<img src='large1.ico'><img src='large2.ico'>", "large2.ico"},
        {"eight icons that say 1 x 1 of 5600 x 5600", eight, "lying0.ico"},
    };
    for (const auto& c : cases) {
        Show(w.view, Write("empty.html", "<p>empty</p>"));
        Paint();
        const long before = ResidentBytes();
        const bool peakKept = ForgetPeak();
        testing::internal::CaptureStderr();
        Show(w.view, Write("icons.html", "<p>icons</p><p><img src='red.png' width='40' height='40'></p><p>" + c.pictures + "</p>"));
        const QImage shown = Paint();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
        EXPECT_NE(err.find(std::string(c.over) + " and any further"), std::string::npos) << c.what << ": " << err;
        EXPECT_GE(Reds(shown), 40 * 40) << c.what;
        if (kHeapFiguresApply && peakKept) EXPECT_LT(PeakResidentBytes() - before, 100L << 20) << c.what;
    }
}

// Style sheets that import each other: a chain thousands deep, and one sheet under a
// thousand names, load only as many as a page may have.
TEST_F(HTMLViewTest, StyleSheetImportsAreBoundedInNumberAndSize) {
    for (int i = 0; i < 5000; ++i)
        Write("s" + std::to_string(i) + ".css", "@import \"s" + std::to_string(i + 1) + ".css\";\np { color: red }\n");
    std::string self;
    for (int i = 0; i < 1000; ++i) self += "@import \"self.css?" + std::to_string(i) + "\";\n";
    Write("self.css", self + Repeat("p { color: blue }\n", 1000));
    const struct {
        const char* what;
        const char* sheet;
    } cases[] = {{"a chain of 5000 sheets", "s0.css"}, {"a sheet importing itself under 1000 names", "self.css"}};
    for (const auto& c : cases) {
        const auto page =
            Write("sheets.html", std::string("<html><head><link rel='stylesheet' type='text/css' href='") + c.sheet +
                                      "'></head><body><p>styled</p></body></html>");
        const long before = ResidentBytes();
        testing::internal::CaptureStderr();
        ReturnsWithin(std::chrono::seconds(10), c.what, [&] {
            w.view.LoadPage(page);
            Paint();
        });
        WaitShown(w.view);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(w.view.PlainText(), "styled") << c.what;
        EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
        if (kHeapFiguresApply) EXPECT_LT(ResidentBytes() - before, 100L << 20) << c.what;
    }
}

// A page shows only once it is laid out whole, off the window's thread: from the first moment
// it shows, whatever the user scrolls to is what the page laid out whole shows there, and the
// window's thread never lays it out again.
TEST_F(HTMLViewTest, WhatAPageShowsWhereverItIsScrolledIsThePageLaidOutWhole) {
    std::string longBody = "<h1>色の名前</h1>";
    for (int i = 0; i < 40; ++i) {
        longBody += "<h2>Part " + std::to_string(i) + "</h2><p>" + Repeat("色の名前とコード name and code ", 6) + "</p>";
        if (i % 8 == 1)
            longBody += "<table border='1' cellspacing='0' width='100%'><tr><th>キー</th><th>働き</th></tr><tr><td><b>Ctrl+C</b></td><td>" +
                        Repeat("コピーする copy ", 5) + "</td></tr></table><ul><li>一つ</li><li>two</li></ul>";
    }
    const struct {
        const char* name;
        std::string body;
    } pages[] = {
        {"long", longBody},
        {"short", "<h1>短い</h1><p>ひとつの段落 one paragraph</p>"},
        {"a first paragraph longer than a screen", "<p>" + Repeat("色の名前とコード name and code ", 200) + "</p>" + longBody},
        {"long in its source only", "<style>/*" + std::string(40000, ' ') + "*/</style><p>短い</p>"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        const auto file = Write(std::string(page.name) + ".html",
                                "<html><head><style>h2 { margin-top: 18px; color: #1f4e8c; }</style></head><body>" +
                                    page.body + "</body></html>");
        Show(w.view, file);
        auto* whole = qobject_cast<QTextBrowser*>(Browser());
        const QImage wholeTop = whole->viewport()->grab().toImage();
        ViewWindow fresh;
        fresh.view.LoadPage(file);
        fresh.Open();
        auto* first = qobject_cast<QTextBrowser*>(fresh.view.Widget());
        ASSERT_TRUE(whole && first);
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (fresh.view.Loading() && std::chrono::steady_clock::now() < until) {
            EXPECT_EQ(fresh.view.PlainText(), "") << "a part of the page shows before the page";
            Pump(1);
        }
        ASSERT_FALSE(fresh.view.Loading());
        // The moment it shows, with nothing left for the event loop to do.
        EXPECT_EQ(first->viewport()->grab().toImage(), wholeTop);
        EXPECT_EQ(first->document()->size(), whole->document()->size());
        EXPECT_EQ(first->verticalScrollBar()->isVisible(), whole->verticalScrollBar()->isVisible());
        for (auto* b : {whole, first}) b->verticalScrollBar()->setValue(b->verticalScrollBar()->maximum() / 2);
        EXPECT_EQ(first->viewport()->grab().toImage(), whole->viewport()->grab().toImage());
        for (auto* b : {whole, first}) b->verticalScrollBar()->setValue(b->verticalScrollBar()->maximum());
        EXPECT_EQ(first->viewport()->grab().toImage(), whole->viewport()->grab().toImage());
        Pump(20);
        EXPECT_FALSE(fresh.view.LaidOutAgain());
        EXPECT_FALSE(w.view.LaidOutAgain());
    }
}

// A page read ahead, while its window is built, shows as the page read when it is loaded:
// checked the same way, past the limits as text, read once; and a page read ahead but not
// loaded first is read again when it is.
TEST_F(HTMLViewTest, APageReadAheadShowsAsThePageReadWhenLoaded) {
    const struct {
        const char* what;
        fs::path file;
        int lines;  // on stderr
    } cases[] = {
        {"a page", Write("page.html", "<h1>見出し</h1><p>色の名前 <b>name</b></p><ul><li>one</li></ul>"), 0},
        {"a page past the limits", Write("deep.html", "<p>marker</p>" + Repeat("<table><tr><td>", 20)), 1},
        {"text", Write("text.txt", "line one\nline two\n"), 0},
        {"a FIFO", dir / "fifo", 1},
        {"a missing file", dir / "missing.html", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ViewWindow read, ahead;
        read.Open();
        ahead.Open();
        Pump(20);
        testing::internal::CaptureStderr();
        Show(read.view, c.file);
        EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), c.lines);
        testing::internal::CaptureStderr();
        ReturnsWithin(std::chrono::seconds(10), c.what, [&] {
            HTMLView::ReadAhead(c.file, 300, 220);
            ahead.view.LoadPage(c.file);
        });
        WaitShown(ahead.view);
        while (HTMLView::Busy()) Pump(5);
        EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), c.lines) << "read more than once";
        Pump(20);
        EXPECT_EQ(ahead.view.PlainText(), read.view.PlainText());
        EXPECT_EQ(ahead.view.Widget()->grab().toImage(), read.view.Widget()->grab().toImage());
    }

    const fs::path first = Write("first.html", "<p>as it was</p>");
    const fs::path other = Write("other.html", "<p>another page</p>");
    HTMLView::ReadAhead(first, 300, 220);
    Show(w.view, other);
    EXPECT_NE(w.view.PlainText().find("another page"), std::string::npos);
    while (HTMLView::Busy()) Pump(5);
    Write("first.html", "<p>as it is now</p>");
    Show(w.view, first);
    EXPECT_NE(w.view.PlainText().find("as it is now"), std::string::npos);
}

// After a link, a page of plain text shows in the plain style, not in the link's.
TEST_F(HTMLViewTest, PlainTextReachedByALinkShowsInThePlainStyle) {
    Write("notes.txt", "plain notes\n");
    Show(w.view, Write("links.html", "<p><a href='notes.txt'>the notes</a></p>"));
    auto* browser = qobject_cast<QTextBrowser*>(Browser());
    ASSERT_NE(browser, nullptr);
    QTextCursor inLink(browser->document());
    inLink.setPosition(3);
    ASSERT_TRUE(inLink.charFormat().isAnchor());
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(inLink).center());
    EXPECT_EQ(w.view.File(), dir / "notes.txt");
    WaitShown(w.view);
    ASSERT_EQ(w.view.PlainText(), "plain notes\n");
    QTextCursor shown(browser->document());
    shown.setPosition(3);
    EXPECT_FALSE(shown.charFormat().fontUnderline());
    EXPECT_FALSE(shown.charFormat().isAnchor());
    EXPECT_EQ(shown.charFormat().foreground().style(), Qt::NoBrush);
}

// A page that does not lay out within the limits, of time or of memory, shows as its plain
// text with one line on stderr; the window meanwhile shows the page before it.
TEST_F(HTMLViewTest, APageThatDoesNotLayOutWithinTheLimitsShowsAsItsPlainText) {
    // Within every limit of the check, but some seconds of layout and hundreds of megabytes.
    const fs::path heavy = Write("heavy.html", "<p>marker</p>" + Repeat("<p>x</p>", 333000));
    const struct {
        const char* what;
        double seconds;
        std::size_t bytes;
        const char* said;
    } cases[] = {
        {"past its time", 1, std::size_t(768) << 20, "within 1 s"},
        {"past its memory", 60, std::size_t(200) << 20, " MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HTMLView::SetLayoutLimits(c.seconds, c.bytes);
        Show(w.view, Write("before.html", "<p>before</p>"));
        testing::internal::CaptureStderr();
        w.view.LoadPage(heavy);
        Pump(50);
        EXPECT_EQ(w.view.PlainText(), "before");
        WaitShown(w.view);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_NE(err.find(heavy.string() + " as plain text: it does not lay out"), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(w.view.PlainText().rfind("marker\nx\nx\n", 0), 0u);
    }
}

// A long page is laid out with room for its scroll bar, and one that is long only in its
// source without, as any short page is: each once, at the width it shows at.
TEST_F(HTMLViewTest, ALongPageKeepsItsScrollBarAndOneThatFitsLosesIt) {
    auto* browser = qobject_cast<QTextBrowser*>(Browser());
    ASSERT_NE(browser, nullptr);
    const struct {
        const char* name;
        std::string page;
        bool bar;
    } cases[] = {
        {"long", Repeat("<p>色の名前 name</p>", 3000), true},
        {"long source, short text", "<style>/*" + std::string(40000, ' ') + "*/</style><p>短い</p>", false},
        {"long plain text", std::string(40000, 'x') + "\n" + Repeat("line\n", 2000), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(w.view, Write(std::string(c.name) + (c.page[0] == '<' ? ".html" : ".txt"), c.page));
        Pump(20);
        EXPECT_EQ(browser->verticalScrollBar()->isVisible(), c.bar);
        EXPECT_FALSE(w.view.LaidOutAgain());
    }
}

// A text shown as it is lays out in bounded time: no run longer than Qt may break, no line
// longer than a page's, no more lines than a page's, each break where Qt's rules place one.
TEST(PlainTextShown, IsBrokenWhereQtsLayoutWouldFindNoPlaceToBreak) {
    const QString glyphless(900000, QChar(0xE000));
    const QString words = QString("word ").repeated(5000);
    const QString letters = QString::fromUtf8("\xF0\x9D\x90\x80").repeated(3000);
    const struct {
        const char* what;
        QString text;
        bool changed;
    } cases[] = {
        {"short lines", "one\ntwo three\n", false},
        {"900,000 characters of no font and no place to break", glyphless, true},
        {"a line of 25,000 characters of words", words, true},
        {"a run of 3,000 letters of two code units each", letters, true},
        {"300,000 lines", QString("x\n").repeated(300000), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool changed = false;
        const QString shown = html::BoundedText(c.text, &changed);
        EXPECT_EQ(changed, c.changed);
        QString kept = shown;
        if (c.text.startsWith(u"word")) kept.replace(u'\n', u' ');
        if (c.text.startsWith(QChar(0xE000)) || c.text.startsWith(QChar(0xD835))) kept.remove(u'\n');
        if (!c.text.startsWith(u"x\n")) EXPECT_EQ(kept.simplified(), c.text.simplified());
        const QStringList lines = shown.split(u'\n');
        EXPECT_LE(lines.size(), 200001);
        for (const QString& line : lines) {
            EXPECT_LE(line.size(), 10000);
            EXPECT_FALSE(!line.isEmpty() && line.back().isHighSurrogate()) << "a character split in two";
            if (line.startsWith(QChar(0xE000))) EXPECT_LE(line.size(), 1000);
        }
    }
}
