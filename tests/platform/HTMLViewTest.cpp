#include <fontconfig/fontconfig.h>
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

// How many of the picture's pixels are pure red.
int Reds(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(255, 0, 0);
    return n;
}

// Whether the font configuration has the application's text drawn for a screen's LCD stripes.
bool SubpixelText() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(QGuiApplication::font().family().toUtf8().constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    int rgba = FC_RGBA_UNKNOWN;
    if (match) FcPatternGetInteger(match, FC_RGBA, 0, &rgba);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return rgba != FC_RGBA_UNKNOWN && rgba != FC_RGBA_NONE;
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
    void TearDown() override { fs::remove_all(dir); }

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
        const std::string text = w.view.PlainText();
        EXPECT_NE(text.find("visible text"), std::string::npos) << c.what << ": " << text;
        if (*c.hidden) EXPECT_EQ(text.find(c.hidden), std::string::npos) << c.what << ": " << text;
        EXPECT_FALSE(Contacted()) << c.what << " reached the network";
    }
}

// What cannot be shown leaves the view empty, with one line on stderr that names it.
TEST_F(HTMLViewTest, AFileThatCannotBeShownGivesAnEmptyPageAndOneLine) {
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
    for (const auto& c : cases) {
        w.view.LoadPage(good);
        ASSERT_NE(w.view.PlainText().find("shown before"), std::string::npos);
        testing::internal::CaptureStderr();
        ReturnsWithin(std::chrono::seconds(10), c.what, [&] {
            w.view.LoadPage(c.file);
            Paint();
        });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(w.view.PlainText(), "") << c.what;
        EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
        EXPECT_NE(err.find(c.file.string()), std::string::npos) << c.what << ": " << err;
    }
}

TEST_F(HTMLViewTest, PicturesNextToThePageAreShownAndAPictureFileIsShownAsAPicture) {
    const auto page = Write("pic.html", "<p>a</p><img src='red.png' width='40' height='40'>");
    w.view.LoadPage(page);
    EXPECT_GE(Reds(Paint()), 40 * 40);
    w.view.LoadPage(dir / "red.png");
    EXPECT_GE(Reds(Paint()), 8 * 8);
}

TEST_F(HTMLViewTest, TextWithoutMarkupKeepsItsLinesAndUtf8IsTheDefault) {
    w.view.LoadPage(Write("notes.txt", "一行目\n<二行目>\n"));
    EXPECT_EQ(w.view.PlainText(), "一行目\n<二行目>\n");
    w.view.LoadPage(Write("nometa.html", "<p>日本語のページ</p>"));
    EXPECT_EQ(w.view.PlainText(), "日本語のページ");
}

TEST_F(HTMLViewTest, LoadingTheShownFileAgainReloadsIt) {
    const auto page = Write("page.html", "<p>first</p>");
    w.view.LoadPage(page);
    Write("page.html", "<p>second</p>");
    w.view.LoadPage(page);
    EXPECT_EQ(w.view.PlainText(), "second");
    EXPECT_EQ(w.view.File(), page);
}

TEST_F(HTMLViewTest, LocalLinksOpenInTheViewOtherLinksAreNotFollowed) {
    const auto start = Write("start.html", "<p id='top'>start</p>");
    const auto next = Write("next.html", "<p>next page</p>");
    auto* browser = qobject_cast<QTextBrowser*>(Browser());
    ASSERT_NE(browser, nullptr);
    w.view.LoadPage(start);
    emit browser->anchorClicked(QUrl(QString::fromStdString(Remote("/page.html"))));
    emit browser->anchorClicked(QUrl("mailto:someone@example.org"));
    EXPECT_EQ(w.view.File(), start);
    EXPECT_FALSE(Contacted());
    emit browser->anchorClicked(QUrl("#top"));
    EXPECT_EQ(w.view.PlainText(), "start");
    emit browser->anchorClicked(QUrl("next.html"));
    EXPECT_EQ(w.view.File(), next);
    EXPECT_EQ(w.view.PlainText(), "next page");
}

