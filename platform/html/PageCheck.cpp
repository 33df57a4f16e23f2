#include "platform/html/PageCheck.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform::page {

namespace {

enum class Kind { Block, Inline, Hidden, Table, Cell, Picture, List, Item };

// What an element is to the counts; libxml2 gives HTML names in lower case.
Kind KindOf(const xmlChar* name) {
    // Elements that stay inside the paragraph around them; every other one starts a new block.
    static const std::unordered_map<std::string_view, Kind> kinds = [] {
        std::unordered_map<std::string_view, Kind> k;
        for (std::string_view n : {"a", "abbr", "b", "big", "cite", "code", "em", "font", "i", "kbd", "q", "s",
                                   "samp", "small", "span", "strike", "strong", "sub", "sup", "tt", "u", "var"})
            k.emplace(n, Kind::Inline);
        for (std::string_view n : {"style", "script", "title"}) k.emplace(n, Kind::Hidden);
        k.emplace("table", Kind::Table);
        k.emplace("td", Kind::Cell);
        k.emplace("th", Kind::Cell);
        k.emplace("img", Kind::Picture);
        k.emplace("ul", Kind::List);
        k.emplace("ol", Kind::List);
        k.emplace("li", Kind::Item);
        return k;
    }();
    const auto found = kinds.find(reinterpret_cast<const char*>(name));
    return found == kinds.end() ? Kind::Block : found->second;
}

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// East Asian text breaks between its characters: from U+2E80 on, a character ends a run.
bool BreaksRun(const unsigned char* p) { return p[0] >= 0xE2 && !(p[0] == 0xE2 && p[1] < 0xBA); }

struct Walk {
    std::function<void(const xmlChar*)> start;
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
        sax.startElement = [](void* w, const xmlChar* name, const xmlChar**) { static_cast<Walk*>(w)->start(name); };
        sax.endElement = [](void* w, const xmlChar* name) { static_cast<Walk*>(w)->end(name); };
        sax.characters = [](void* w, const xmlChar* s, int n) { static_cast<Walk*>(w)->text(s, n); };
        sax.cdataBlock = sax.characters;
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

