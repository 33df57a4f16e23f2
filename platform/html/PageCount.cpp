#include "platform/html/PageCount.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

#include "platform/html/PageReading.h"
#include "platform/html/PageWriting.h"
#include "platform/html/StyleCheck.h"

namespace platform::page {

namespace {

// How the text engine wraps the text of an element: anywhere the line-break rules allow, not
// at all (nowrap, nobr), or at line ends only (pre).
enum class Wrap : unsigned char { Normal, None, Pre };

// How the text engine lays out the text of an element: how it wraps, and whether each of its
// lines is a paragraph of its own (pre, pre-wrap, pre-line).
struct Flow {
    Wrap wrap = Wrap::Normal;
    bool lines = false;
};

Flow FlowOf(Kind kind, const xmlChar** attrs, Flow around) {
    Flow flow = kind == Kind::Pre ? Flow{Wrap::Pre, true} : kind == Kind::NoBreak ? Flow{Wrap::None, false} : around;
    for (const xmlChar** a = attrs; a && a[0]; a += 2) {
        const std::string_view name = reinterpret_cast<const char*>(a[0]);
        if (name == "nowrap" && kind == Kind::Cell) flow = {Wrap::None, false};
        if (name != "style" || !a[1]) continue;
        const std::string space = WhiteSpaceOf(reinterpret_cast<const char*>(a[1]));
        if (space == "nowrap") flow = {Wrap::None, false};
        else if (space == "pre") flow = {Wrap::Pre, true};
        else if (space == "pre-wrap" || space == "pre-line") flow = {Wrap::Normal, true};
        else if (space == "normal") flow = {Wrap::Normal, false};
    }
    return flow;
}

// A span attribute's number as the text engine reads one (an int, spaces around it allowed);
// 0 where it reads none.
long long SpanOf(std::string_view value) {
    while (!value.empty() && (value.front() == ' ' || (value.front() >= '\t' && value.front() <= '\r'))) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || (value.back() >= '\t' && value.back() <= '\r'))) value.remove_suffix(1);
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    long long n = 0;
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), n);
    if (value.empty() || parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || n > INT_MAX || n < INT_MIN)
        return 0;
    return n;
}

// The engine lays a table out as a grid of its rows by its columns, whatever cells fill it: a
// cell spans its colspan (at most 20480, as the engine holds it) and pushes the cells of the
// rows its rowspan reaches past it, as the engine places them: from where it stands, by the
// columns of the cell that reaches down to it.
constexpr long long kMostColumnsSpanned = 20480;
constexpr long long kMostRowsSpanned = 1 << 20;  // more rows than a page may have

class Grid {
public:
    explicit Grid(std::size_t weight) : weight_(weight) {}

    // A row of its own, or one the check writes out for cells outside any: the engine would
    // lay those out in a table of their own, or not at all.
    void StartRow(bool written) {
        ++rows_;
        columns_ = 0;
        row_ = written ? Row::Written : Row::Page;
    }
    bool InRow() const { return row_ != Row::None; }
    // The row ends; true when it is one the check wrote, whose end the check writes too.
    bool EndRow() { return std::exchange(row_, Row::None) == Row::Written; }
    void Cell(long long colspan, long long rowspan) {
        const std::size_t row = rows_ - 1;
        while (columns_ < spans_.size() && spans_[columns_].row + spans_[columns_].rows > row)
            columns_ += spans_[columns_].columns;
        const Span span{row, std::size_t(std::clamp<long long>(rowspan, 1, kMostRowsSpanned)),
                        std::size_t(std::clamp<long long>(colspan, 1, kMostColumnsSpanned))};
        const std::size_t end = columns_ + span.columns;
        if (spans_.size() < end) spans_.resize(end);
        std::fill(spans_.begin() + std::ptrdiff_t(columns_), spans_.begin() + std::ptrdiff_t(end), span);
        columns_ = end;
        widest_ = std::max(widest_, columns_);
    }
    // Cells of the grid so far, each counting double for every table around this one.
    std::size_t Cells() const { return rows_ * widest_ * weight_; }

private:
    struct Span {
        std::size_t row = 0, rows = 0, columns = 1;
    };
    std::size_t weight_;
    std::size_t rows_ = 0, columns_ = 0, widest_ = 0;
    enum class Row { None, Page, Written } row_ = Row::None;
    std::vector<Span> spans_;  // by column: the cell that last covered it
};

