#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

#include <memory>
#include <string>

#include "platform/html/PageCheck.h"
#include "platform/html/StyleCheck.h"

using namespace platform::page;

namespace {

// The page as the check writes it out, read by the text engine: what the engine then lays out
// is what counts, not what the check meant.
std::unique_ptr<QTextDocument> AsTheEngineReadsIt(const std::string& page) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(QString::fromStdString(Check(page).html));
    return doc;
}

// The top margin of the first paragraph of the text, in px.
double TopOf(const QTextDocument& doc, const char* text) {
    for (QTextBlock b = doc.firstBlock(); b.isValid(); b = b.next())
        if (b.text() == QLatin1String(text)) return b.blockFormat().topMargin();
    ADD_FAILURE() << "no paragraph " << text;
    return -1;
}

constexpr double kCap = Limits().length;

}  // namespace

// The style check reads strings, escapes, comments and blocks as the CSS grammar does, and the
// engine is handed the style as the check read it: whatever the page's bytes, the margin the
// engine gives the second paragraph is the one the check held, or none where the check found
// the declaration invalid.
TEST(StyleCheckTest, TheEngineLaysOutTheStyleAsTheCheckReadIt) {
    const double none = TopOf(*AsTheEngineReadsIt("<p>one</p><p>two</p>"), "two");
    constexpr const char* kHeld = "held";
    const struct {
        const char* what;
        std::string style;
        double top;  // 0: kHeld, the cap
    } cases[] = {
        {"a brace in a string", R"(p{font-family:"}";margin-top:20000000px})", 0},
        {"an escaped quote in a string", R"(p{font-family:"a\"}";margin-top:2e7px})", 0},
        {"an escaped newline in a string", "p{font-family:\"a\\\n}\";margin-top:2e7px}", 0},
        {"a string left open at the line's end", "p{font-family:\"a}\n;margin-top:2e7px}", 0},
        {"a string left open at the end", R"(p{margin-top:2e7px;font-family:"a})", 0},
        {"a semicolon written as an escape", R"(p{font-family:a\3b margin-top:2e7px})", none},
        {"an escaped semicolon", R"(p{font-family:x\;margin-top:2e7px})", none},
        {"digits written as escapes", R"(p{font-family:x;margin-top:\32\30\30\30\30\30\30\30px})", none},
        {"a digit escaped before a number", R"(p{margin-top:\31 0000000px})", none},
        {"an escape in the property's name", R"(p{margin\-top:2e7px})", 0},
        {"a property named in escapes", R"(p{\6d argin-top:2e7px})", 0},
        {"a comment inside a number", "p{margin-top:2/**/0000000px}", 2},
        {"a comment inside a string", R"(p{font-family:"/*";margin-top:2e7px;x:"*/"})", 0},
        {"a comment left open", "p{margin-top:2e7px}/* p{margin-top:5px}", 0},
        {"a brace in a url", "p{background:url(a}b);margin-top:2e7px}", 0},
        {"a brace in a quoted url", R"(p{background:url("}");margin-top:2e7px})", 0},
        {"a brace in a url left open", "p{margin-top:2e7px;background:url(a}", 0},
        {"a length in a url", "p{margin-top:url(20000000px)}", none},
        {"a length in a string", R"(p{margin-top:"20000000px"})", none},
        {"an infinite length", "p{margin-top:inf}", none},
        {"an infinite length in px", "p{margin-top:INFpx}", none},
        {"a group", "@media screen{p{margin-top:2e7px}}", 0},
        {"a group in a group", "@media screen{@media print{h1{color:red}}p{margin-top:2e7px}}", 0},
        {"a brace in a string of an at-rule", R"(@font-face{font-family:"}"}p{margin-top:2e7px})", 0},
        {"a brace in an at-rule's prelude", R"(@x "}" {} p{margin-top:2e7px})", 0},
        {"an at-rule without a block", "@namespace x; p{margin-top:2e7px}", 0},
        {"a block inside a declaration", "p{x:{;margin-top:5px};margin-top:2e7px}", 0},
        {"an exponent", "p{margin-top:1e300px}", 0},
        {"a plain margin", "p{margin-top:50px}", 50},
    };
    for (const auto& c : cases) {
        const auto doc = AsTheEngineReadsIt("<style>" + c.style + "</style><p>one</p><p>two</p>");
        const double top = TopOf(*doc, "two");
        if (c.top == 0)
            EXPECT_EQ(top, kCap) << c.what << ": " << kHeld;
        else
            EXPECT_EQ(top, c.top) << c.what;
    }
}

// The same in a style attribute, whose declarations the engine reads inside a rule of its own.
TEST(StyleCheckTest, TheEngineLaysOutAStyleAttributeAsTheCheckReadIt) {
    const struct {
        const char* what;
        std::string style;
        double top;  // -1: none given, the engine's default
    } cases[] = {
        {"a semicolon in a string", R"(font-family:"a;b";margin-top:2e7px)", kCap},
        {"a brace that would close the engine's rule", "color:red} p{margin-top:2e7px", -1},
        {"a semicolon written as an escape", R"(font-family:a\3b margin-top:2e7px)", -1},
        {"digits written as escapes", R"(margin-top:\32\30\30\30\30\30\30\30px)", -1},
        {"an infinite length", "margin-top:infinity", -1},
        {"a length in a url", "margin-top:url(2e7px)", -1},
    };
    const double none = TopOf(*AsTheEngineReadsIt("<p>x</p><p>two</p>"), "two");
    for (const auto& c : cases) {
        std::string attribute;
        for (char ch : c.style) attribute += ch == '"' ? std::string("&quot;") : std::string(1, ch);
        const auto doc = AsTheEngineReadsIt("<p>x</p><p style=\"" + attribute + "\">two</p>");
        EXPECT_EQ(TopOf(*doc, "two"), c.top < 0 ? none : c.top) << c.what;
    }
}

