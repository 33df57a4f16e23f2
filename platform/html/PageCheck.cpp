#include "platform/html/PageCheck.h"

#include <libxml/HTMLparser.h>

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>
#include <functional>
#include <string_view>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/html/StyleCheck.h"

namespace platform::page {

namespace {

// What an element is to the counts and to the text engine's paragraphs; libxml2 gives HTML
// names in lower case. The engine starts a paragraph only at the elements it knows as blocks:
// any other element, one it does not know too, stays inside the paragraph around it.
enum class Kind { Inline, Block, Hidden, Script, Table, Cell, Picture, List, Item, Break, Pre, NoBreak };

Kind KindOf(const xmlChar* name) {
    static const std::unordered_map<std::string_view, Kind> kinds = [] {
        std::unordered_map<std::string_view, Kind> k;
        for (std::string_view n : {"address", "blockquote", "body", "caption", "center", "dd", "div", "dl", "dt",
                                   "h1", "h2", "h3", "h4", "h5", "h6", "head", "hr", "html", "p", "tr", "thead",
                                   "tbody", "tfoot"})
            k.emplace(n, Kind::Block);
        for (std::string_view n : {"style", "title"}) k.emplace(n, Kind::Hidden);
        k.emplace("script", Kind::Script);
        k.emplace("table", Kind::Table);
        k.emplace("td", Kind::Cell);
        k.emplace("th", Kind::Cell);
        k.emplace("img", Kind::Picture);
        k.emplace("ul", Kind::List);
        k.emplace("ol", Kind::List);
        k.emplace("li", Kind::Item);
        k.emplace("br", Kind::Break);
        k.emplace("pre", Kind::Pre);
        k.emplace("nobr", Kind::NoBreak);
        return k;
    }();
    const auto found = kinds.find(reinterpret_cast<const char*>(name));
    return found == kinds.end() ? Kind::Inline : found->second;
}

bool StartsParagraph(Kind kind) { return kind != Kind::Inline && kind != Kind::Picture && kind != Kind::NoBreak; }

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// East Asian text breaks between its characters: from U+2E80 on, a character ends a run.
bool BreaksRun(const unsigned char* p) { return p[0] >= 0xE2 && !(p[0] == 0xE2 && p[1] < 0xBA); }

bool IsVoid(std::string_view name) {
    static constexpr std::string_view kVoid[] = {"area", "base", "basefont", "br", "col", "embed", "frame", "hr",
                                                 "img", "input", "isindex", "keygen", "link", "meta", "param",
                                                 "source", "track", "wbr"};
    return std::find(std::begin(kVoid), std::end(kVoid), name) != std::end(kVoid);
}

bool IsLengthAttribute(std::string_view name) {
    return name == "width" || name == "height" || name == "border" || name == "cellpadding" || name == "cellspacing";
}

// A name written out as markup: letters, digits and a few marks, nothing that ends a tag.
bool IsPlainName(const char* s) {
    if (!*s) return false;
    for (; *s; ++s) {
        const char c = *s;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == ':' || c == '.'))
            return false;
    }
    return true;
}

void AppendEscaped(std::string& out, std::string_view s, bool attribute) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c != '&' && c != '<' && c != '>' && c != '\0' && !(attribute && c == '"')) continue;
        out.append(s, from, i - from);
        from = i + 1;
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : "";
    }
    out.append(s, from, std::string_view::npos);
}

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

struct Walk {
    std::function<void(const xmlChar*, const xmlChar**)> start;
    std::function<void(const xmlChar*)> end;
    std::function<void(const unsigned char*, int)> text;
    htmlParserCtxtPtr ctxt = nullptr;
};

// Reads the page with libxml2's HTML parser, which closes what the page leaves open as a
// browser does, and hands each element and piece of text to the walk. Fed in pieces.
class Parser {
public:
    explicit Parser(Walk& walk) {
        htmlSAXHandler sax{};
        sax.startElement = [](void* w, const xmlChar* name, const xmlChar** attrs) {
            static_cast<Walk*>(w)->start(name, attrs);
        };
        sax.endElement = [](void* w, const xmlChar* name) { static_cast<Walk*>(w)->end(name); };
        sax.characters = [](void* w, const xmlChar* s, int n) { static_cast<Walk*>(w)->text(s, n); };
        sax.cdataBlock = sax.characters;
        // libxml2 sets itself up on first use, which two threads must not do at once (the page
        // read ahead, the view's own read and a large page's stretches).
        static std::once_flag setUp;
        std::call_once(setUp, xmlInitParser);
        ctxt_ = htmlCreatePushParserCtxt(&sax, &walk, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8);
        if (!ctxt_) return;
        // The text is UTF-8 whatever charset the page names: a meta tag must not switch the parser.
        htmlCtxtUseOptions(ctxt_, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                                      HTML_PARSE_NOBLANKS | HTML_PARSE_IGNORE_ENC);
        walk.ctxt = ctxt_;
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        if (ctxt_) htmlFreeParserCtxt(ctxt_);
    }