// The longest stretch of a paragraph's text between two places where the text engine may
// break its lines: where Qt's line-break rules allow one, unless the text there may not wrap.
std::size_t LongestRun(const std::string& utf8, const std::vector<std::pair<std::size_t, Wrap>>& parts) {
    QString text;
    std::vector<Wrap> wraps;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t from = parts[i].first, to = i + 1 < parts.size() ? parts[i + 1].first : utf8.size();
        const QString part = QString::fromUtf8(utf8.data() + from, qsizetype(to - from));
        text += part;
        wraps.insert(wraps.end(), std::size_t(part.size()), parts[i].second);
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    std::size_t longest = 0, last = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        const std::size_t p = std::size_t(at);
        bool breaks = p >= wraps.size();
        if (!breaks) {
            const Wrap before = wraps[p - 1], after = wraps[p];
            breaks = before == Wrap::Normal || after == Wrap::Normal ||
                     (before == Wrap::Pre && (text[at - 1] == u'\n' || text[at - 1] == QChar::LineSeparator));
        }
        if (!breaks) continue;
        longest = std::max(longest, p - last);
        last = p;
    }
    return std::max(longest, std::size_t(text.size()) - last);
}

}  // namespace

std::string AddsUpPast(const Count& c, const Limits& limits) {
    if (c.elements + c.lines > limits.elements)
        return "more than " + std::to_string(limits.elements) + " elements and lines of preformatted text";
    if (c.cells > limits.cells) return "more than " + std::to_string(limits.cells) + " table cells";
    if (c.pictures > limits.pictures) return "more than " + std::to_string(limits.pictures) + " pictures";
    if (c.listSteps + c.looseSteps > limits.listSteps)
        return "lists too long to number: more than " + std::to_string(limits.listSteps) +
               " steps, each item counting the items before it";
    return {};
}