// Every unit the engine reads is held by what the engine makes of it: an em is a line of the
// font in effect (of the same declarations, when they set one), an ex about half that, a
// percent one px. Units the engine does not read lay out as nothing.
TEST(StyleCheckTest, LengthsInEveryUnitAreHeldAsTheEngineLaysThemOut) {
    const struct {
        const char* what;
        std::string declarations;
    } cases[] = {
        {"em", "margin-top:2000000em"},
        {"EM", "margin-top:2000000EM"},
        {"ex", "margin-top:2000000ex"},
        {"percent", "margin-top:2000000%"},
        {"no unit", "margin-top:2000000"},
        {"em of a large font", "font-size:10000px;margin-top:2000em"},
        {"em of a large font in points", "font-size:7000pt;margin-top:2000em"},
        {"em of a large font given first in the shorthand", "font:bold 10000px serif;margin-top:2000em"},
        {"em of a large font given after the margin", "margin-top:2000em;font-size:10000px"},
        {"ex of a large font", "font-size:10000px;margin-top:4000ex"},
        {"rem", "margin-top:2000000rem"},
        {"ch", "margin-top:2000000ch"},
        {"pt", "margin-top:2000000pt"},
        {"pc", "margin-top:2000000pc"},
        {"in", "margin-top:2000000in"},
        {"cm", "margin-top:2000000cm"},
        {"mm", "margin-top:2000000mm"},
        {"vw", "margin-top:2000000vw"},
        {"vh", "margin-top:2000000vh"},
    };
    for (const auto& c : cases) {
        for (const bool sheet : {false, true}) {
            const std::string page = sheet ? "<style>p{" + c.declarations + "}</style><p>two</p>"
                                           : "<p style=\"" + c.declarations + "\">two</p>";
            const double top = TopOf(*AsTheEngineReadsIt(page), "two");
            EXPECT_LE(top, kCap) << c.what << (sheet ? " in a sheet" : " in an attribute");
            EXPECT_GE(top, 0) << c.what;
        }
    }
}

// The lengths of the markup are held as the engine reads them too: it reads "inf" in a table's
// cellpadding and lays the table out for good, and makes a picture of it.
TEST(StyleCheckTest, MarkupLengthsAreHeldAsTheEngineReadsThem) {
    const struct {
        const char* what;
        std::string page;
    } cases[] = {
        {"a cell padding", "<table cellpadding='@'><tr><td>a</table>"},
        {"a cell spacing", "<table cellspacing='@'><tr><td>a</table>"},
        {"a border", "<table border='@'><tr><td>a</table>"},
        {"a table's width", "<table width='@'><tr><td>a</table>"},
        {"a picture's width and height", "<img src=x width='@' height='@'>"},
    };
    auto longest = [](const QTextDocument& doc) {
        double most = 0;
        for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
            const QTextFrameFormat f = frame->frameFormat();
            most = std::max({most, f.border(), f.width().rawValue()});
            if (const auto* table = qobject_cast<QTextTable*>(frame))
                most = std::max({most, table->format().cellPadding(), table->format().cellSpacing()});
        }
        for (QTextBlock b = doc.firstBlock(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (const QTextImageFormat image = it.fragment().charFormat().toImageFormat(); image.isValid())
                    most = std::max({most, image.width(), image.height()});
        return most;
    };
    for (const auto& c : cases) {
        for (const char* length : {"inf", "-INF", "infinity", "nan", " inf ", "1e300", "20000000", "inf%"}) {
            std::string page = c.page;
            for (std::size_t at; (at = page.find('@')) != std::string::npos;) page.replace(at, 1, length);
            const double most = longest(*AsTheEngineReadsIt(page));
            EXPECT_TRUE(std::isfinite(most) && most <= kCap) << c.what << " of " << length << ": " << most;
        }
    }
}

// Declarations are written in the tokens the check read, in the one form the engine's scanner
// reads back as those tokens: no hexadecimal escape (the scanner decodes them before it reads),
// a name the scanner cannot read as one left out with its declaration.
TEST(StyleCheckTest, DeclarationsAreWrittenInTokensTheEngineReadsBackAlike) {
    const struct {
        const char* style;
        const char* written;
    } cases[] = {
        {"margin\\-top: 1px", "margin-top:1px"},
        {"\\6d argin-top:1px", "margin-top:1px"},
        {R"(font-family: "a\"b")", R"(font-family:"a\"b")"},
        {R"(font-family: 'it''s')", R"(font-family:"it""s")"},
        {"font-family: \\31 0px", ""},
        {"font-family: --x", "font-family:-\\-x"},
        {"font-family: caf\\e9", "font-family:caf\\\xC3\xA9"},
        {"font-family: a\\3b b", "font-family:a\\;b"},
        {R"(font-family: "a\\41")", ""},
        {"background: url( a\\)b )", R"(background:url("a)b"))"},
        {"background: url(a b)", ""},
        {"margin: 1e3px .5em +2px", "margin:1000px .5em 2px"},
        {"color: #1a2B3c", "color:#1a2B3c"},
        {"margin-top: 5px /* note */ ! IMPORTANT", "margin-top:5px !important"},
        {"color: red;; ;", "color:red"},
        {"x: a/**/b", "x:a b"},
        {"x: 1/**/-2", "x:1 -2"},
        {"--custom: 5px; color: var(--custom)", ""},
        {"color", ""},
        {"color: red; : blue; margin-top", "color:red"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckedDeclarations(c.style, LengthCap{}), c.written) << c.style;
    }
}