    // In one piece: fed a piece at a time, libxml2 2.9 can lose its place looking for a tag's
    // end across the pieces and leave the rest unread until the end of the page.
    void Feed(std::string_view bytes) {
        if (ctxt_ && !ctxt_->disableSAX && !bytes.empty())
            htmlParseChunk(ctxt_, bytes.data(), int(std::min<std::size_t>(bytes.size(), INT_MAX)), 0);
    }
    void Finish() {
        if (ctxt_) htmlParseChunk(ctxt_, nullptr, 0, 1);
    }
    // Nothing but the page's html and body elements is open, and all that was fed but its last
    // '<' is read: no comment, tag or attribute goes on past it.
    bool OnlyBodyOpen() const {
        return ctxt_ && !ctxt_->disableSAX && ctxt_->input && ctxt_->input->end - ctxt_->input->cur == 1 &&
               ctxt_->nameNr == 2 &&
               xmlStrEqual(ctxt_->nameTab[0], BAD_CAST "html") && xmlStrEqual(ctxt_->nameTab[1], BAD_CAST "body");
    }

private:
    htmlParserCtxtPtr ctxt_ = nullptr;
};

void Parse(std::string_view html, Walk& walk) {
    Parser parser(walk);
    parser.Feed(html);
    parser.Finish();
}

// A piece of the page's style, written out where it stands: a style element's text (kept
// aside until the page's size is known) or a style attribute (written out already).
struct StylePiece {
    std::size_t at = 0;   // in the stretch's markup
    std::size_t size = 0;  // of the attribute written there; 0 for a style element
    std::string sheet;    // a style element's text as the page has it
    bool dropped = false;  // an attribute past the budget
};

// What one stretch of a page adds up to, and the stretch written out. Each stretch is held to
// the limits on its own as it is read; what adds up over the page is held to them once the
// stretches are summed.
struct Count {
    std::string over;
    std::size_t elements = 0, pictures = 0, cells = 0, listSteps = 0;
    std::size_t looseItems = 0, looseSteps = 0;  // list items outside any list
    std::size_t depths = 0;
    std::unordered_map<std::string, std::size_t> names;
    std::string markup;
    std::vector<StylePiece> styles;
};

// The first of the limits that add up over a page that the count passes; empty if none.
std::string AddsUpPast(const Count& c, const Limits& limits) {
    if (c.elements > limits.elements) return "more than " + std::to_string(limits.elements) + " elements";
    if (c.cells > limits.cells) return "more than " + std::to_string(limits.cells) + " table cells";
    if (c.pictures > limits.pictures) return "more than " + std::to_string(limits.pictures) + " pictures";
    if (c.listSteps + c.looseSteps > limits.listSteps)
        return "lists too long to number: more than " + std::to_string(limits.listSteps) +
               " steps, each item counting the items before it";
    return {};
}

// Checks html[from, to) and writes it out: from the page's start exactly; from a later point
// as if only the page's body were open there, which holds when the stretch before ends so
// (*bodyOnly). The lengths of its markup share `lengths` px.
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
            if (std::string_view(key) == "style") count.styles.push_back({at, out.size() - at, {}});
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

// Where a stretch may start: a block's start tag, found from a point on.
std::size_t BlockStartFrom(std::string_view html, std::size_t at) {
    static constexpr std::string_view kBlocks[] = {"<h1", "<h2", "<h3", "<h4", "<p>", "<p ", "<div", "<table", "<ul", "<ol", "<hr", "<pre"};
    std::size_t best = std::string_view::npos;
    for (std::string_view tag : kBlocks) best = std::min(best, html.find(tag, at));
    return best;
}

// The tries of matching the rules' selectors to the page's elements.
double MatchCost(const RuleCount& rules, const StyleUse& use) {
    const double depth = double(use.depths) / double(std::max<std::size_t>(use.elements, 1));
    auto cost = [&](const RuleCount::Tried& tried, double elements) {
        return elements * (tried.selectors + tried.steps * depth);
    };
    double sum = cost(rules.onEvery, double(use.elements));
    for (const auto& [name, tried] : rules.byName) {
        const auto found = use.names.find(name);
        if (found != use.names.end()) sum += cost(tried, double(found->second));
    }
    return sum;
}

LengthBudget SheetBudget(const Limits& limits, std::size_t elements) {
    LengthBudget budget;
    budget.cap = limits.length;
    budget.left = limits.sheetLengths;
    budget.floor = std::min(limits.length, limits.lengths / (8.0 * double(std::max<std::size_t>(elements, 1))));
    return budget;
}