    void Feed(std::string_view bytes) {
        constexpr std::size_t kChunk = 1 << 20;
        for (std::size_t at = 0; ctxt_ && at < bytes.size() && !ctxt_->disableSAX; at += kChunk)
            htmlParseChunk(ctxt_, bytes.data() + at, int(std::min(kChunk, bytes.size() - at)), 0);
    }
    void Finish() {
        if (ctxt_) htmlParseChunk(ctxt_, nullptr, 0, 1);
    }
    // Nothing but the page's html and body elements is open.
    bool OnlyBodyOpen() const {
        return ctxt_ && !ctxt_->disableSAX && ctxt_->nameNr == 2 &&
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

// What one stretch of a page adds up to. Each stretch is held to the limits on its own as
// it is read; what adds up over the page is held to them once the stretches are summed.
struct Count {
    std::string over;
    std::size_t elements = 0, pictures = 0, cells = 0, listSteps = 0;
    std::size_t looseItems = 0, looseSteps = 0;  // list items outside any list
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

// Checks html[from, to): from the page's start exactly; from a later point as if only the
// page's body were open there, which holds when the stretch before ends so (*bodyOnly).
Count CountStretch(std::string_view html, std::size_t from, std::size_t to, const Limits& limits, bool* bodyOnly) {
    Count count;
    std::size_t depth = 0, tables = 0, run = 0, line = 0;
    std::vector<std::size_t> lists{0};  // items so far in each list open; the first, outside any
    Walk walk;
    auto fail = [&](std::string why) {
        if (count.over.empty()) count.over = std::move(why);
        xmlStopParser(walk.ctxt);
    };
    walk.start = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        if (++depth > limits.depth) fail("elements nested deeper than " + std::to_string(limits.depth));
        if (kind == Kind::Table && ++tables > limits.tableDepth)
            fail("tables nested deeper than " + std::to_string(limits.tableDepth));
        ++count.elements;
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
        if (kind != Kind::Inline) run = line = 0;
    };
    walk.end = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        if (depth > 0) --depth;
        if (kind == Kind::Table && tables > 0) --tables;
        if (kind == Kind::List && lists.size() > 1) lists.pop_back();
        if (kind != Kind::Inline) run = line = 0;
    };
    walk.text = [&](const unsigned char* s, int n) {
        for (int i = 0; i < n; ++i) {
            if ((s[i] & 0xC0) == 0x80) continue;  // inside a character
            ++line;
            if (IsSpace(s[i]) || (i + 2 < n && BreaksRun(s + i)))
                run = 0;
            else
                ++run;
        }
        if (run > limits.run) fail("a run of more than " + std::to_string(limits.run) + " characters without a break");
        if (line > limits.line) fail("a paragraph of more than " + std::to_string(limits.line) + " characters");
    };
    Parser parser(walk);
    if (from > 0) parser.Feed("<html><body>");
    if (!bodyOnly) {
        parser.Feed(html.substr(from));
        parser.Finish();
        return count;
    }
    // Up to the next stretch's first '<', so that the text before it is read.
    parser.Feed(html.substr(from, to + 1 - from));
    *bodyOnly = count.over.empty() && parser.OnlyBodyOpen();
    return count;
}

// Where a stretch may start: a block's start tag, found from a point on.
std::size_t BlockStartFrom(std::string_view html, std::size_t at) {
    static constexpr std::string_view kBlocks[] = {"<h1", "<h2", "<h3", "<h4", "<p>", "<p ", "<div", "<table", "<ul", "<ol", "<hr", "<pre"};
    std::size_t best = std::string_view::npos;
    for (std::string_view tag : kBlocks) best = std::min(best, html.find(tag, at));
    return best;
}

}  // namespace

std::string OverLimit(std::string_view html, const Limits& limits, int stretches) {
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
    if (starts.size() == 1) return CountStretch(html, 0, html.size(), limits, nullptr).over;
    xmlInitParser();  // once, before parsers start on several threads
    const std::size_t n = starts.size();
    std::vector<Count> counts(n);
    std::vector<char> bodyOnly(n, 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < n; ++i)
        threads.emplace_back([&, i] {
            bool last = i + 1 == n, ends = false;
            counts[i] = CountStretch(html, starts[i], last ? html.size() : starts[i + 1], limits, last ? nullptr : &ends);
            bodyOnly[i] = ends;
        });
    {
        bool ends = false;
        counts[0] = CountStretch(html, 0, starts[1], limits, &ends);
        bodyOnly[0] = ends;
    }
    for (auto& t : threads) t.join();
    for (const Count& c : counts)
        if (!c.over.empty()) return c.over;
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (!bodyOnly[i]) return CountStretch(html, 0, html.size(), limits, nullptr).over;
    Count total;
    for (const Count& c : counts) {
        total.elements += c.elements;
        total.pictures += c.pictures;
        total.cells += c.cells;
        total.listSteps += c.listSteps;
        // The loose items of a later stretch follow those before it in the same count.
        total.looseSteps += c.looseSteps + c.looseItems * total.looseItems;
        total.looseItems += c.looseItems;
    }
    return AddsUpPast(total, limits);
}

std::string TextOf(std::string_view html) {
    std::string text;
    std::size_t hidden = 0;
    Walk walk;
    auto newLine = [&] {
        if (!text.empty() && text.back() != '\n') text += '\n';
    };
    walk.start = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        if (kind == Kind::Hidden) ++hidden;
        if (kind != Kind::Inline) newLine();
    };
    walk.end = [&](const xmlChar* name) {
        const Kind kind = KindOf(name);
        if (kind == Kind::Hidden && hidden > 0) --hidden;
        if (kind != Kind::Inline) newLine();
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
