// The view against pages past what its engine may take: limits, charsets, pictures, sheets.
#include "tests/platform/htmlview/HTMLViewFixture.h"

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

// Pages that Qt's layout takes minutes or hours for show as their plain text once the
// layout process has had its time, with one line on stderr; the window is never held.
TEST_F(HTMLViewTest, PagesThatDoNotLayOutInTimeShowAsTheirPlainText) {
    HTMLView::SetLayoutLimits(2, std::size_t(768) << 20);
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"tables 25 deep", Repeat("<table><tr><td>", 25) + "cell"},
        {"200000 items in one list", "<ul>" + Repeat("<li>x", 200000) + "</ul>"},
        {"100000 nested b", Repeat("<b>", 100000)},
        {"100000 nested lists", Repeat("<ul><li>", 100000)},
    };
    for (const auto& c : cases) {
        const fs::path page = Write("deep.html", "<html><body><p>marker</p>" + c.body + "</body></html>");
        const std::string err = LoadSaying(page, c.what);
        EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
        EXPECT_NE(err.find(page.string() + " as plain text: it does not lay out within 2 s"), std::string::npos)
            << c.what << ": " << err;
        EXPECT_EQ(w.view.PlainText().rfind("marker", 0), 0u) << c.what;
    }
}

// Pages deep, long or full of pictures that Qt lays out in time show as pages, whatever their
// shape: laid out in the layout process and then by the view itself, off the window's thread.
TEST_F(HTMLViewTest, DeepAndLongPagesThatLayOutInTimeShowAsPages) {
    const struct {
        const char* what;
        std::string body;
        const char* end;  // the text at the page's end
    } cases[] = {
        {"10000 nested div", Repeat("<div>", 10000) + "deep", "deep"},
        {"10000 nested b", Repeat("<b>", 10000) + "deep", "deep"},
        {"tables 12 deep", Repeat("<table><tr><td>", 12) + "deep", "deep"},
        {"a run of 100000 letters", "<p>" + std::string(100000, 'w') + "x</p>", "wx"},
        {"a paragraph of 2 million characters", "<p>" + Repeat("word ", 400000) + "end</p>", "word end"},
        {"2000 pictures", Repeat("<img src='red.png'>", 2000) + "<p>end</p>", "end"},
    };
    for (const auto& c : cases) {
        const fs::path page = Write("page.html", "<html><body><p>marker</p>" + c.body + "</body></html>");
        const std::string err = LoadSaying(page, c.what);
        EXPECT_EQ(err, "") << c.what;
        const std::string text = w.view.PlainText();
        EXPECT_EQ(text.rfind("marker", 0), 0u) << c.what;
        EXPECT_NE(text.find(c.end, text.size() - std::min<std::size_t>(text.size(), 100)), std::string::npos) << c.what;
        EXPECT_FALSE(w.view.LaidOutAgain()) << c.what;
    }
}

// Qt places a document in a fixed point whose positions wrap round past some 33.5 million px:
// a page it would lay out past half of that shows as its plain text, not as parts that wrapped.
TEST_F(HTMLViewTest, APageLaidOutPastTheEnginesRangeShowsAsItsPlainText) {
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"4000 rows of 10,000 px", "<table cellpadding=5000>" + Repeat("<tr><td>x</td></tr>", 4000) + "</table>"},
        {"3400 columns of 10,000 px", "<table cellpadding=5000><tr>" + Repeat("<td>y</td>", 3400) + "</tr></table>"},
    };
    for (const auto& c : cases) {
        const fs::path page = Write("far.html", "<html><body><p>marker</p>" + c.body + "</body></html>");
        const std::string err = LoadSaying(page, c.what);
        EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
        EXPECT_NE(err.find(page.string() + " as plain text: it does not lay out within the text engine's 16777216 px"),
                  std::string::npos)
            << c.what << ": " << err;
        EXPECT_EQ(w.view.PlainText().rfind("marker", 0), 0u) << c.what;
    }
}

// Pages that the text engine would read otherwise than the check, or whose style passes what
// a page may have: each shows at once, as a page, from what the check read; style past what a
// page may have is left out, with one line on stderr.
TEST_F(HTMLViewTest, PagesShowAsTheCheckReadThemWithTheirStyleWithinBounds) {
    Write("far.css", "p { margin-top: 20000000px }");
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
         "a\nb", "", 10000},
        {"a style element's margins past it", "<style>p { margin-top: 2e7px }</style><p>a</p><p>b</p>", "a\nb", "", 10000},
        {"a style element's margins past it, written in entities",
         "<style>p { margin-top: &#50;&#101;&#55;px }</style><p>a</p><p>b</p>", "a\nb", ""},
        {"a linked sheet's margins past it", "<link rel='stylesheet' type='text/css' href='far.css'><p>a</p><p>b</p>",
         "a\nb", "", 10000},

        {"cell padding past it", "<table cellpadding=20000000 border=20000000><tr><td>a</td></tr></table><p>b</p>", "\na", ""},
        {"33 style elements", Repeat("<style>p{color:red}</style>", 33) + "<p>x</p>", "x", "without some of its style sheets"},
        {"style attributes past a megabyte", Repeat("<p style='color:red;" + std::string(1000, ' ') + "'>x</p>", 1100),
         "x", "without some of its style attributes"},
    };
    for (const auto& c : cases) {
        const fs::path page = Write("page.html", c.page);
        const std::string err = LoadSaying(page, c.what);
        EXPECT_FALSE(w.view.LaidOutAgain()) << c.what;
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
// are not what it claims: what lays out shows as a page, what does not as its text.
TEST_F(HTMLViewTest, PagesAreCheckedInTheTextTheViewShowsWhateverTheirCharset) {
    HTMLView::SetLayoutLimits(1, std::size_t(768) << 20);
    const std::string deep = Repeat("<table><tr><td>", 25);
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
        Show(w.view, Write("over.html", c.head + "<html><body><p>" + c.marker + "</p>" + deep + "x</body></html>"));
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
        const std::string err = LoadSaying(page, c.what);
        EXPECT_EQ(w.view.PlainText(), "styled") << c.what;
        EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
        if (kHeapFiguresApply) EXPECT_LT(ResidentBytes() - before, 100L << 20) << c.what;
    }
}

// A page shows only once it is laid out whole, off the window's thread: from the first moment
// it shows, whatever the user scrolls to is what the page laid out whole shows there, and the
// window's thread never lays it out again.