// What the page's style sheets' lengths may still add up to, over the page's elements.
LengthBudget& SheetLengths(StyleUse& use) {
    use.sheetLengths.names = &use.names;
    use.sheetLengths.elements = double(use.elements);
    return use.sheetLengths;
}

// The stretches' markup as one page, with the page's style within its budgets: a style element
// past them is left out, and so is every one when matching their rules would cost too much;
// a style attribute past the bytes is left out.
Checked Assemble(std::vector<Count>& counts, const Limits& limits, StyleUse use) {
    Checked checked;
    use.sheetLengths = SheetBudget(limits, use.elements);
    LengthBudget& sheetBudget = SheetLengths(use);
    struct Sheet {
        std::string text;
        RuleCount rules;
        bool kept = false;
    };
    std::vector<std::vector<Sheet>> sheets(counts.size());
    bool styleDropped = false, attributesDropped = false;
    RuleCount allRules;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        for (StylePiece& piece : counts[s].styles) {
            if (piece.size > 0) {
                if (use.bytes + piece.size > limits.sheetBytes) {
                    attributesDropped = piece.dropped = true;
                } else {
                    use.bytes += piece.size;
                }
                continue;
            }
            Sheet sheet;
            if (use.sheets < limits.sheets && use.bytes + piece.sheet.size() <= limits.sheetBytes) {
                sheet.text = CheckedStyle(piece.sheet, sheetBudget, &sheet.rules);
                sheet.kept = true;
                ++use.sheets;
                use.bytes += piece.sheet.size();
                allRules.Add(sheet.rules);
            } else {
                styleDropped = true;
            }
            sheets[s].push_back(std::move(sheet));
        }
    }
    use.cost = MatchCost(allRules, use);
    const double cost = use.cost;
    const bool tooCostly = use.cost > limits.matchCost;
    if (tooCostly) {
        use.cost = 0;
        use.sheetLengths = SheetBudget(limits, use.elements);
        styleDropped = true;
    }
    std::size_t size = 0;
    for (const Count& c : counts) size += c.markup.size();
    checked.html.reserve(size + size / 16);
    for (std::size_t s = 0; s < counts.size(); ++s) {
        const std::string& markup = counts[s].markup;
        std::size_t copied = 0, nextSheet = 0;
        for (const StylePiece& piece : counts[s].styles) {
            if (piece.size > 0 && !piece.dropped) continue;
            checked.html.append(markup, copied, piece.at - copied);
            copied = piece.at;
            if (piece.size > 0) {
                copied += piece.size;  // a style attribute left out
            } else {
                const Sheet& sheet = sheets[s][nextSheet++];
                // The text engine reads entities in style text too: written as text, it sees
                // the characters the check read (a '&#57;' of the page stays no digit).
                if (sheet.kept && !tooCostly) AppendEscaped(checked.html, sheet.text, false);
            }
        }
        checked.html.append(markup, copied, std::string::npos);
    }
    if (tooCostly)
        checked.note = "without its style sheets: matching their rules to its elements would take " +
                       std::to_string(std::size_t(cost)) + " tries, more than " +
                       std::to_string(std::size_t(limits.matchCost));
    else if (styleDropped)
        checked.note = "without some of its style sheets: they pass " + std::to_string(limits.sheets) + " sheets or " +
                       std::to_string(limits.sheetBytes) + " bytes";
    else if (attributesDropped)
        checked.note = "without some of its style attributes: they pass " + std::to_string(limits.sheetBytes) + " bytes";
    checked.style = use;
    return checked;
}

}  // namespace