Count CountStretch(std::string_view html, std::size_t from, std::size_t to, const Limits& limits, bool* bodyOnly,
                   double lengths) {
    Count count;
    count.markup.reserve((to - from) + (to - from) / 8 + 64);
    std::size_t depth = 0, hidden = 0;
    std::size_t line = 0;   // characters of the paragraph read so far
    std::size_t block = 0;  // of them, those since its last line end where each line is a paragraph
    std::vector<std::size_t> lists{0};  // items so far in each list open; the first, outside any
    std::vector<Grid> tables;           // those open
    std::size_t cellsClosed = 0;        // of the tables no longer open
    // Each element open: whether its end tag is written, and how its text flows.
    struct Open {
        bool written;
        Flow flow;
        bool table = false;  // a table, whose sections the engine reads only right inside it
    };
    std::vector<Open> open;
    int assumed = from > 0 ? 2 : 0;  // the html and body start tags that stand for what came before
    std::string paragraph;           // the text of the paragraph read so far, when it may hold a long run
    std::vector<std::pair<std::size_t, Wrap>> parts;
    std::size_t sheet = std::string::npos;  // the style element being read, in count.styles
    LengthBudget budget{limits.length, lengths};
    Walk walk;
    auto fail = [&](std::string why) {
        if (count.over.empty()) count.over = std::move(why);
        xmlStopParser(walk.ctxt);
    };
    auto flowNow = [&] { return open.empty() ? Flow{} : open.back().flow; };
    auto wrapNow = [&] { return flowNow().wrap; };
    auto addText = [&](std::string_view s) {
        if (parts.empty() || parts.back().second != wrapNow()) parts.emplace_back(paragraph.size(), wrapNow());
        paragraph.append(s);
    };
    // A paragraph ends: its runs are measured where it could hold one past the limit.
    auto endParagraph = [&] {
        if (line > limits.run && count.over.empty() && LongestRun(paragraph, parts) > limits.run)
            fail("a run of more than " + std::to_string(limits.run) + " characters without a break");
        paragraph.clear();
        parts.clear();
        line = block = 0;
    };
    auto countCells = [&] {
        count.cells = cellsClosed;
        for (const Grid& grid : tables) count.cells += grid.Cells();
    };
    walk.start = [&](const xmlChar* tag, const xmlChar** attrs) {
        const Kind kind = KindOf(tag);
        if (++depth > limits.depth) fail("elements nested deeper than " + std::to_string(limits.depth));
        if (kind == Kind::Table) {
            tables.emplace_back(std::size_t(1) << std::min<std::size_t>(tables.size(), 20));
            if (tables.size() > limits.tableDepth) fail("tables nested deeper than " + std::to_string(limits.tableDepth));
        }
        ++count.elements;
        count.depths += depth;
        ++count.names[reinterpret_cast<const char*>(tag)];
        const std::string_view tagName = reinterpret_cast<const char*>(tag);
        const bool section = tagName == "thead" || tagName == "tbody" || tagName == "tfoot";
        if ((kind == Kind::Row || section) && !tables.empty() && tables.back().EndRow()) count.markup += "</tr>";
        if (kind == Kind::Row && !tables.empty()) tables.back().StartRow(false);
        if (kind == Kind::Cell && !tables.empty()) {
            if (!tables.back().InRow()) {
                tables.back().StartRow(true);
                count.markup += "<tr>";
            }
            long long colspan = 1, rowspan = 1;
            for (const xmlChar** a = attrs; a && a[0]; a += 2) {
                const std::string_view key = reinterpret_cast<const char*>(a[0]);
                if (key == "colspan" && a[1]) colspan = SpanOf(reinterpret_cast<const char*>(a[1]));
                if (key == "rowspan" && a[1]) rowspan = SpanOf(reinterpret_cast<const char*>(a[1]));
            }
            tables.back().Cell(colspan, rowspan);
        }
        if (kind == Kind::Row || kind == Kind::Cell) countCells();
        if (kind == Kind::Picture) ++count.pictures;
        if (kind == Kind::List) lists.push_back(0);
        if (kind == Kind::Item) {
            const std::size_t steps = ++lists.back();
            if (lists.size() == 1) {
                ++count.looseItems;
                count.looseSteps += steps;
            } else {
                count.listSteps += steps;
            }
        }
        if (std::string why = AddsUpPast(count, limits); !why.empty()) fail(std::move(why));
        if (StartsParagraph(kind)) endParagraph();
        const char* name = reinterpret_cast<const char*>(tag);
        const Flow flow = FlowOf(kind, attrs, flowNow());
        if (kind == Kind::Hidden || kind == Kind::Script) ++hidden;
        if (assumed > 0 && (kind == Kind::Block) && (std::string_view(name) == "html" || std::string_view(name) == "body")) {
            --assumed;
            open.push_back({true, flow});
            return;
        }
        const bool written = kind != Kind::Script && IsPlainName(name) && (!section || (!open.empty() && open.back().table));
        const bool empty = IsVoid(name);
        open.push_back({written && !empty, flow, kind == Kind::Table});
        if (!written) return;
        std::string& out = count.markup;
        out += '<';
        out += name;
        for (const xmlChar** a = attrs; a && a[0]; a += 2) {
            const char* key = reinterpret_cast<const char*>(a[0]);
            if (!IsPlainName(key)) continue;
            const std::string_view value = a[1] ? reinterpret_cast<const char*>(a[1]) : "";
            const std::size_t at = out.size();
            out += ' ';
            out += key;
            out += "=\"";
            if (std::string_view(key) == "style") {
                AppendEscaped(out, CheckedStyle(value, budget, nullptr), true);
            } else if (kind == Kind::Cell && (std::string_view(key) == "colspan" || std::string_view(key) == "rowspan")) {
                // As counted: the engine reads the number the check read, or none.
                const long long span = SpanOf(value);
                if (span == 0) {
                    out.resize(at);
                    continue;
                }
                out += std::to_string(std::string_view(key) == "colspan" ? std::clamp<long long>(span, 1, kMostColumnsSpanned)
                                                                           : std::clamp<long long>(span, 1, kMostRowsSpanned));
            } else if (IsLengthAttribute(key))
                AppendEscaped(out, CheckedLength(value, budget), true);
            else
                AppendEscaped(out, value, true);
            out += '"';
            if (std::string_view(key) == "style") count.styles.push_back({at, out.size() - at, {}, false, value.size()});
        }
        out += '>';
        // Closed at once: the engine takes some of them (link) for elements that hold what follows.
        if (empty) out.append("</").append(name).append(">");
        if (std::string_view(name) == "style") {
            sheet = count.styles.size();
            count.styles.push_back({out.size(), 0, {}});
        }
        if (kind == Kind::Picture) {
            addText("\xEF\xBF\xBC");  // the object the engine lays out in the text's place
            ++line;
            ++block;
        }
    };
    walk.end = [&](const xmlChar* tag) {
        const Kind kind = KindOf(tag);
        if (depth > 0) --depth;
        const std::string_view tagName = reinterpret_cast<const char*>(tag);
        const bool section = tagName == "thead" || tagName == "tbody" || tagName == "tfoot";
        if ((kind == Kind::Table || section) && !tables.empty() && tables.back().EndRow()) count.markup += "</tr>";
        if (kind == Kind::Table && !tables.empty()) {
            cellsClosed += tables.back().Cells();
            tables.pop_back();
        }
        if (kind == Kind::Row && !tables.empty()) tables.back().EndRow();  // the page's own: it writes its end
        if (kind == Kind::List && lists.size() > 1) lists.pop_back();
        if ((kind == Kind::Hidden || kind == Kind::Script) && hidden > 0) --hidden;
        if (StartsParagraph(kind)) endParagraph();
        sheet = std::string::npos;
        if (open.empty()) return;
        const bool written = open.back().written;
        open.pop_back();
        if (!written) return;
        count.markup += "</";
        count.markup += reinterpret_cast<const char*>(tag);
        count.markup += '>';
    };
    walk.text = [&](const unsigned char* s, int n) {
        const std::string_view text(reinterpret_cast<const char*>(s), std::size_t(n));
        if (sheet != std::string::npos) {
            count.styles[sheet].sheet.append(text);
            return;
        }
        if (open.empty() || hidden > 0) {
            if (!open.empty() && open.back().written) AppendEscaped(count.markup, text, false);  // a title
            return;
        }
        AppendEscaped(count.markup, text, false);
        const bool lines = flowNow().lines;
        std::size_t longest = 0;
        for (int i = 0; i < n; ++i) {
            if ((s[i] & 0xC0) == 0x80 || s[i] == 0) continue;  // not a character's first byte
            ++line;
            longest = std::max(longest, ++block);
            if (lines && s[i] == '\n') {  // the engine makes each line a paragraph
                ++count.lines;
                block = 0;
            }
        }
        addText(text);
        if (longest > limits.line) fail("a paragraph of more than " + std::to_string(limits.line) + " characters");
        if (lines) {
            if (std::string why = AddsUpPast(count, limits); !why.empty()) fail(std::move(why));
        }
    };
    Parser parser(walk);
    if (from > 0) parser.Feed("<html><body>");
    if (!bodyOnly) {
        parser.Feed(html.substr(from));
        parser.Finish();
        endParagraph();
        return count;
    }
    // Up to the next stretch's first '<', so that the text before it is read.
    parser.Feed(html.substr(from, to + 1 - from));
    *bodyOnly = count.over.empty() && parser.OnlyBodyOpen();
    endParagraph();  // at the block the next stretch starts with
    return count;
}

std::size_t BlockStartFrom(std::string_view html, std::size_t at) {
    static constexpr std::string_view kBlocks[] = {"<h1", "<h2", "<h3", "<h4", "<p>", "<p ", "<div", "<table", "<ul", "<ol", "<hr", "<pre"};
    std::size_t best = std::string_view::npos;
    for (std::string_view tag : kBlocks) best = std::min(best, html.find(tag, at));
    return best;
}

}  // namespace platform::page
