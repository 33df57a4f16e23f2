#include "platform/html/PageStretch.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

#include "platform/html/PageReading.h"
#include "platform/html/PageWriting.h"
#include "platform/html/StyleCheck.h"

namespace platform::page {

namespace {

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

// A span written as the engine holds it: a colspan at most 20480, a rowspan no more than a
// page may have rows.
constexpr long long kMostColumnsSpanned = 20480;
constexpr long long kMostRowsSpanned = 1 << 20;

// Where a table's cells go: in the page's own row, or in one the check writes for cells
// outside any (the engine would lay those out in a table of their own, or not at all).
class Rows {
public:
    void Start(bool written) { row_ = written ? Row::Written : Row::Page; }
    bool In() const { return row_ != Row::None; }
    // The row ends; true when it is one the check wrote, whose end the check writes too.
    bool End() { return std::exchange(row_, Row::None) == Row::Written; }

private:
    enum class Row { None, Page, Written } row_ = Row::None;
};

bool IsSection(std::string_view name) { return name == "thead" || name == "tbody" || name == "tfoot"; }

}  // namespace

Stretch WriteStretch(std::string_view html, std::size_t from, std::size_t to, const Limits& limits, bool* bodyOnly) {
    Stretch stretch;
    std::string& out = stretch.markup;
    out.reserve((to - from) + (to - from) / 8 + 64);
    std::size_t hidden = 0;
    std::vector<Rows> tables;  // those open
    // Each element open: whether its end tag is written, and whether it is a table, whose
    // sections the engine reads only right inside it.
    struct Open {
        bool written;
        bool table = false;
    };
    std::vector<Open> open;
    int assumed = from > 0 ? 2 : 0;  // the html and body start tags that stand for what came before
    std::size_t sheet = std::string::npos;  // the style element being read, in stretch.styles
    const LengthCap lengths{limits.length};
    Walk walk;
    walk.start = [&](const xmlChar* tag, const xmlChar** attrs) {
        const Kind kind = KindOf(tag);
        const char* name = reinterpret_cast<const char*>(tag);
        const bool section = IsSection(name);
        if (kind == Kind::Table) tables.emplace_back();
        if ((kind == Kind::Row || section) && !tables.empty() && tables.back().End()) out += "</tr>";
        if (kind == Kind::Row && !tables.empty()) tables.back().Start(false);
        if (kind == Kind::Cell && !tables.empty() && !tables.back().In()) {
            tables.back().Start(true);
            out += "<tr>";
        }
        if (kind == Kind::Hidden || kind == Kind::Script) ++hidden;
        if (assumed > 0 && kind == Kind::Block && (std::string_view(name) == "html" || std::string_view(name) == "body")) {
            --assumed;
            open.push_back({true});
            return;
        }
        const bool written = kind != Kind::Script && IsPlainName(name) && (!section || (!open.empty() && open.back().table));
        const bool empty = IsVoid(name);
        open.push_back({written && !empty, kind == Kind::Table});
        if (!written) return;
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
                AppendEscaped(out, CheckedDeclarations(value, lengths), true);
            } else if (kind == Kind::Cell && (std::string_view(key) == "colspan" || std::string_view(key) == "rowspan")) {
                // The engine reads the number the check read, or none.
                const long long span = SpanOf(value);
                if (span == 0) {
                    out.resize(at);
                    continue;
                }
                out += std::to_string(std::string_view(key) == "colspan" ? std::clamp<long long>(span, 1, kMostColumnsSpanned)
                                                                           : std::clamp<long long>(span, 1, kMostRowsSpanned));
            } else if (IsLengthAttribute(key)) {
                AppendEscaped(out, CheckedLength(value, lengths), true);
            } else {
                AppendEscaped(out, value, true);
            }
            out += '"';
            if (std::string_view(key) == "style") stretch.styles.push_back({at, out.size() - at, {}, false, value.size()});
        }
        out += '>';
        // Closed at once: the engine takes some of them (link) for elements that hold what follows.
        if (empty) out.append("</").append(name).append(">");
        if (std::string_view(name) == "style") {
            sheet = stretch.styles.size();
            stretch.styles.push_back({out.size(), 0, {}});
        }
    };
    walk.end = [&](const xmlChar* tag) {
        const Kind kind = KindOf(tag);
        const bool section = IsSection(reinterpret_cast<const char*>(tag));
        if ((kind == Kind::Table || section) && !tables.empty() && tables.back().End()) out += "</tr>";
        if (kind == Kind::Table && !tables.empty()) tables.pop_back();
        if (kind == Kind::Row && !tables.empty()) tables.back().End();  // the page's own: it writes its end
        if ((kind == Kind::Hidden || kind == Kind::Script) && hidden > 0) --hidden;
        sheet = std::string::npos;
        if (open.empty()) return;
        const bool written = open.back().written;
        open.pop_back();
        if (!written) return;
        out += "</";
        out += reinterpret_cast<const char*>(tag);
        out += '>';
    };
    walk.text = [&](const unsigned char* s, int n) {
        const std::string_view text(reinterpret_cast<const char*>(s), std::size_t(n));
        if (sheet != std::string::npos) {
            stretch.styles[sheet].sheet.append(text);
            return;
        }
        // Of what is hidden, a title is written out; a script's text goes with its script.
        if (open.empty() || (hidden > 0 && !open.back().written)) return;
        AppendEscaped(out, text, false);
    };
    Parser parser(walk);
    if (from > 0) parser.Feed("<html><body>");
    if (!bodyOnly) {
        parser.Feed(html.substr(from));
        parser.Finish();
        return stretch;
    }
    // Up to the next stretch's first '<', so that the text before it is read.
    parser.Feed(html.substr(from, to + 1 - from));
    *bodyOnly = parser.OnlyBodyOpen();
    return stretch;
}

std::size_t BlockStartFrom(std::string_view html, std::size_t at) {
    static constexpr std::string_view kBlocks[] = {"<h1", "<h2", "<h3", "<h4", "<p>", "<p ", "<div", "<table", "<ul", "<ol", "<hr", "<pre"};
    std::size_t best = std::string_view::npos;
    for (std::string_view tag : kBlocks) best = std::min(best, html.find(tag, at));
    return best;
}

}  // namespace platform::page