Checked Check(std::string_view html, const Limits& limits, int stretches) {
    // A large page is read in stretches on threads of their own, each from a block's start.
    // A stretch that finds the page past a limit is right whatever came before it (it can only
    // have seen less); one that finds it within is right only when the one before it ended
    // with nothing but the body open, and otherwise the page is read whole, in one stretch.
    if (stretches <= 0) stretches = int(std::clamp<std::size_t>(html.size() / (2 << 20), 1, 4));
    std::vector<std::size_t> starts{0};
    for (int i = 1; i < stretches; ++i) {
        const std::size_t at = BlockStartFrom(html, html.size() * std::size_t(i) / std::size_t(stretches));
        if (at == std::string_view::npos || at <= starts.back()) break;
        starts.push_back(at);
    }
    const std::size_t n = starts.size();
    std::vector<Count> counts(n);
    auto whole = [&] {
        counts.assign(1, CountStretch(html, 0, html.size(), limits, nullptr, limits.lengths));
    };
    if (n == 1) {
        whole();
    } else {
        std::vector<char> bodyOnly(n, 0);
        std::vector<std::thread> threads;
        const double lengths = limits.lengths / double(n);
        for (std::size_t i = 1; i < n; ++i)
            threads.emplace_back([&, i] {
                bool last = i + 1 == n, ends = false;
                counts[i] = CountStretch(html, starts[i], last ? html.size() : starts[i + 1], limits,
                                         last ? nullptr : &ends, lengths);
                bodyOnly[i] = ends;
            });
        {
            bool ends = false;
            counts[0] = CountStretch(html, 0, starts[1], limits, &ends, lengths);
            bodyOnly[0] = ends;
        }
        for (auto& t : threads) t.join();
        bool over = false;
        for (const Count& c : counts) over = over || !c.over.empty();
        bool joined = true;
        for (std::size_t i = 0; i + 1 < n; ++i) joined = joined && bodyOnly[i];
        if (over) {
            for (const Count& c : counts)
                if (!c.over.empty()) return {c.over, {}, {}, {}};
        }
        if (!joined) whole();
    }
    Count total;
    for (const Count& c : counts) {
        if (!c.over.empty()) return {c.over, {}, {}, {}};
        total.elements += c.elements;
        total.pictures += c.pictures;
        total.cells += c.cells;
        total.listSteps += c.listSteps;
        total.depths += c.depths;
        for (const auto& [name, n] : c.names) total.names[name] += n;
        // The loose items of a later stretch follow those before it in the same count.
        total.looseSteps += c.looseSteps + c.looseItems * total.looseItems;
        total.looseItems += c.looseItems;
    }
    if (std::string over = AddsUpPast(total, limits); !over.empty()) return {over, {}, {}, {}};
    StyleUse use;
    use.elements = total.elements;
    use.depths = total.depths;
    use.names = std::move(total.names);
    return Assemble(counts, limits, use);
}

std::string CheckedSheet(std::string_view css, StyleUse& use, std::string* over, const Limits& limits) {
    if (use.sheets >= limits.sheets) {
        *over = "the page loads more than " + std::to_string(limits.sheets) + " style sheets";
        return {};
    }
    ++use.sheets;
    if (css.size() > limits.sheetBytes - std::min(use.bytes, limits.sheetBytes)) {
        *over = "the page's style sheets pass " + std::to_string(limits.sheetBytes) + " bytes";
        return {};
    }
    LengthBudget budget = SheetLengths(use);
    RuleCount rules;
    std::string sheet = CheckedStyle(css, budget, &rules);
    const double cost = MatchCost(rules, use);
    if (cost > limits.matchCost - use.cost) {
        *over = "matching the page's style rules to its elements would take " +
                std::to_string(std::size_t(use.cost + cost)) + " tries, more than " +
                std::to_string(std::size_t(limits.matchCost));
        return {};
    }
    use.bytes += css.size();
    use.cost += cost;
    use.sheetLengths = std::move(budget);
    return sheet;
}

std::string TextOf(std::string_view html) {
    std::string text;
    std::size_t hidden = 0;
    Walk walk;
    auto newLine = [&] {
        if (!text.empty() && text.back() != '\n') text += '\n';
    };
    walk.start = [&](const xmlChar* name, const xmlChar**) {
        const Kind kind = KindOf(name);
        if (kind == Kind::Hidden || kind == Kind::Script) ++hidden;
        if (StartsParagraph(kind)) newLine();
    };
    walk.end = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        if ((kind == Kind::Hidden || kind == Kind::Script) && hidden > 0) --hidden;
        if (StartsParagraph(kind)) newLine();
    };
    walk.text = [&](const unsigned char* s, int n) {
        if (hidden == 0) text.append(reinterpret_cast<const char*>(s), std::size_t(n));
    };
    Parse(html, walk);
    return text;
}

std::string BreakLongLines(std::string_view text, const Limits& limits) {
    std::string out;
    out.reserve(text.size() + text.size() / 1024);
    std::size_t run = 0, line = 0, lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool starts = (c & 0xC0) != 0x80;
        if (c == '\n') {
            if (++lines == limits.lines) break;
            run = line = 0;
        } else if (starts) {
            // A break goes before the character that would pass a limit.
            const bool breakHere = (IsSpace(c) && line >= limits.run) || run >= limits.run || line >= limits.line;
            if (breakHere) {
                if (++lines == limits.lines) break;
                out += '\n';
                run = line = 0;
                if (IsSpace(c)) continue;  // the break takes the space's place
            }
            ++line;
            const bool breaks = IsSpace(c) || (i + 2 < text.size() &&
                                                BreaksRun(reinterpret_cast<const unsigned char*>(text.data() + i)));
            run = breaks ? 0 : run + 1;
        }
        out += text[i];
    }
    return out;
}

}  // namespace platform::page
