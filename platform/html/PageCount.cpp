#include "platform/html/PageCount.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cctype>

#include "platform/html/PageReading.h"
#include "platform/html/PageWriting.h"
#include "platform/html/StyleCheck.h"

namespace platform::page {

namespace {

// How the text engine wraps the text of an element: anywhere the line-break rules allow, not
// at all (nowrap, nobr), or at line ends only (pre).
enum class Wrap : unsigned char { Normal, None, Pre };

Wrap WrapOf(Kind kind, const xmlChar** attrs, Wrap around) {
    if (kind == Kind::Pre) return Wrap::Pre;
    if (kind == Kind::NoBreak) return Wrap::None;
    Wrap wrap = around;
    for (const xmlChar** a = attrs; a && a[0]; a += 2) {
        const std::string_view name = reinterpret_cast<const char*>(a[0]);
        if (name == "nowrap" && kind == Kind::Cell) wrap = Wrap::None;
        if (name == "style" && a[1]) {
            std::string style = reinterpret_cast<const char*>(a[1]);
            std::transform(style.begin(), style.end(), style.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            const std::size_t at = style.find("white-space");
            if (at == std::string::npos) continue;
            const std::string_view value = std::string_view(style).substr(at);
            if (value.find("nowrap") != std::string_view::npos) wrap = Wrap::None;
            else if (value.find("pre") != std::string_view::npos) wrap = Wrap::Pre;
            else if (value.find("normal") != std::string_view::npos) wrap = Wrap::Normal;
        }
    }
    return wrap;
}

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
    if (c.elements > limits.elements) return "more than " + std::to_string(limits.elements) + " elements";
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
    std::size_t depth = 0, tables = 0, line = 0, hidden = 0;
    std::vector<std::size_t> lists{0};  // items so far in each list open; the first, outside any
    // Each element open: whether its end tag is written, and how its text wraps.
    struct Open {
        bool written;
        Wrap wrap;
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
    auto wrapNow = [&] { return open.empty() ? Wrap::Normal : open.back().wrap; };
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
        line = 0;
    };
    walk.start = [&](const xmlChar* tag, const xmlChar** attrs) {
        const Kind kind = KindOf(tag);
        if (++depth > limits.depth) fail("elements nested deeper than " + std::to_string(limits.depth));
        if (kind == Kind::Table && ++tables > limits.tableDepth)
            fail("tables nested deeper than " + std::to_string(limits.tableDepth));
        ++count.elements;
        count.depths += depth;
        ++count.names[reinterpret_cast<const char*>(tag)];
        if (kind == Kind::Cell && tables > 0) count.cells += std::size_t(1) << std::min<std::size_t>(tables - 1, 20);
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
        const Wrap wrap = WrapOf(kind, attrs, wrapNow());
        if (kind == Kind::Hidden || kind == Kind::Script) ++hidden;
        if (assumed > 0 && (kind == Kind::Block) && (std::string_view(name) == "html" || std::string_view(name) == "body")) {
            --assumed;
            open.push_back({true, wrap});
            return;
        }
        const bool written = kind != Kind::Script && IsPlainName(name);
        open.push_back({written && !IsVoid(name), wrap});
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
            if (std::string_view(key) == "style")
                AppendEscaped(out, CheckedStyle(value, budget, nullptr), true);
            else if (IsLengthAttribute(key))
                AppendEscaped(out, CheckedLength(value, budget), true);
            else
                AppendEscaped(out, value, true);
            out += '"';
            if (std::string_view(key) == "style") count.styles.push_back({at, out.size() - at, {}, false, value.size()});
        }
        out += '>';
        if (std::string_view(name) == "style") {
            sheet = count.styles.size();
            count.styles.push_back({out.size(), 0, {}});
        }
        if (kind == Kind::Picture) {
            addText("\xEF\xBF\xBC");  // the object the engine lays out in the text's place
            ++line;
        }
    };
    walk.end = [&](const xmlChar* tag) {
        const Kind kind = KindOf(tag);
        if (depth > 0) --depth;
        if (kind == Kind::Table && tables > 0) --tables;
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
        for (int i = 0; i < n; ++i)
            if ((s[i] & 0xC0) != 0x80 && s[i] != 0) ++line;  // a character's first byte
        addText(text);
        if (line > limits.line) fail("a paragraph of more than " + std::to_string(limits.line) + " characters");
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
