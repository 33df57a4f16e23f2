/*
 * Feeds HTML strings to Check, TextOf and BreakLongLines and compares what comes back with fixed
 * answers or with what Qt's own text engine makes of the same page. Check returns the reason a
 * page is past a limit in over, empty when the page fits, and the page written out for the engine
 * in html. Two tests load that html into a QTextDocument, so the engine itself says how large a
 * table's grid is and which text shows. The others run tables of named cases, with limits set so
 * low that a page of a few tags reaches them. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <string>

#include "platform/html/PageCheck.h"
#include "tests/support/Pages.h"

using namespace platform::page;
using testing_support::Repeat;

// Each limit on its own, just within it and just past it; what the parser closes by itself
// (a list item, a paragraph) does not count as nesting.
TEST(PageCheckTest, EachLimitIsPassedOnlyPastIt) {
    // The limits are small enough to count by hand. Eight open divs fit a depth of 10 and nine do
    // not, so two levels are taken before the first div. The list cases follow a cost of 1 + 2 +
    // ... + n for n items: four items cost 10 and fit, five cost 15; three lists of two cost 9,
    // two lists of three cost 12.
    const Limits small{.depth = 10, .tableDepth = 2, .cells = 6, .elements = 40, .pictures = 3,
                       .run = 20, .line = 50, .listSteps = 10};
    // Cells are counted as rows times columns of the finished grid. A colspan of 3 over two rows
    // makes 3 x 2 = 6 and fits, and a third row makes 9. With rowspan=3 on the first cell, the two
    // cells of each later row are pushed right, giving 3 x 3 = 9; with rowspan=1 the grid stays 3
    // x 2. Rows without cells count at the table's full width: three of them and a row two wide
    // make 4 x 2 = 8. Cells of a table inside another weigh double, so one outer and three inner
    // cells make 1 + 3 x 2 = 7.
    const struct {
        const char* what;
        std::string page;
        const char* over;  // part of the reason; empty: fits
    } cases[] = {
        {"a plain page", "<html><body><h1>T</h1><p>text</p></body></html>", ""},
        {"depth at the limit", Repeat("<div>", 8), ""},
        {"depth past it", Repeat("<div>", 9), "nested deeper than 10"},
        {"unclosed items close themselves", Repeat("<p>x", 30), ""},
        {"tables two deep", Repeat("<table><tr><td>", 2), ""},
        {"tables three deep", Repeat("<table><tr><td>", 3), "tables nested deeper than 2"},
        {"tables side by side", Repeat("<table><tr><td>x</td></tr></table>", 5), ""},
        {"a list at the limit", "<ul>" + Repeat("<li>x", 4) + "</ul>", ""},
        {"a list past it", "<ol>" + Repeat("<li>x", 5) + "</ol>", "lists too long to number"},
        {"short lists cost little", Repeat("<ul><li>x<li>y</ul>", 3), ""},
        {"long lists add up", Repeat("<ul>" + Repeat("<li>x", 3) + "</ul>", 2), "lists"},
        {"cells at the limit", "<table><tr>" + Repeat("<td>x", 6) + "</table>", ""},
        {"cells past it", "<table><tr>" + Repeat("<th>x", 7) + "</table>", "more than 6 table cells"},
        {"a nested cell counts double", "<table><tr><td><table><tr>" + Repeat("<td>x", 3) + "</table></table>", "cells"},
        // The engine lays out every cell of the grid a table's spans make.
        {"a cell spanning the columns", "<table><tr><td colspan=7>x</table>", "more than 6 table cells"},
        {"a spanning cell over rows of one cell, within", "<table><tr><td colspan=3>x<tr><td>y</table>", ""},
        {"a spanning cell over rows of one cell", "<table><tr><td colspan=3>x" + Repeat("<tr><td>y", 2) + "</table>", "cells"},
        {"a cell spanning rows pushes the cells beside it", "<table><tr><td rowspan=3>a<td>b<tr><td>c<td>d<tr><td>e<td>f</table>", "cells"},
        {"cells spanning one row each", "<table><tr><td rowspan=1>a<td>b<tr><td>c<td>d<tr><td>e<td>f</table>", ""},
        {"rows without cells", "<table>" + Repeat("<tr></tr>", 2) + "<tr><td colspan=2>x</table>", ""},
        {"rows without cells under a wide one", "<table>" + Repeat("<tr></tr>", 3) + "<tr><td colspan=2>x</table>", "cells"},
        {"a span past what the engine holds", "<table><tr><td colspan=99999>x</table>", "cells"},
        {"spans the engine does not read", "<table><tr>" + Repeat("<td colspan='9x' rowspan=-3>x", 6) + "</table>", ""},
        {"a span with spaces around it", "<table><tr><td colspan=' 7 '>x</table>", "cells"},
        {"a nested spanning cell counts double", "<table><tr><td><table><tr><td colspan=4>x</table></table>", "cells"},
        // Each line of preformatted text is a paragraph to the engine.
        {"lines of pre text within", "<pre>" + Repeat("x\n", 30) + "</pre>", ""},
        {"lines of pre text", "<pre>" + Repeat("x\n", 41) + "</pre>", "more than 40 elements and lines"},
        {"lines inside an element inside pre", "<pre><b>" + Repeat("x\n", 41) + "</b></pre>", "lines"},
        {"lines styled pre-wrap", "<p style='white-space:pre-wrap'>" + Repeat("x\n", 41), "lines"},
        {"lines styled pre-line", "<div style='white-space: PRE-LINE'>" + Repeat("x\n", 41), "lines"},
        {"lines styled pre that matters", "<div style='white-space:pre !important'>" + Repeat("x\n", 41), "lines"},
        {"lines styled pre in escapes", "<div style='white-space:p\\72 e'>" + Repeat("x\n", 41), "lines"},
        {"pre styled normal", "<pre style='white-space:normal'>" + Repeat("\n", 41) + "x</pre>", ""},
        {"line ends in ordinary text", "<p>" + Repeat("\n", 41) + "x", ""},
        {"a long pre of short lines", "<pre>" + Repeat("wwww\n", 20) + "</pre>", ""},
        {"a long line of text that wraps but keeps its lines", "<p style='white-space:pre-wrap'>" + Repeat("w ", 26) + "\nx",
         "paragraph of more than 50"},
        {"too many elements", Repeat("<br>", 41), "more than 40 elements"},
        {"too many pictures", Repeat("<img src=a.png>", 4), "more than 3 pictures"},
        {"a run at the limit", "<p>" + std::string(20, 'w'), ""},
        {"a run past it", "<p>" + std::string(21, 'w'), "run of more than 20"},
        {"a run across inline markup", "<p>" + std::string(11, 'w') + "<b>" + std::string(10, 'w'), "run of more"},
        {"runs split by blocks", "<p>" + std::string(15, 'w') + "<p>" + std::string(15, 'w'), ""},
        {"Japanese breaks between characters", "<p>" + Repeat("日本語", 15), ""},
        {"a run across an element the engine does not know", "<p>" + std::string(11, 'w') + "<x></x>" + std::string(10, 'w'), "run of more"},
        {"a run across a section", std::string(11, 'w') + "<section>" + std::string(10, 'w'), "run of more"},
        {"spaces inside nobr", "<p><nobr>" + Repeat("a ", 11), "run of more"},
        {"spaces in a cell that does not wrap", "<table><tr><td nowrap>" + Repeat("a ", 11) + "</table>", "run of more"},
        {"spaces in text styled not to wrap", "<p style='white-space: nowrap'>" + Repeat("a ", 11), "run of more"},
        {"spaces in pre", "<pre>" + Repeat("a ", 11), "run of more"},
        {"lines in pre", "<pre>" + Repeat("aaaaaaaaa\n", 5), ""},
        {"wrapping again inside nobr", "<nobr>" + Repeat("a ", 5) + "<span style='white-space:normal'>" + Repeat("a ", 11), ""},
        // The parser reads a NUL as a space, and hands the engine that space.
        {"a NUL as the parser reads it", "<p>" + std::string(11, 'w') + std::string(1, '\0') + std::string(10, 'w'), ""},
        {"letters past U+2E80 that do not break", "<p>" + Repeat("ﬀ", 21), "run of more"},
        {"a break element", "<p>" + std::string(15, 'w') + "<br>" + std::string(15, 'w'), ""},
        {"a long paragraph", "<p>" + Repeat("word ", 11), "paragraph of more than 50"},
    };
    // Text is held to two separate limits: run for a stretch without a place to break, line for a
    // whole paragraph. Fifteen times three Japanese characters is 45, past the run of 20 but
    // within the line of 50, and fits because a line may break between them. Eleven times "word "
    // has only short runs but 55 characters, so it fails as a paragraph. Inline markup does not
    // end a run: 11 letters and 10 more inside a b element are one run of 21.
    for (const auto& c : cases) {
        const std::string over = Check(c.page, small).over;
        // A page that fits must give no reason at all, while one past a limit need only contain
        // the expected words. Those words also tell which limit was passed, so a page refused for
        // another cause still fails its case.
        if (*c.over)
            EXPECT_NE(over.find(c.over), std::string::npos) << c.what << ": " << over;
        else
            EXPECT_EQ(over, "") << c.what;
    }
}

// The pages that kept the view busy for minutes pass the limits as the engine would lay them out.
TEST(PageCheckTest, PagesThatFrozeTheViewPassTheLimits) {
    // These run against the default limits, so raising a default far enough to let such a page in
    // breaks this test. The first page has only 3001 cells in its markup, but its grid is 2000
    // columns by 3001 rows, about six million cells.
    const struct {
        const char* what;
        std::string page;
        const char* over;
    } cases[] = {
        {"one cell spanning 2000 columns over 3000 rows of one cell",
         "<table><tr><td colspan=2000>x</td></tr>" + Repeat("<tr><td>y</td></tr>", 3000) + "</table>", "table cells"},
        {"a pre of a million lines", "<pre>" + std::string(999999, '\n') + "x</pre>", "lines of preformatted text"},
    };
    for (const auto& c : cases) EXPECT_NE(Check(c.page).over.find(c.over), std::string::npos) << c.what;
}

// A table counts the grid the engine lays out for it, as the check writes it out: also where
// its cells stand outside any row, a row follows cells spanning down past others, or a
// section stands in a row.
TEST(PageCheckTest, ATableCountsTheGridTheEngineLaysOut) {
    // None of these tables holds another one, so no cell is weighted double and the count can be
    // compared directly with rows times columns.
    for (const char* table : {
             "<table><tr><td colspan=3>x<td colspan=3 rowspan=3>x<td>x<tr><th>x<th colspan=3>x<td>x<td colspan=3>x</table>",
             "<table><th>x</th><td rowspan=2>x</td><td>x</td><tr><td colspan=3>x</td><th>x</th><td>x</td></tr></table>",
             "<table><tr><td>x</td></tr><td>y</td><td>z</td></table>",
             "<table><tr><thead><td>x<td>y</thead></tr></table>",
             "<table><tbody><tr><td>a</tbody><tr><td colspan=4>b</table>",
             "<table><td>a<tbody><td rowspan=2>b<th>c<tr><td colspan=3>d</table>",
             "<table><caption>c</caption><tr><td rowspan=9>a<tr><td colspan=2>b<tr></tr><tr><td>c</table>",
         }) {
        QTextDocument doc;
        // The engine is given the html that Check wrote, not the table as typed, because the count
        // has to match what is really laid out. The grid size is read from Qt instead of being
        // written down here, so a Qt that lays these tables out differently shows up as a failure.
        doc.setHtml(QString::fromStdString(Check(table).html));
        std::size_t grid = 0;
        // Only direct children of the root frame are visited, which is where tables that are not
        // nested stand.
        for (QTextFrame* frame : doc.rootFrame()->childFrames())
            if (const auto* t = qobject_cast<QTextTable*>(frame)) grid += std::size_t(t->rows() * t->columns());
        // The two checks pin the count exactly: a limit equal to the grid must let the table in,
        // and a limit one lower must refuse it. Counting a cell too many fails the first, counting
        // one too few fails the second. The other limits keep their defaults.
        EXPECT_EQ(Check(table, {.cells = grid}).over, "") << table << ": " << grid;
        EXPECT_NE(Check(table, {.cells = grid - 1}).over, "") << table << ": " << grid;
    }
}

// Every void element is written out so that the engine reads it as empty: the text after it
// shows, and so does the rest of its parent's.
TEST(PageCheckTest, TextAfterAVoidElementShows) {
    // Each name is tried in three spellings: bare, with attributes and self-closed, for example
    // <br>, <br rel=stylesheet href=x> and <br/>.
    for (const char* name : {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img", "input",
                             "isindex", "keygen", "link", "meta", "param", "source", "track", "wbr"}) {
        for (const std::string tag : {std::string("<") + name + ">", std::string("<") + name + " rel=stylesheet href=x>",
                                      std::string("<") + name + "/>"}) {
            // The text "two" stands right after the tag within the same div, and "three" in a
            // block after it. An element taken as still open could swallow either one, so both
            // places are looked at.
            const Checked checked = Check("<div>one" + tag + "two</div><p>three</p>");
            ASSERT_EQ(checked.over, "") << tag;
            QTextDocument doc;
            doc.setHtml(QString::fromStdString(checked.html));
            const std::string text = doc.toPlainText().toStdString();
            // Finding the words is not enough; they must also come in page order, so text moved
            // elsewhere by a misread tag fails too.
            const std::size_t one = text.find("one"), two = text.find("two"), three = text.find("three");
            EXPECT_TRUE(one != std::string::npos && two != std::string::npos && three != std::string::npos && one < two &&
                        two < three)
                << tag << ": " << text;
        }
    }
}

TEST(PageCheckTest, TextOfAPageKeepsItsWordsAndBlocksButNoStyleOrScript) {
    // The title, style and script leave nothing behind. The b element stays within its line, while
    // the heading and each paragraph end with a line break, the last one included.
    EXPECT_EQ(TextOf("<html><head><title>T</title><style>p{}</style></head><body><h1>Head</h1>"
                     "<p>one <b>bold</b> word</p><script>x()</script><p>二つ目</p></body></html>"),
              "Head\none bold word\n二つ目\n");
}

// The page comes decoded already: the charset its meta tag names changes nothing.
TEST(PageCheckTest, APagesOwnCharsetDoesNotChangeHowItsTextIsRead) {
    // In UTF-8 é takes two bytes. Were the meta tag obeyed, each byte would be read as a character
    // of its own and the word would come out as "cafÃ©".
    EXPECT_EQ(TextOf("<html><head><meta charset=\"iso-8859-1\"></head><body><p>café 日本</p></body></html>"),
              "café 日本\n");
}

TEST(PageCheckTest, LongLinesAreBrokenAtASpaceOrBetweenCharacters) {
    // With a run of 4, ten letters become 4 + 4 + 2. Where the break falls at a space, the newline
    // takes the space's place, so "ab cd ef gh" keeps its length. The count is in characters, not
    // bytes: the six accented letters are twelve bytes and are cut after the fourth letter.
    // Sixteen letters would make four lines, but with lines at 3 the last, "mnop", is dropped, and
    // no newline ends the result.
    const Limits small{.run = 4, .line = 100, .lines = 3};
    const struct {
        const char* what;
        std::string text, broken;
    } cases[] = {
        {"short lines stay", "ab cd\nef\n", "ab cd\nef\n"},
        {"a long run", "abcdefghij", "abcd\nefgh\nij"},
        {"a long line with spaces", "ab cd ef gh", "ab cd\nef gh"},
        {"whole characters", "éèêëéè", "éèêë\néè"},
        {"Japanese breaks anywhere already", "日本語日本語", "日本語日本語"},
        {"the first lines only", "a\nb\nc\nd\ne\n", "a\nb\nc"},
        {"counting the lines made", "abcdefghijklmnop", "abcd\nefgh\nijkl"},
    };
    for (const auto& c : cases) EXPECT_EQ(BreakLongLines(c.text, small), c.broken) << c.what;
}

// A large page is read in stretches at once. Whatever the stretches, the answer is the one
// the page read whole gives: a count that only the stretches together pass is still passed,
// and a page whose stretches do not start with only the body open is read whole.
TEST(PageCheckTest, APageReadInStretchesMeetsTheLimitsAsReadWhole) {
    const Limits small{.depth = 10, .tableDepth = 2, .cells = 6, .elements = 40, .pictures = 3,
                       .run = 20, .line = 50, .listSteps = 12};
    // One round is 24 characters, so blocks is 240 long. The cuts at 100 and 200 fall inside a
    // round and leave a paragraph open: four rounds take 96 characters, and the cut at 100 ends in
    // "<p>t". The cut at 300 lies past the end and keeps everything.
    const std::string blocks = Repeat("<p>text</p><h2>head</h2>", 10);  // 20 elements
    // Several pages fail only as a sum. The pictures come as 1 + 2 + 1 = 4 against 3, the cells as
    // 3 + 4 = 7 against 6, the elements as 20 + 10 + 20 = 50 against 40. The six loose list items
    // would cost 6 + 6 = 12 as two lists, which fits, so they must be numbered on as one list, at
    // 21.
    const struct {
        const char* what;
        std::string page;
        bool fits;
    } cases[] = {
        {"blocks within", blocks, true},
        {"elements that only add up past the limit", blocks + Repeat("<p>more</p>", 10) + blocks, false},
        {"deep nesting late in the page", blocks + "<p>" + Repeat("<div>", 9) + "x", false},
        {"pictures spread over the page", "<p><img src=a></p>" + blocks + "<p><img src=b><img src=c></p>" +
                                              blocks.substr(0, 100) + "<p><img src=d></p>", false},
        {"loose list items that only add up", Repeat("<p><li>x</li></p>", 3) + blocks.substr(0, 200) +
                                                  Repeat("<p><li>y</li></p>", 3), false},
        {"loose list items within", Repeat("<p><li>x</li></p>", 3) + blocks.substr(0, 200) + "<p><li>y</li></p>", true},
        {"a page wrapped in a div, deep inside it", "<div>" + blocks + Repeat("<div>", 8) + "x", false},
        {"a page wrapped in a div, within", "<div>" + blocks.substr(0, 300) + Repeat("<div>", 5) + "x", true},
        {"cells of one table across the page", "<table><tr><td>a<td>b<td>c</table>" + blocks.substr(0, 200) +
                                                   "<table><tr><td>d<td>e<td>f<td>g</table>", false},
        {"paragraphs left open", Repeat("<p>text", 25) + Repeat("<div>", 7) + "x", true},
        {"a run that ends where a stretch starts", Repeat("<p>text</p>", 20) + "<p>" + std::string(21, 'w') +
                                                        Repeat("<p>text</p>", 20), false},
        {"deep nesting hidden in a comment across the stretches",
         blocks + "<!-- " + Repeat("<p>in a comment</p>", 10) + " -->" + Repeat("<div>", 9) + "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One stretch is the page read whole. It is checked against the expected answer first, so
        // a wrong expectation is told apart from a fault in joining stretches.
        EXPECT_EQ(Check(c.page, small, 1).over.empty(), c.fits) << Check(c.page, small, 1).over;
        // Different counts move the borders to other places in the page. Only whether the page
        // fits is compared, so a read in stretches may name another limit than the whole read
        // does.
        for (int stretches : {2, 3, 4}) {
            SCOPED_TRACE(stretches);
            EXPECT_EQ(Check(c.page, small, stretches).over.empty(), c.fits) << Check(c.page, small, stretches).over;
        }
    }
}
