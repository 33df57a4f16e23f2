#include "tests/platform/htmlview/HTMLViewFixture.h"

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

// A page shows once it is laid out whole, and then as a page laid out whole shows wherever it is
// scrolled; before, nothing of it shows but its first screen as the layout process drew it.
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
            if (fresh.view.ShowsFirstScreen()) EXPECT_EQ(first->viewport()->grab().toImage(), wholeTop);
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

// While the view lays a page out that its layout process has laid out, it shows the page's first
// screen as that process drew it: the pixels the page then shows, and nothing of the page before
// it to scroll, select or copy; that page comes back, where it was scrolled, when the page is
// dropped for one that cannot be shown. A page that shows a picture has no first screen drawn:
// the layout process has only the picture's size.
TEST_F(HTMLViewTest, AFirstScreenDrawnAheadIsWhatThePageShowsAndHoldsItsPlaceUntilThen) {
    std::string body;
    for (int i = 0; i < 20000; ++i) body += "<p>色の名前とコード name and code " + std::to_string(i) + "</p>";
    // Wider than the view at its end: a horizontal scroll bar from the start.
    const fs::path many = Write("many.html", "<html><body>" + body + "<pre>" + std::string(300, 'x') + "</pre></body></html>");
    auto* browser = qobject_cast<QTextBrowser*>(Browser());
    ASSERT_NE(browser, nullptr);
    QScrollBar* bar = browser->verticalScrollBar();
    auto shown = [&] { return browser->viewport()->grab().toImage(); };
    auto firstScreen = [&] {
        while (w.view.Loading() && !w.view.ShowsFirstScreen()) Pump(1);
        return w.view.ShowsFirstScreen();
    };
    Show(w.view, Write("before.html", "<p>before</p>"));
    w.view.LoadPage(many);
    ASSERT_TRUE(firstScreen()) << "the page showed with no first screen before it";
    const QImage drawn = shown();
    EXPECT_EQ(w.view.PlainText(), "");
    w.view.SelectAllAction();
    EXPECT_EQ(w.view.SelectedText(), "");
    bar->setValue(bar->maximum());
    EXPECT_EQ(shown(), drawn) << "scrolled before the page showed";
    WaitShown(w.view);
    Pump(20);
    EXPECT_FALSE(w.view.ShowsFirstScreen());
    EXPECT_EQ(shown(), drawn);
    EXPECT_NE(w.view.PlainText().find("name and code 19999"), std::string::npos);
    EXPECT_FALSE(w.view.LaidOutAgain());

    bar->setValue(bar->maximum() / 2);
    const int at = bar->value();
    const QImage there = shown();
    w.view.LoadPage(many);
    ASSERT_TRUE(firstScreen());
    testing::internal::CaptureStderr();
    w.view.LoadPage(dir / "fifo");
    WaitShown(w.view);
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), 1);
    Pump(20);
    EXPECT_FALSE(w.view.ShowsFirstScreen());
    EXPECT_EQ(w.view.File(), many);
    EXPECT_EQ(bar->value(), at);
    EXPECT_EQ(shown(), there);
    EXPECT_FALSE(w.view.LaidOutAgain());

    w.view.LoadPage(Write("pictured.html", "<html><body><img src='red.png'>" + body + "</body></html>"));
    while (w.view.Loading()) {
        EXPECT_FALSE(w.view.ShowsFirstScreen());
        Pump(1);
    }
}

// A page read ahead, while its window is built, shows as the page read when it is loaded:
// checked and laid out the same way, as text when it does not lay out in time, read once; and
// a page read ahead but not loaded first is read again when it is.
TEST_F(HTMLViewTest, APageReadAheadShowsAsThePageReadWhenLoaded) {
    HTMLView::SetLayoutLimits(1, std::size_t(768) << 20);
    const struct {
        const char* what;
        fs::path file;
        int lines;  // on stderr
    } cases[] = {
        {"a page", Write("page.html", "<h1>見出し</h1><p>色の名前 <b>name</b></p><ul><li>one</li></ul>"), 0},
        {"a page that does not lay out in time", Write("deep.html", "<p>marker</p>" + Repeat("<table><tr><td>", 25)), 1},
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
    // Some seconds of layout and hundreds of megabytes.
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

// At the end of the program, pages being freed are waited for, so that it may end as usual; a
// page being laid out is not, and the program must end without tearing down what it uses.
TEST_F(HTMLViewTest, AtTheEndPagesBeingFreedAreWaitedForAndAPageBeingLaidOutIsNot) {
    HTMLView::SetLayoutLimits(1, std::size_t(768) << 20);
    Show(w.view, Write("large.html", Repeat("<p>色の名前とコード name and code</p>", 20000)));
    Show(w.view, Write("small.html", "<p>small</p>"));
    ReturnsWithin(std::chrono::seconds(10), "freeing", [] { EXPECT_TRUE(HTMLView::Settle()); });
    EXPECT_FALSE(HTMLView::Busy());
    // Some seconds of layout, past the limit of one.
    w.view.LoadPage(Write("heavy.html", "<p>marker</p>" + Repeat("<p>x</p>", 333000)));
    Pump(20);
    ASSERT_TRUE(w.view.Loading());
    ReturnsWithin(std::chrono::seconds(10), "laying out", [] { EXPECT_FALSE(HTMLView::Settle()); });
    EXPECT_TRUE(HTMLView::Busy()) << "waited for the layout";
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

// A link, a picture and a style sheet whose names are not UTF-8 name their files' bytes, from a
// page whose own name may not be UTF-8 either: each opens or shows.
TEST_F(HTMLViewTest, NamesThatAreNotUtf8OpenTheirFiles) {
    Write("bad\xFFname.html", "<p>bytes page</p>");
    fs::copy_file(dir / "red.png", dir / "pic\xFF.png");
    Write("sheet\xFF.css", "p { margin-top: 77px }");
    for (const std::string page : {"start.html", "own\xFE.html"}) {
        Show(w.view, Write(page, "<link rel='stylesheet' type='text/css' href='sheet%FF.css'><p>start</p>"
                                 "<img src='pic%FF.png' width='40' height='40'>"));
        EXPECT_GE(Reds(Paint()), 40 * 40) << page;
        auto* browser = qobject_cast<QTextBrowser*>(Browser());
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->document()->firstBlock().blockFormat().topMargin(), 77) << page;
        testing::internal::CaptureStderr();
        emit browser->anchorClicked(QUrl("bad%FFname.html"));
        WaitShown(w.view);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << page;
        EXPECT_EQ(w.view.File(), dir / "bad\xFFname.html") << page;
        EXPECT_EQ(w.view.PlainText(), "bytes page") << page;
    }
}