// The view's own actions: copy and select all work on the page, the editing ones change
// nothing of it, and each reports the command as not handled.
TEST_F(HTMLViewTest, EditActionsCopyAndSelectButNeverChangeThePage) {
    w.view.LoadPage(Write("page.html", "<h1>Title</h1><p>Body text</p>"));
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
    w.view.LoadPage(page);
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
        w.view.LoadPage(at / "page.html");
        const int shown = reds(Paint());
        EXPECT_GE(shown, 40 * 40) << folder;
        EXPECT_LT(shown, 2 * 40 * 40) << folder << ": a picture of the working directory shows";
        emit qobject_cast<QTextBrowser*>(Browser())->anchorClicked(QUrl("next.html"));
        EXPECT_EQ(w.view.File(), at / "next.html") << folder;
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
        ReturnsWithin(std::chrono::seconds(2), c.what, [&] {
            w.view.LoadPage(page);
            Paint();
        });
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
        ReturnsWithin(std::chrono::seconds(2), c.what, [&] {
            w.view.LoadPage(page);
            Paint();
            if (auto* browser = qobject_cast<QTextBrowser*>(Browser())) browser->document()->size();  // laid out whole
        });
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
        w.view.LoadPage(Write("fits.html", c.head + "<html><body><p>" + c.marker + "</p></body></html>"));
        EXPECT_EQ(w.view.PlainText(), c.shown) << c.what;
        testing::internal::CaptureStderr();
        w.view.LoadPage(Write("over.html", c.head + "<html><body><p>" + c.marker + "</p><p>" + run + "</p></body></html>"));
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
    w.view.LoadPage(Write("empty.html", "<p>empty</p>"));
    Paint();
    const long before = ResidentBytes();
    std::string names;
    for (int i = 0; i < 100; ++i) names += "<img src='big.png?" + std::to_string(i) + "'>";
    w.view.LoadPage(Write("many.html", "<p>many</p>" + names));
    Paint();
    if (kHeapFiguresApply) EXPECT_LT(ResidentBytes() - before, 100L << 20) << "a picture under 100 names";

    testing::internal::CaptureStderr();
    w.view.LoadPage(Write("two.html", "<img src='big.png'><img src='big2.png'><img src='big2.png?again'>"));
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
        w.view.LoadPage(Write("empty.html", "<p>empty</p>"));
        Paint();
        const long before = ResidentBytes();
        const bool peakKept = ForgetPeak();
        testing::internal::CaptureStderr();
        w.view.LoadPage(Write("icons.html", "<p>icons</p><p><img src='red.png' width='40' height='40'></p><p>" + c.pictures + "</p>"));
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
        ReturnsWithin(std::chrono::seconds(2), c.what, [&] {
            w.view.LoadPage(page);
            Paint();
        });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(w.view.PlainText(), "styled") << c.what;
        EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
        if (kHeapFiguresApply) EXPECT_LT(ResidentBytes() - before, 100L << 20) << c.what;
    }
}

// The first page a view shows is laid out a screen first, the rest after that screen is
// painted. What the view shows then, and at any place once it is all laid out, is what the
// page laid out whole shows.
TEST_F(HTMLViewTest, AFirstPageShowsItsFirstScreenAsThePageLaidOutWholeDoes) {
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
        bool heldBack;
        bool keepsGlyphs;  // the first paragraph keeps what its layout shaped, for the first paint
    } pages[] = {
        {"long", longBody, true, true},
        {"short", "<h1>短い</h1><p>ひとつの段落 one paragraph</p>", false, false},
        {"a first paragraph longer than a screen", "<p>" + Repeat("色の名前とコード name and code ", 200) + "</p>" + longBody,
         true, false},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        const auto file = Write(std::string(page.name) + ".html",
                                "<html><head><style>h2 { margin-top: 18px; color: #1f4e8c; }</style></head><body>" +
                                    page.body + "</body></html>");
        w.view.LoadPage(file);  // this view is shown: it lays the page out whole
        auto* whole = qobject_cast<QTextBrowser*>(Browser());
        ViewWindow fresh;
        fresh.view.LoadPage(file);
        fresh.Open();
        auto* first = qobject_cast<QTextBrowser*>(fresh.view.Widget());
        ASSERT_TRUE(whole && first);
        const QImage firstScreen = first->viewport()->grab().toImage();
        EXPECT_EQ(!first->document()->lastBlock().isVisible(), page.heldBack);
        EXPECT_EQ(first->document()->firstBlock().layout()->cacheEnabled(), page.keepsGlyphs);
        Pump(50);
        EXPECT_TRUE(first->document()->lastBlock().isVisible()) << "the rest was never laid out";
        EXPECT_FALSE(first->document()->lastBlock().layout()->cacheEnabled());
        EXPECT_EQ(firstScreen, whole->viewport()->grab().toImage());
        EXPECT_EQ(first->document()->size(), whole->document()->size());
        EXPECT_EQ(first->verticalScrollBar()->isVisible(), whole->verticalScrollBar()->isVisible());
        EXPECT_EQ(first->verticalScrollBarPolicy(), whole->verticalScrollBarPolicy());
        for (auto* b : {whole, first}) b->verticalScrollBar()->setValue(b->verticalScrollBar()->maximum() / 2);
        EXPECT_EQ(first->viewport()->grab().toImage(), whole->viewport()->grab().toImage());
        for (auto* b : {whole, first}) b->verticalScrollBar()->setValue(b->verticalScrollBar()->maximum());
        EXPECT_EQ(first->viewport()->grab().toImage(), whole->viewport()->grab().toImage());
    }
}

