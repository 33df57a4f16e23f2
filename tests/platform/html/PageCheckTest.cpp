#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>

#include <memory>
#include <string>

#include "platform/html/PageCheck.h"
#include "tests/support/Pages.h"

using namespace platform::page;
using testing_support::Repeat;

// A table is written out so that the engine places its cells as the page's rows and spans
// place them: cells outside any row in a row of their own, a span as the engine reads one,
// held to what it holds.
TEST(PageCheckTest, ATableIsWrittenOutAsItsRowsAndSpansPlaceItsCells) {
    const struct {
        const char* table;
        int rows, columns;
    } cases[] = {
        {"<table><tr><td colspan=3>x<td colspan=3 rowspan=3>x<td>x<tr><th>x<th colspan=3>x<td>x<td colspan=3>x</table>", 2, 11},
        {"<table><tr><td rowspan=3>a<td>b<tr><td>c<td>d<tr><td>e<td>f</table>", 3, 3},
        {"<table><tr><td>x</td></tr><td>y</td><td>z</td></table>", 2, 2},
        {"<table><th>x</th><td rowspan=2>x</td><td>x</td><tr><td colspan=3>x</td><th>x</th><td>x</td></tr></table>", 2, 5},
        {"<table><td>a<tbody><td rowspan=2>b<th>c<tr><td colspan=3>d</table>", 3, 4},
        {"<table><tbody><tr><td>a</tbody><tr><td colspan=4>b</table>", 2, 4},
        {"<table><tr><td colspan=99999>x</table>", 1, 20480},
        {"<table><tr><td colspan='9x' rowspan=-3>x<td colspan=' 7 '>y</table>", 1, 8},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        doc.setHtml(QString::fromStdString(Check(c.table).html));
        const QList<QTextFrame*> frames = doc.rootFrame()->childFrames();
        const auto* table = frames.size() == 1 ? qobject_cast<QTextTable*>(frames[0]) : nullptr;
        ASSERT_NE(table, nullptr) << c.table;
        EXPECT_EQ(table->rows(), c.rows) << c.table;
        EXPECT_EQ(table->columns(), c.columns) << c.table;
    }
}

// Every void element is written out so that the engine reads it as empty: the text after it
// shows, and so does the rest of its parent's.
TEST(PageCheckTest, TextAfterAVoidElementShows) {
    for (const char* name : {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img", "input",
                             "isindex", "keygen", "link", "meta", "param", "source", "track", "wbr"}) {
        for (const std::string tag : {std::string("<") + name + ">", std::string("<") + name + " rel=stylesheet href=x>",
                                      std::string("<") + name + "/>"}) {
            const Checked checked = Check("<div>one" + tag + "two</div><p>three</p>");
            QTextDocument doc;
            doc.setHtml(QString::fromStdString(checked.html));
            const std::string text = doc.toPlainText().toStdString();
            const std::size_t one = text.find("one"), two = text.find("two"), three = text.find("three");
            EXPECT_TRUE(one != std::string::npos && two != std::string::npos && three != std::string::npos && one < two &&
                        two < three)
                << tag << ": " << text;
        }
    }
}

TEST(PageCheckTest, TextOfAPageKeepsItsWordsAndBlocksButNoStyleOrScript) {
    EXPECT_EQ(TextOf("<html><head><title>T</title><style>p{}</style></head><body><h1>Head</h1>"
                     "<p>one <b>bold</b> word</p><script>x()</script><p>二つ目</p></body></html>"),
              "Head\none bold word\n二つ目\n");
}

// The page comes decoded already: the charset its meta tag names changes nothing.
TEST(PageCheckTest, APagesOwnCharsetDoesNotChangeHowItsTextIsRead) {
    EXPECT_EQ(TextOf("<html><head><meta charset=\"iso-8859-1\"></head><body><p>café 日本</p></body></html>"),
              "café 日本\n");
}

// A large page is read in stretches at once. Whatever the stretches, it is written out as the
// page read whole: a page whose stretches do not start with only the body open is read whole.
TEST(PageCheckTest, APageReadInStretchesIsWrittenOutAsReadWhole) {
    const std::string blocks = Repeat("<p>text <b>bold</b></p><h2 style='margin-top:2e7px'>head</h2>", 10);
    const struct {
        const char* what;
        std::string page;
    } cases[] = {
        {"blocks", blocks},
        {"style elements across the page", "<style>p{color:red}</style>" + blocks + "<style>h2{margin:1e9em}</style>" + blocks},
        {"style elements past the sheets", Repeat("<style>p{color:blue}</style>" + blocks.substr(0, 100), 40)},
        {"a page wrapped in a div", "<div>" + blocks + Repeat("<div>", 8) + "x"},
        {"paragraphs left open", Repeat("<p>text", 25) + Repeat("<div>", 7) + "x"},
        {"a table across the stretches", "<table><tr><td>a" + blocks + "<td>b</table>" + blocks},
        {"a comment across the stretches", blocks + "<!-- " + Repeat("<p>in a comment</p>", 10) + " -->" + blocks},
        {"an attribute across the stretches", blocks + "<span title='" + Repeat("<p>quoted</p>", 10) + "'>x</span>" + blocks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Checked whole = Check(c.page, {}, 1);
        for (int stretches : {2, 3, 4}) {
            SCOPED_TRACE(stretches);
            const Checked read = Check(c.page, {}, stretches);
            EXPECT_EQ(read.html, whole.html);
            EXPECT_EQ(read.note, whole.note);
        }
    }
}

// However deep a page nests, its one reading and its writing out go along it, not down into
// it: a page 125,000 elements deep is read whole on a thread of 256 KB.
TEST(PageCheckTest, APageOfAnyDepthIsReadWithoutRecursion) {
    const std::string page = "<p>top</p>" + Repeat("<div><b><table><tr><td>", 25000) + "deep";
    Checked checked;
    std::string text;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        checked = Check(page);
        text = TextOf(page);
    }));
    thread->setStackSize(256 * 1024);
    thread->start();
    ASSERT_TRUE(thread->wait(QDeadlineTimer(60000)));
    auto count = [](const std::string& s, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(checked.html, "<td>"), 25000u);
    EXPECT_EQ(count(checked.html, "</div>"), 25000u);
    EXPECT_NE(checked.html.find("deep"), std::string::npos);
    EXPECT_EQ(text.rfind("top\n", 0), 0u);
    EXPECT_NE(text.find("deep"), std::string::npos);
}