// A page read ahead, while its window is built, shows as the page read when it is loaded:
// checked the same way, past the limits as text, never blocking; and a page read ahead but
// not loaded first is read again when it is.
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
        testing::internal::CaptureStderr();
        read.view.LoadPage(c.file);
        EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), c.lines);
        testing::internal::CaptureStderr();
        ReturnsWithin(std::chrono::seconds(10), c.what, [&] {
            HTMLView::ReadAhead(c.file);
            ahead.view.LoadPage(c.file);
        });
        EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), c.lines);
        read.Open();
        ahead.Open();
        Pump(50);
        EXPECT_EQ(ahead.view.PlainText(), read.view.PlainText());
        EXPECT_EQ(ahead.view.Widget()->grab().toImage(), read.view.Widget()->grab().toImage());
    }

    const fs::path first = Write("first.html", "<p>as it was</p>");
    const fs::path other = Write("other.html", "<p>another page</p>");
    HTMLView::ReadAhead(first);
    w.view.LoadPage(other);
    EXPECT_NE(w.view.PlainText().find("another page"), std::string::npos);
    Write("first.html", "<p>as it is now</p>");
    w.view.LoadPage(first);
    EXPECT_NE(w.view.PlainText().find("as it is now"), std::string::npos);
}

// A page's first screen drawn ahead, for the view's first paint, shows only where it surely is
// what the view draws, and is drawn again by the view where the font configuration has the
// view's text drawn otherwise. Nothing that the page names is read while it is drawn ahead.
TEST_F(HTMLViewTest, AFirstScreenDrawnAheadShowsOnlyAsTheViewWouldDrawIt) {
    const fs::path longPage =
        Write("long.html", "<h1>色の名前</h1>" + Repeat("<p>色の名前とコード <b>name</b> and <a href='x.html'>code</a></p>", 60));
    const struct {
        const char* what;
        fs::path file;
        int width, height;  // of the view it is drawn for
        bool shown;
    } cases[] = {
        {"a long page", longPage, 300, 220, true},
        {"a short page", Write("short.html", "<p>短い <b>page</b></p>"), 300, 220, true},
        {"drawn for a wider view", longPage, 320, 220, false},
        {"drawn for a taller view", longPage, 300, 240, false},
        {"read ahead without a size", longPage, 0, 0, false},
        {"a page that names a picture", Write("picture.html", "<p>赤</p><img src='red.png'>"), 300, 220, false},
        {"a page that names a style sheet",
         Write("sheet.html", "<link rel='stylesheet' type='text/css' href='fifo'><p>sheet</p>"), 300, 220, false},
        {"text", Write("text.txt", "line one\nline two\n"), 300, 220, false},
        {"a page past the limits", Write("deep.html", "<p>marker</p>" + Repeat("<table><tr><td>", 20)), 300, 220, false},
    };
    // Set where the test runs with a font configuration that draws text for LCD stripes.
    if (std::getenv("TW_LCD_TEXT")) ASSERT_TRUE(SubpixelText()) << "the LCD font configuration did not take";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ViewWindow ahead, read;
        testing::internal::CaptureStderr();
        ReturnsWithin(std::chrono::seconds(10), c.what, [&] {
            HTMLView::ReadAhead(c.file, c.width, c.height);
            ahead.view.LoadPage(c.file);
            ahead.Open();
            Pump(50);
        });
        Pump(20);  // the check a first paint leaves for the loop, however long that paint took
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ahead.view.FirstScreenUsed().shown, c.shown);
        EXPECT_EQ(ahead.view.FirstScreenUsed().redrawn, c.shown && SubpixelText());
        testing::internal::CaptureStderr();
        read.view.LoadPage(c.file);
        read.Open();
        Pump(50);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ahead.view.Widget()->grab().toImage(), read.view.Widget()->grab().toImage());
    }
}

// A long page is laid out with room for its scroll bar from the start; one that is long only
// in its source still shows without the bar, as any short page does.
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
        w.view.LoadPage(Write(std::string(c.name) + (c.page[0] == '<' ? ".html" : ".txt"), c.page));
        Pump(20);
        EXPECT_EQ(browser->verticalScrollBar()->isVisible(), c.bar);
        EXPECT_EQ(browser->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }
}

// A link, a picture and a style sheet whose names are not UTF-8 name their files' bytes, from a
// page whose own name may not be UTF-8 either: each opens or shows.
TEST_F(HTMLViewTest, NamesThatAreNotUtf8OpenTheirFiles) {
    Write("bad\xFFname.html", "<p>bytes page</p>");
    fs::copy_file(dir / "red.png", dir / "pic\xFF.png");
    Write("sheet\xFF.css", "p { margin-top: 77px }");
    for (const std::string page : {"start.html", "own\xFE.html"}) {
        w.view.LoadPage(Write(page, "<link rel='stylesheet' type='text/css' href='sheet%FF.css'><p>start</p>"
                                    "<img src='pic%FF.png' width='40' height='40'>"));
        EXPECT_GE(Reds(Paint()), 40 * 40) << page;
        auto* browser = qobject_cast<QTextBrowser*>(Browser());
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->document()->firstBlock().blockFormat().topMargin(), 77) << page;
        testing::internal::CaptureStderr();
        emit browser->anchorClicked(QUrl("bad%FFname.html"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << page;
        EXPECT_EQ(w.view.File(), dir / "bad\xFFname.html") << page;
        EXPECT_EQ(w.view.PlainText(), "bytes page") << page;
    }
}
